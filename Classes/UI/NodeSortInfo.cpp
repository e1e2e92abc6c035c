/*
 * Holds the nodes and gaps of a row and hides its axis from the layout code: size, anchor and
 * position are read and written as y for Down and Up, as x otherwise.
 */
#include "UI/NodeSortInfo.h"

#include "engine/core/Node.h"

NodeSortInfo::NodeSortInfo(NodeSortDir dir) : direction(dir) {}

void NodeSortInfo::addNodeWithGap(engine::Node* node, float gap) {
    if (node) _entries.emplace_back(node, gap);
}

void NodeSortInfo::clear() { _entries.clear(); }

float NodeSortInfo::getTotalSize() const {
    if (_entries.empty()) return 0.f;
    float total = 0.f;
    for (const auto& [node, gap] : _entries) total += extentOf(node) + gap;
    // The loop adds a gap after every node, so the last is taken off again. Sizes 60 and 40 with
    // gaps 14 and 6 give 120 - 6 = 114.
    return total - _entries.back().second;
}

bool NodeSortInfo::isVertical() const { return direction == NodeSortDir::Down || direction == NodeSortDir::Up; }

float NodeSortInfo::getSign() const {
    return direction == NodeSortDir::Down || direction == NodeSortDir::Left ? -1.f : 1.f;
}

float NodeSortInfo::extentOf(const engine::Node* node) const {
    const engine::Size& size = node->getContentSize();
    // Content size leaves out the node's own scale: a height of 50 at scale 2 counts as 100.
    return isVertical() ? size.height * node->getScaleY() : size.width * node->getScaleX();
}

float NodeSortInfo::anchorOf(const engine::Node* node) const {
    return isVertical() ? node->getAnchorPoint().y : node->getAnchorPoint().x;
}

float NodeSortInfo::positionOf(const engine::Node* node) const {
    return isVertical() ? node->getPositionY() : node->getPositionX();
}

void NodeSortInfo::setPositionOf(engine::Node* node, float position) const {
    if (isVertical()) {
        node->setPositionY(position);
    } else {
        node->setPositionX(position);
    }
}
