/*
 * Checks how road pieces on the town's staggered tile grid link to their four diagonal neighbours
 * and which picture each set of links shows. The tests place pieces through put, read the visible
 * picture through shown, and ask getLinkedRoad for a neighbour and the index of its side. Placing,
 * moving or removing a piece also changes the neighbours, so many tests read both ends of a link.
 * Fences appear as pieces that must not link with roads and must drop their own links in the same
 * way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TownObject/Fence.h"
#include "TownObject/Road.h"
#include "tests/TownObject/LinkFixture.h"

namespace townobject_test {
namespace {

using Pictures = std::vector<std::string>;

class RoadTest : public LinkFixture {};

// The centre stands on an even row; its neighbours: up-left (9, 19), down-left (9, 21), up-right (10, 19),
// down-right (10, 21).
TEST_F(RoadTest, EachSetOfLinksShowsItsOnePicture) {
    // Each side is one bit, so a set of links is a sum: DR | UL is 2 + 4 = 6, the "cross" row. The
    // sixteen rows below cover the sums 0 to 15 once each.
    enum Side { DL = 1, DR = 2, UL = 4, UR = 8 };
    const struct {
        int sides;
        const char* picture;
    } cases[] = {
        {0, "normal"},
        {DL, "wall_up mirrored"},
        {DR, "wall_up"},
        {UL, "wall_down mirrored"},
        {UR, "wall_down"},
        {DL | DR, "vertical_down"},
        {UL | UR, "vertical_up"},
        {DL | UL, "horizontal mirrored"},
        {DR | UR, "horizontal"},
        {DL | UR, "cross mirrored"},
        {DR | UL, "cross"},
        {DR | DL | UL, "horizontal_up mirrored"},
        {DR | DL | UR, "horizontal_up"},
        {DR | UL | UR, "horizontal_down mirrored"},
        {DL | UL | UR, "horizontal_down"},
        {DL | DR | UL | UR, "normal_all"},
    };
    const struct {
        int side;
        int column;
        int row;
    } tiles[] = {{DL, 9, 21}, {DR, 10, 21}, {UL, 9, 19}, {UR, 10, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        std::vector<Road*> neighbours;
        for (const auto& tile : tiles) {
            if (c.sides & tile.side) neighbours.push_back(put<Road>(kRoadA, tile.column, tile.row));
        }
        Road* centre = put<Road>(kRoadA, 10, 20);
        ASSERT_NE(centre, nullptr);
        ASSERT_FALSE(centre->isInvalidPos());
        // The whole list is compared, so a second picture left visible fails as well as a wrong
        // one.
        EXPECT_EQ(shown(centre), Pictures{c.picture});
        // The centre as the last neighbour of each: it draws the same whichever comes first.
        centre->removeFromMap();
        // The four neighbour tiles don't touch each other, so without the centre each piece there
        // is alone again.
        for (Road* neighbour : neighbours) EXPECT_EQ(shown(neighbour), Pictures{"normal"});
        for (Road* neighbour : neighbours) neighbour->removeFromMap();
        Road* laterCentre = put<Road>(kRoadA, 10, 20);
        for (const auto& tile : tiles) {
            // The new roads join the removed ones still in the list, which is why the clean-up
            // below asks for a parent first. No frame is stepped in this loop, since the frame's
            // release would end the removed roads while the list still points to them.
            if (c.sides & tile.side) neighbours.push_back(put<Road>(kRoadA, tile.column, tile.row));
        }
        EXPECT_EQ(shown(laterCentre), Pictures{c.picture});
        laterCentre->removeFromMap();
        for (Road* neighbour : neighbours) {
            if (neighbour->getParent()) neighbour->removeFromMap();
        }
    }
}

TEST_F(RoadTest, ALineOfThreeLinksThroughItsMiddleAndFallsApartWithoutIt) {
    Road* upper = put<Road>(kRoadA, 9, 19);
    EXPECT_EQ(shown(upper), Pictures{"normal"});
    // Row 19 is odd, so the down-right neighbour of (9, 19) is (10, 20). The new link shows on
    // both ends: down-right for the upper road, up-left for the middle one.
    Road* middle = put<Road>(kRoadA, 10, 20);
    EXPECT_EQ(shown(upper), Pictures{"wall_up"});
    EXPECT_EQ(shown(middle), Pictures{"wall_down mirrored"});
    // The middle road now has up-left and down-right, 4 + 2, and turns to "cross", while the upper
    // road's links don't change.
    Road* lower = put<Road>(kRoadA, 10, 21);
    EXPECT_EQ(shown(upper), Pictures{"wall_up"});
    EXPECT_EQ(shown(middle), Pictures{"cross"});
    EXPECT_EQ(shown(lower), Pictures{"wall_down mirrored"});

    middle->removeFromMap();
    EXPECT_EQ(middle->getParent(), nullptr);
    EXPECT_EQ(shown(upper), Pictures{"normal"});
    EXPECT_EQ(shown(lower), Pictures{"normal"});
    // A null pointer with index -1 is the answer for a road without links.
    EXPECT_EQ(upper->getLinkedRoad(nullptr), std::make_pair(static_cast<Road*>(nullptr), -1));
}

TEST_F(RoadTest, APieceThatGoesWithoutLeavingTheMapLeavesNoLinkBehind) {
    Road* road = put<Road>(kRoadA, 10, 20);
    Fence* fence = put<Fence>(kFenceA, 20, 40);
    // This takes the piece off its parent directly, without removeFromMap, so the neighbour has to
    // lose its link by another way.
    put<Road>(kRoadA, 10, 21)->removeFromParentAndCleanup(true);
    put<Fence>(kFenceA, 20, 41)->removeFromParentAndCleanup(true);
    step(1);  // the pieces are gone with the frame's release
    EXPECT_EQ(road->getLinkedRoad(nullptr).second, -1);
    EXPECT_EQ(fence->getLinkedFence(nullptr).second, -1);
    // Setting the tile position works the links out again, here after the old neighbours have
    // gone.
    road->setTilePos(12, 20);
    fence->setTilePos(22, 40);
    EXPECT_EQ(shown(road), Pictures{"normal"});
}

TEST_F(RoadTest, OnlyRoadsOfTheSameCodeAnchoredOnTheNeighbourTileLink) {
    Road* road = put<Road>(kRoadA, 10, 20);
    // Both (10, 21) and (9, 21) are neighbour tiles of (10, 20), so only the different code and
    // the different kind of piece prevent a link.
    Road* other = put<Road>(kRoadB, 10, 21);
    Fence* fence = put<Fence>(kFenceA, 9, 21);
    EXPECT_EQ(shown(road), Pictures{"normal"});
    EXPECT_EQ(shown(other), Pictures{"normal"});
    EXPECT_FALSE(segmentShown(fence, "left") || segmentShown(fence, "right"));

    // A piece of the same code that only covers the up-left tile, anchored elsewhere.
    Road* wide = put<Road>(kRoadA, 20, 40);
    wide->setTileWidth(2);
    wide->setTileHeight(2);
    const engine::Vec2 anchor(20.f, 40.f);
    std::pair<int, int> covered(-1, -1);
    // Keeps a cell the enlarged piece covers other than its anchor; (-1, -1) remains if there is
    // none, and the assertion below catches that.
    for (const auto& cell : layer->tileArrayAt(anchor, wide->getTileSize())) {
        if (cell != std::make_pair(20, 40)) covered = cell;
    }
    ASSERT_NE(covered.first, -1);
    // The lone road whose up-left neighbour is that covered cell (even and odd rows shift differently).
    const int column = covered.first + (covered.second % 2 != 0 ? 1 : 0);
    Road* beside = put<Road>(kRoadA, column, covered.second + 1);
    ASSERT_FALSE(beside->isInvalidPos());
    EXPECT_EQ(shown(beside), Pictures{"normal"});
}

TEST_F(RoadTest, OddRowsFindTheirNeighboursOneColumnFurtherRight) {
    Road* centre = put<Road>(kRoadA, 10, 21);
    Road* upLeft = put<Road>(kRoadA, 10, 20);    // an even row would look at (9, 20)
    Road* downRight = put<Road>(kRoadA, 11, 22);  // and at (10, 22)
    EXPECT_EQ(shown(centre), Pictures{"cross"});
    // The index names the side: 0 up-left, 1 up-right, 2 down-left, 3 down-right.
    EXPECT_EQ(centre->getLinkedRoad(upLeft), std::make_pair(upLeft, 0));
    EXPECT_EQ(centre->getLinkedRoad(downRight), std::make_pair(downRight, 3));

    // Row 0 has no row above it: nothing is found there.
    Road* top = put<Road>(kRoadA, 4, 0);
    EXPECT_EQ(top->getLinkedRoad(nullptr), std::make_pair(static_cast<Road*>(nullptr), -1));
}

TEST_F(RoadTest, DraggedOverAForbiddenTileItStandsAloneOnTopUntilDroppedWhereItMay) {
    put<MapObject>(kBlock, 30, 40);
    Road* upper = put<Road>(kRoadA, 9, 19);
    Road* moving = put<Road>(kRoadA, 10, 20);
    ASSERT_EQ(shown(upper), Pictures{"wall_up"});
    moving->setMovable();
    moving->setTilePos(30, 40);
    ASSERT_TRUE(moving->isInvalidPos());
    // An invalid position breaks the link from both ends, so the road left behind is redrawn too.
    EXPECT_EQ(shown(upper), Pictures{"normal"});
    // While it may not be dropped, the piece is drawn above the objects sorted by row.
    EXPECT_EQ(moving->calcZOrder(), 10000000);
    EXPECT_EQ(upper->getLinkedRoad(moving).second, -1);

    moving->setTilePos(10, 20);
    EXPECT_FALSE(moving->isInvalidPos());
    EXPECT_EQ(shown(upper), Pictures{"wall_up"});
    EXPECT_EQ(shown(moving), Pictures{"wall_down mirrored"});
    // Row 20, even column: 40; far below the other objects' thousand a row.
    EXPECT_EQ(moving->calcZOrder(), 40);
    EXPECT_FALSE(moving->isFlippable());
}

TEST_F(RoadTest, TheLinkedRoadIsTheOneAskedForElseTheLastLinkPresent) {
    Road* road = put<Road>(kRoadA, 10, 20);
    EXPECT_EQ(road->getLinkedRoad(nullptr), std::make_pair(static_cast<Road*>(nullptr), -1));
    Road* upRight = put<Road>(kRoadA, 10, 19);
    Road* downLeft = put<Road>(kRoadA, 9, 21);
    Road* stranger = put<Road>(kRoadA, 20, 40);
    // The stranger isn't linked, so the answer falls back to the present link with the highest
    // index: down-left, 2, wins over up-right, 1.
    EXPECT_EQ(road->getLinkedRoad(stranger), std::make_pair(downLeft, 2));
    EXPECT_EQ(road->getLinkedRoad(upRight), std::make_pair(upRight, 1));
    // Seen from the odd row 19, the road at (10, 20) is the down-left neighbour, so the same link
    // has index 1 at one end and 2 at the other.
    EXPECT_EQ(upRight->getLinkedRoad(nullptr), std::make_pair(road, 2));
}

TEST_F(RoadTest, ATapHitsTheTilesTheRoadCoversOnly) {
    Road* road = put<Road>(kRoadA, 10, 20);
    const engine::Vec2 onIt = road->getParent()->convertToWorldSpace(road->getPosition());
    EXPECT_TRUE(road->isSelected(onIt));
    // Four columns to the right in the same row, clear of the single road.
    const engine::Vec2 beside = road->getParent()->convertToWorldSpace(layer->positionAt(14.f, 20.f));
    EXPECT_FALSE(road->isSelected(beside));
}

}  // namespace
}  // namespace townobject_test
