/*
 * Places fences on the staggered tile map and checks how neighbours link, which of the two
 * segments each one shows, and how that changes its drawing depth. A fence draws only the segments
 * towards fences below it, so adding or removing one piece also alters the pieces above. The last
 * test covers built-in fences and roads, which can be moved only in the map's edit mode.
 */
#include <gtest/gtest.h>

#include "TownObject/Fence.h"
#include "TownObject/FenceBuiltin.h"
#include "TownObject/Road.h"
#include "TownObject/RoadBuiltin.h"
#include "tests/TownObject/LinkFixture.h"
#include "tests/support/MapObjects.h"

namespace townobject_test {
namespace {

class FenceTest : public LinkFixture {
protected:
    struct Segments {
        bool left;
        bool right;
        bool operator==(const Segments& other) const { return left == other.left && right == other.right; }
    };
    static Segments segments(Fence* fence) { return {segmentShown(fence, "left"), segmentShown(fence, "right")}; }
};

TEST_F(FenceTest, ASegmentRunsFromAPostToTheFenceLinkedBelowIt) {
    Fence* fence = put<Fence>(kFenceA, 10, 20);
    EXPECT_TRUE(segments(fence) == (Segments{false, false}));
    // From an even row such as 20, column 10 of the next row lies down-right and column 9
    // down-left.
    Fence* downRight = put<Fence>(kFenceA, 10, 21);
    EXPECT_TRUE(segments(fence) == (Segments{false, true}));
    EXPECT_TRUE(segments(downRight) == (Segments{false, false}));
    // The answer pairs the neighbour with its direction: 0 is up-left, 1 up-right and 3
    // down-right. A null fence with -1 means there is no link.
    EXPECT_EQ(downRight->getLinkedFence(nullptr), std::make_pair(fence, 0));

    downRight->removeFromMap();
    EXPECT_TRUE(segments(fence) == (Segments{false, false}));
    EXPECT_EQ(fence->getLinkedFence(nullptr), std::make_pair(static_cast<Fence*>(nullptr), -1));
}

TEST_F(FenceTest, AFenceAmongFourShowsBothSegmentsAndItsUpperNeighboursTheirsTowardsIt) {
    Fence* upLeft = put<Fence>(kFenceA, 9, 19);
    Fence* upRight = put<Fence>(kFenceA, 10, 19);
    Fence* downLeft = put<Fence>(kFenceA, 9, 21);
    Fence* downRight = put<Fence>(kFenceA, 10, 21);
    Fence* centre = put<Fence>(kFenceA, 10, 20);
    EXPECT_TRUE(segments(centre) == (Segments{true, true}));
    EXPECT_TRUE(segments(upLeft) == (Segments{false, true}));
    EXPECT_TRUE(segments(upRight) == (Segments{true, false}));
    EXPECT_TRUE(segments(downLeft) == (Segments{false, false}));
    EXPECT_TRUE(segments(downRight) == (Segments{false, false}));
    // Naming a neighbour returns that one with its direction. With null and all four present, the
    // down-right one is returned.
    EXPECT_EQ(centre->getLinkedFence(upRight), std::make_pair(upRight, 1));
    EXPECT_EQ(centre->getLinkedFence(nullptr), std::make_pair(downRight, 3));

    // Odd rows look one column further right: (10, 21)'s up-left is (10, 20).
    EXPECT_EQ(downRight->getLinkedFence(nullptr), std::make_pair(centre, 0));
}

TEST_F(FenceTest, TheLeftSegmentLiftsTheFenceOneAboveItsDecorationDepth) {
    Fence* fence = put<Fence>(kFenceA, 10, 20);
    // Row 20, even column, 1 x 1: 20,000.
    EXPECT_EQ(fence->calcZOrder(), 20000);
    // Row 21, column 9 is down-left of the fence, so its left segment appears and the depth rises
    // from 20,000 to 20,001.
    put<Fence>(kFenceA, 9, 21);
    EXPECT_TRUE(segmentShown(fence, "left"));
    EXPECT_EQ(fence->calcZOrder(), 20001);

    // An obstacle to drag the fence onto. On the occupied tile the fence loses its link, and with
    // it the extra 1, and is drawn at 10,000,000 for as long as the position is invalid.
    put<MapObject>(kBlock, 40, 60);
    fence->setMovable();
    fence->setTilePos(40, 60);
    ASSERT_TRUE(fence->isInvalidPos());
    EXPECT_FALSE(segmentShown(fence, "left"));
    EXPECT_EQ(fence->calcZOrder(), 10000000);
    EXPECT_FALSE(fence->isFlippable());
    EXPECT_TRUE(fence->isLink());
}

TEST_F(FenceTest, FencesLinkOnlyWithFencesOfTheirCode) {
    Fence* fence = put<Fence>(kFenceA, 10, 20);
    // Both lower neighbours are taken, one by a fence of another code and one by a road, yet
    // neither counts as a link.
    put<Fence>(kFenceB, 10, 21);
    put<Road>(kRoadA, 9, 21);
    EXPECT_TRUE(segments(fence) == (Segments{false, false}));
    EXPECT_EQ(fence->getLinkedFence(nullptr).second, -1);
}

TEST_F(FenceTest, BuiltInPiecesMoveOnlyInTheMapEditMode) {
    // Made from the ordinary fence record, so the different answer comes from the class and not
    // from the data.
    Fence* fence = testkit::makeKind<FenceBuiltin>(DataMgr::instance()->getTbObject(kFenceA));
    Road* road = testkit::makeKind<RoadBuiltin>(DataMgr::instance()->getTbObject(kRoadA));
    EXPECT_FALSE(fence->isMovable());
    EXPECT_FALSE(road->isMovable());
    // The same two objects now answer differently, so the mode is read at each call and not stored
    // when they are made.
    EnvMgr::instance()->setEditMode(true);
    EXPECT_TRUE(fence->isMovable());
    EXPECT_TRUE(road->isMovable());
}

}  // namespace
}  // namespace townobject_test
