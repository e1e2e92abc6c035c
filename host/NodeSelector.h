#pragma once
// Which node a script's "tap on" means: a class (the game's or the engine's own name), and, where two
// nodes of the class can stand, the one of a map object's or toy's id (the ticker's: the user its message
// is about) or of a node's name.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace host {

struct NodeSelector {
    std::string className;
    std::optional<std::int64_t> id;  // a map object's or toy's id, the ticker's user
    std::string name;                // a node's name; empty: any

    // `nodeClass` is the node's class name, found once by the caller.
    bool matches(const engine::Node& node, const std::string& nodeClass) const;
    // As the script writes it: `Toy id 300001`, `engine::Sprite named "icon"`.
    std::string text() const;
};

}  // namespace host
