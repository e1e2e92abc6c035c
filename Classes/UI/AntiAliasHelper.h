#pragma once
// Smooth (linear) filtering for every texture of a node tree, once per tree: a treated root carries the
// mark as its tag, which replaces the tag it had.
namespace engine {
class Node;
}

class AntiAliasHelper {
public:
    static constexpr int kTreatedTag = 2025041801;

    // Nothing for a null or already marked node.
    static void applyTo(engine::Node* node);
    // The textures of the node's sprites and of all below it, depth first; the mark is not asked.
    static void recursiveApply(engine::Node* node);
};
