/*
 * Checks how NodeSortUtil lines nodes up along one axis from a NodeSortInfo, a list of nodes each
 * with the gap that follows it. nodeSortWithGap keeps the first node in place and sets the others
 * edge to edge after it, while nodeSortToCenterWithGap centres the whole row on a coordinate.
 * Expected positions are worked out from size, scale and anchor. Nodes start at (500, 500), so a
 * coordinate that should not change is easy to tell from one that was written.
 */
#include "UI/NodeSortUtil.h"

#include "engine/core/Node.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Node;
using engine::Vec2;

class NodeSortUtilTest : public testkit::GameTest {
protected:
    // A node of that size standing at (500, 500), so that untouched coordinates show.
    static Node* box(float width, float height, const Vec2& anchor = Vec2::ANCHOR_MIDDLE, float scale = 1.f) {
        Node* node = Node::create();
        node->setContentSize(engine::Size(width, height));
        node->setAnchorPoint(anchor);
        node->setScale(scale);
        node->setPosition(500.f, 500.f);
        return node;
    }
};

// Expected positions along the sorted axis only; the other coordinate must remain 500.
struct CentredCase {
    const char* name;
    NodeSortDir direction;
    float firstPosition;
    float secondPosition;
};

TEST_F(NodeSortUtilTest, TwoNodesCentredInEachDirection) {
    // The row is 40 + 14 + 60 = 114 long, so centred on 0 it runs from -57 to 57. The first node
    // covers -57 to -17 with its middle at -37; after the gap the second covers -3 to 57 with its
    // middle at 27. Left and Down mirror the signs.
    const CentredCase cases[] = {
        {"right", NodeSortDir::Right, -37.f, 27.f},
        {"left", NodeSortDir::Left, 37.f, -27.f},
        {"up", NodeSortDir::Up, -37.f, 27.f},
        {"down", NodeSortDir::Down, 37.f, -27.f},
    };
    for (const CentredCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* first = box(40.f, 40.f);
        Node* second = box(60.f, 60.f);
        NodeSortInfo row(NodeSortDir::Right);
        // The direction is read when sorting, so changing it after construction takes effect.
        row.direction = c.direction;
        row.addNodeWithGap(first, 14.f);
        row.addNodeWithGap(second, 99.f);  // the trailing gap counts nowhere
        EXPECT_EQ(row.getTotalSize(), 114.f);
        NodeSortUtil::nodeSortToCenterWithGap(0.f, row);
        const bool vertical = c.direction == NodeSortDir::Up || c.direction == NodeSortDir::Down;
        const Vec2 firstExpected = vertical ? Vec2(500.f, c.firstPosition) : Vec2(c.firstPosition, 500.f);
        const Vec2 secondExpected = vertical ? Vec2(500.f, c.secondPosition) : Vec2(c.secondPosition, 500.f);
        EXPECT_EQ(first->getPosition(), firstExpected);
        EXPECT_EQ(second->getPosition(), secondExpected);
    }
}

TEST_F(NodeSortUtilTest, OneNodeCentresItsOwnExtent) {
    const struct {
        Vec2 anchor;
        // The node covers -20 to 20 in all three cases; only the anchor's place within that span
        // differs. The gap of 30 after a single node must not shift it.
        float position;
    } cases[] = {{Vec2(0.5f, 0.5f), 0.f}, {Vec2(0.f, 0.f), -20.f}, {Vec2(1.f, 1.f), 20.f}};
    for (const auto& c : cases) {
        Node* only = box(40.f, 10.f, c.anchor);
        NodeSortInfo row(NodeSortDir::Right);
        row.addNodeWithGap(only, 30.f);
        NodeSortUtil::nodeSortToCenterWithGap(0.f, row);
        EXPECT_EQ(only->getPositionX(), c.position) << c.anchor.x;
    }
}

