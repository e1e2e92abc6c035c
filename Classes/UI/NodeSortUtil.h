#pragma once
// Lays a row of nodes out with its gaps: onwards from where the first node stands, or centred on a
// coordinate of the row's axis. Only that coordinate of each node changes.
#include "UI/NodeSortInfo.h"

class NodeSortUtil {
public:
    // The first node stays; each next one follows the previous one and its gap.
    static void nodeSortWithGap(NodeSortInfo& row);
    // The whole row is centred on `center`, then laid out as above.
    static void nodeSortToCenterWithGap(float center, NodeSortInfo& row);
    // From the previous node's low edge to the current node's position; 0 when either node is null.
    static float getSortedGap(NodeSortDir dir, engine::Node* previous, engine::Node* current, float gap);
};
