/*
 * Places nodes one after another along the row's axis. Centring positions just the first node,
 * then the plain sort chains the others from it, each measured from its predecessor's low edge.
 */
#include "UI/NodeSortUtil.h"

#include "engine/core/Node.h"

void NodeSortUtil::nodeSortWithGap(NodeSortInfo& row) {
    const auto& entries = row.getEntries();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        engine::Node* previous = entries[i - 1].first;
        engine::Node* current = entries[i].first;
        // The low edge is the left or bottom side, whatever the anchor.
        const float lowEdge = row.positionOf(previous) - row.extentOf(previous) * row.anchorOf(previous);
        row.setPositionOf(current, lowEdge + getSortedGap(row.direction, previous, current, entries[i - 1].second));
    }
}

void NodeSortUtil::nodeSortToCenterWithGap(float center, NodeSortInfo& row) {
    if (row.getEntries().empty()) return;
    engine::Node* first = row.getEntries().front().first;
    const float extent = row.extentOf(first);
    const float anchor = row.anchorOf(first);
    const float half = row.getTotalSize() / 2.f;
    if (row.getSign() > 0.f) {
        row.setPositionOf(first, center + extent * anchor - half);
    } else {
        // Rows running down or left start at the high end, so the first node's high edge lands on
        // center + half.
        row.setPositionOf(first, center - extent * (1.f - anchor) + half);
    }
    nodeSortWithGap(row);
}

float NodeSortUtil::getSortedGap(NodeSortDir dir, engine::Node* previous, engine::Node* current, float gap) {
    if (!previous || !current) return 0.f;
    const NodeSortInfo axis(dir);
    const float currentExtent = axis.extentOf(current);
    const float currentAnchor = axis.anchorOf(current);
    switch (dir) {
        case NodeSortDir::Right:
        case NodeSortDir::Up:
            // Sizes 100 then 40, middle anchor, gap 10: 100 + 20 + 10 = 130 above the low edge.
            return axis.extentOf(previous) + currentExtent * currentAnchor + gap;
        case NodeSortDir::Left:
        case NodeSortDir::Down:
            // The same 40 with gap 10 goes to -(40 - 20 + 10) = -30, so its high edge lies 10
            // below the low edge.
            return -(currentExtent - currentExtent * currentAnchor + gap);
    }
    return gap;
}
