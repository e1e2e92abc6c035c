#pragma once
// A row (or column) of nodes to lay out one after another, each followed by its gap. Built on the
// caller's stack, filled, laid out by NodeSortUtil and dropped; the nodes are the caller's, not retained.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

// Which axis the row runs on and where each next node goes (y points up).
enum class NodeSortDir : int32_t {
    Right = 0,
    Down = 1,
    Left = 2,
    Up = 3,
};

class NodeSortInfo {
public:
    explicit NodeSortInfo(NodeSortDir dir);

    // A null node is ignored, its gap with it.
    void addNodeWithGap(engine::Node* node, float gap);
    void clear();
    // The extents of all nodes and the gaps between them, never the last node's gap; 0 when empty.
    float getTotalSize() const;

    const std::vector<std::pair<engine::Node*, float>>& getEntries() const { return _entries; }
    bool isVertical() const;
    // +1 when each next node goes towards larger coordinates.
    float getSign() const;
    // The node's size on the row's axis, with its scale.
    float extentOf(const engine::Node* node) const;
    // The node's anchor (0 to 1) on the row's axis.
    float anchorOf(const engine::Node* node) const;
    float positionOf(const engine::Node* node) const;
    // Sets only the coordinate of the row's axis.
    void setPositionOf(engine::Node* node, float position) const;

    // Several screens build the row with one direction and turn it before laying it out.
    NodeSortDir direction;

private:
    std::vector<std::pair<engine::Node*, float>> _entries;  // in reading order
};