TEST_F(NodeSortUtilTest, EdgesTouchWithScaleAndAnchors) {
    // 20 wide after its scale, anchored at its left edge; then 30 wide anchored at its right edge.
    Node* first = box(40.f, 10.f, Vec2(0.f, 0.5f), 0.5f);
    Node* second = box(30.f, 10.f, Vec2(1.f, 0.5f));
    Node* third = box(10.f, 10.f);
    // The first node is the fixed reference, and its anchor is its left edge, so with its scaled
    // width it covers 100 to 120.
    first->setPositionX(100.f);
    NodeSortInfo row(NodeSortDir::Right);
    row.addNodeWithGap(first, 5.f);
    row.addNodeWithGap(second, 0.f);
    row.addNodeWithGap(third, 0.f);
    NodeSortUtil::nodeSortWithGap(row);
    EXPECT_EQ(first->getPosition(), Vec2(100.f, 500.f));  // never moved
    EXPECT_EQ(second->getPosition(), Vec2(155.f, 500.f));  // 125..155
    EXPECT_EQ(third->getPosition(), Vec2(160.f, 500.f));   // 155..165

    // The same row is sorted again from the places the first pass left. That is harmless because
    // each later node is placed from the one before it, starting at the unmoved first.
    row.direction = NodeSortDir::Left;
    NodeSortUtil::nodeSortWithGap(row);
    EXPECT_EQ(second->getPositionX(), 95.f);  // 65..95, 5 before the first's low edge
    EXPECT_EQ(third->getPositionX(), 60.f);   // 55..65
}

TEST_F(NodeSortUtilTest, EmptyRowsDoNothing) {
    NodeSortInfo row(NodeSortDir::Right);
    // A null node is not stored, and its gap of 50 is dropped with it, so the total stays 0.
    row.addNodeWithGap(nullptr, 50.f);
    EXPECT_TRUE(row.getEntries().empty());
    EXPECT_EQ(row.getTotalSize(), 0.f);
    NodeSortUtil::nodeSortWithGap(row);
    NodeSortUtil::nodeSortToCenterWithGap(10.f, row);

    Node* node = box(10.f, 10.f);
    row.addNodeWithGap(node, 1.f);
    // clear() forgets the node, so the sort that follows must leave it at (500, 500).
    row.clear();
    NodeSortUtil::nodeSortToCenterWithGap(10.f, row);
    EXPECT_EQ(node->getPosition(), Vec2(500.f, 500.f));
}

TEST_F(NodeSortUtilTest, SortedGapByDirection) {
    Node* previous = box(40.f, 20.f);
    Node* current = box(60.f, 30.f, Vec2(0.25f, 0.75f));
    const struct {
        NodeSortDir direction;
        // For Right and Up the result is the previous node's full size, plus the part of the
        // current node before its anchor, plus the gap: 40 + 60 * 0.25 + 5 = 60. For Left and Down
        // it is minus the part beyond the anchor and the gap, -(60 - 15 + 5) = -50, and the
        // previous size plays no part. An unknown direction returns the bare gap.
        float gap;
    } cases[] = {
        {NodeSortDir::Right, 40.f + 15.f + 5.f},
        {NodeSortDir::Up, 20.f + 22.5f + 5.f},
        {NodeSortDir::Left, -(60.f - 15.f + 5.f)},
        {NodeSortDir::Down, -(30.f - 22.5f + 5.f)},
        {static_cast<NodeSortDir>(7), 5.f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(NodeSortUtil::getSortedGap(c.direction, previous, current, 5.f), c.gap)
            << static_cast<int>(c.direction);
    }
    // With either node missing the result is 0, not the gap of 5.
    EXPECT_EQ(NodeSortUtil::getSortedGap(NodeSortDir::Right, nullptr, current, 5.f), 0.f);
    EXPECT_EQ(NodeSortUtil::getSortedGap(NodeSortDir::Right, previous, nullptr, 5.f), 0.f);
}

}  // namespace
