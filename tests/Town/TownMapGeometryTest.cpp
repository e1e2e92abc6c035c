/*
 * Tests the grid rules of the town map on a small 8 x 8 staggered map: points and tiles,
 * footprints, placement, walkers' cells, walking routes and the camera. Most tests call map(),
 * which overlays the map's XML and registers the object records before it makes the layer, then
 * put objects down with place() and query the layer. The routes run through the one shared
 * PathFinder, whose blocked cells come from makeTerrain, so that call follows the placing of
 * objects. Cells are (column, row) pairs, and odd rows stand half a tile to the right, so a
 * neighbour's column depends on whether the row is odd or even.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Town/PathFinder.h"
#include "TownObject/FenceBuiltin.h"
#include "Util/GameRandom.h"
#include "engine/core/Node.h"
#include "tests/Town/TownMapFixture.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/CaseName.h"

namespace town_test {
namespace {

using engine::Vec2;
using Cells = TownMapLayer::Cells;

constexpr int kColumns = 8;
constexpr int kRows = 8;

// Gives the tiles of a layer row by row, with 1 in the marked cells and 0, no tile, elsewhere.
// Cell (5, 2) goes to index 5 + 2 x 8 = 21. A cell outside the 8 x 8 grid would index the wrong
// entry or run past the end.
std::vector<uint32_t> layerWith(const Cells& marked) {
    std::vector<uint32_t> gids(kColumns * kRows, 0u);
    for (const auto& cell : marked) gids[static_cast<std::size_t>(cell.first + cell.second * kColumns)] = 1u;
    return gids;
}

// An 8 x 8 town whose "Meta" marks (5, 2) and whose "toy" marks (7, 7) and the given cells. A layer
// without any tile has no tileset and is not built.
std::string eightByEight(Cells toyCells = {}) {
    // The list is taken by value, so the added cell does not reach the caller's list.
    toyCells.emplace_back(7, 7);
    return smallMapXml(kColumns, kRows,
                       {{"Tile Layer 1"}, {"Meta", layerWith({{5, 2}})}, {"Meta_beach", layerWith({{7, 7}})},
                        {"toy", layerWith(toyCells)}});
}

class TownMapGeometryTest : public TownMapFixture {
protected:
    // The overlay has to be in place before makeMapLayer, which reads the map when it creates the
    // layer. The given cells are marked on "toy" in addition to (7, 7).
    TownMapLayer* map(const Cells& toyCells = {}) {
        overlayTownMap(eightByEight(toyCells));
        useObjectRecords();
        return makeMapLayer();
    }
};

// --- tiles and points -------------------------------------------------------------------------------------

TEST_F(TownMapGeometryTest, PointsOfTilesTurnBackIntoTheirTiles) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    // tiles of 128 x 64 file pixels at content scale 2: 64 x 32 points, odd rows 32 points to the right
    EXPECT_EQ(layer->aTileSize(), engine::Size(128.f, 64.f));
    // Row r stands at (8 - r) x 16 points, so row 0 is the highest, at 128.
    EXPECT_EQ(layer->positionAt(0, 0), Vec2(0.f, 128.f));
    EXPECT_EQ(layer->positionAt(3, 5), Vec2(3 * 64.f + 32.f, 3 * 16.f));
    EXPECT_EQ(layer->positionAt(0, -1), Vec2(0.f, 9 * 16.f));  // a negative odd row is not shifted
    // The tiles mix even and odd rows and include the last column and row, so the sideways shift
    // is undone in both kinds of row.
    for (const Vec2 tile : {Vec2(0, 0), Vec2(3, 2), Vec2(3, 3), Vec2(7, 7), Vec2(0, 1), Vec2(5, 6), Vec2(7, 0)}) {
        EXPECT_EQ(layer->tileAt(layer->positionAt(tile)), tile);
    }
}

// The size is width by height in tiles. The order of the cells matters, because the two lists are
// compared element by element.
struct FootprintCase {
    std::string name;
    Vec2 anchor;
    Vec2 size;
    Cells cells;
};

class TownMapFootprint : public TownMapGeometryTest, public ::testing::WithParamInterface<FootprintCase> {};

TEST_P(TownMapFootprint, CoversItsCellsInOrder) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->tileArrayAt(GetParam().anchor, GetParam().size), GetParam().cells);
}

// Width steps go down-right and height steps down-left. From an even row down-left lowers the
// column and down-right keeps it; from an odd row down-left keeps it and down-right raises it. So
// 2 x 2 on (3, 4) gives (3, 4) and (2, 5), then (3, 5) and (3, 6). From (0, 2) a step down-left
// would reach column -1, but the expected cell is (0, 3).
INSTANTIATE_TEST_SUITE_P(
    Footprints, TownMapFootprint,
    ::testing::Values(FootprintCase{"OneByOneIsTheAnchor", {3, 4}, {1, 1}, {{3, 4}}},
                      FootprintCase{"TwoByTwoOnAnEvenRow", {3, 4}, {2, 2}, {{3, 4}, {2, 5}, {3, 5}, {3, 6}}},
                      FootprintCase{"TwoByTwoOnAnOddRow", {3, 5}, {2, 2}, {{3, 5}, {3, 6}, {4, 6}, {3, 7}}},
                      FootprintCase{"ThreeByOneWalksDownRight", {2, 2}, {3, 1}, {{2, 2}, {2, 3}, {3, 4}}},
                      FootprintCase{"HalfAStepLeftOfColumnZeroStaysInIt", {0, 2}, {1, 2}, {{0, 2}, {0, 3}}},
                      FootprintCase{"NoWidthNoCells", {3, 4}, {0, 3}, {}}),
    testkit::CaseName());

// --- where an object may stand ------------------------------------------------------------------------------

struct PlacementCase {
    std::string name;
    int objectId;
    Vec2 tile;
    bool placeable;
};

class TownMapPlacement : public TownMapGeometryTest, public ::testing::WithParamInterface<PlacementCase> {};

// Around a 2 x 2 decoration on (3, 4) and a road on (6, 4).
TEST_P(TownMapPlacement, TestsBoundsMetaAndTheOtherObjects) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(place(layer, 2, 3, 4), nullptr);
    ASSERT_NE(place(layer, 3, 6, 4), nullptr);
    // The tested object is itself on the map when it is asked about, so its own cells must not
    // count against it.
    MapObject* object = place(layer, GetParam().objectId, static_cast<int>(GetParam().tile.x),
                              static_cast<int>(GetParam().tile.y));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(layer->isEnablePos(object), GetParam().placeable);
}

// For a 2 x 2 object the whole footprint decides. On (5, 1) it covers (5, 1), (5, 2), (6, 2) and
// (5, 3), and so touches the "Meta" cell (5, 2). On (1, 6) its lowest cell is (1, 8), past the
// last row 7, and on (7, 1) it needs (8, 2), past the last column 7. On (3, 2) its lowest cell is
// (3, 4), the anchor of the other decoration.
INSTANTIATE_TEST_SUITE_P(
    Rules, TownMapPlacement,
    ::testing::Values(PlacementCase{"FreeGround", 2, {2, 1}, true},
                      PlacementCase{"OnAMetaCell", 1, {5, 2}, false},
                      PlacementCase{"FootprintTouchingAMetaCell", 2, {5, 1}, false},
                      PlacementCase{"BeyondTheLastRow", 2, {1, 6}, false},
                      PlacementCase{"BeyondTheLastColumn", 2, {7, 1}, false},
                      PlacementCase{"OnTheOtherDecoration", 1, {3, 5}, false},
                      PlacementCase{"OnTheRoad", 1, {6, 4}, false},
                      PlacementCase{"BesideTheOthers", 1, {5, 4}, true},
                      // The decoration's cells run from row 4 down to row 6.
                      PlacementCase{"OnTheOtherDecorationsLowestCell", 1, {3, 6}, false},
                      PlacementCase{"JustBelowTheOtherDecoration", 1, {3, 7}, true},
                      PlacementCase{"FootprintReachingDownOntoTheOtherDecoration", 2, {3, 2}, false}),
    testkit::CaseName());

// A width of 0 gives no cells at all, and that must count as not placeable rather than as nothing
// in the way. Nine tiles in a line go down nine rows, from row 1 to row 9, while the map ends at
// row 7.
TEST_F(TownMapGeometryTest, AFootprintThatCannotFitTheGridIsNeverPlaceable) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    testkit::addMapObjectLayout("test_deco_0x2", "map_deco", 0, 2);
    testkit::addMapObjectLayout("test_deco_9x1", "map_deco", 9, 1);
    DataMgr::instance()->setTbObject(json(R"([
        {"object_id": 7, "object_type": "DECORATION", "object_resource_code": "test_deco_0x2"},
        {"object_id": 8, "object_type": "DECORATION", "object_resource_code": "test_deco_9x1"}])"));
    for (int id : {7, 8}) {
        MapObject* object = place(layer, id, 1, 1);
        ASSERT_NE(object, nullptr) << id;
        EXPECT_FALSE(layer->isEnablePos(object)) << id;
    }
}

TEST_F(TownMapGeometryTest, AnObjectsOwnCellsNeverBlockItByIdOrByInstance) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    MapObject* unplaced = place(layer, 2, 3, 4);
    EXPECT_TRUE(layer->isEnablePos(unplaced));
    // Left on the map, it would block the next object on the same tile, since the two share
    // neither instance nor id.
    unplaced->removeFromParent();

    // the same object as the server knows it, standing twice during a replacement
    MapObject* placed = place(layer, 2, 3, 4, 700);
    // The footprints overlap on (3, 5) and (3, 6), yet both answers are yes because both objects
    // carry the client action id 700.
    MapObject* twin = place(layer, 2, 3, 5, 700);
    EXPECT_TRUE(layer->isEnablePos(placed));
    EXPECT_TRUE(layer->isEnablePos(twin));
    // The same overlap with another id, 701, does block.
    MapObject* stranger = place(layer, 1, 3, 5, 701);
    EXPECT_FALSE(layer->isEnablePos(stranger));
}

TEST_F(TownMapGeometryTest, NodesThatAreNoMapObjectsDoNotBlockPlacement) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    engine::Node* walker = engine::Node::create();
    layer->addObject(walker);
    // The node stands exactly on the point of tile (3, 4), where the decoration is then placed.
    walker->setPosition(layer->positionAt(3, 4));
    EXPECT_TRUE(layer->isEnablePos(place(layer, 1, 3, 4)));
}

// The lookups keep the map objects among the map node's children between changes: they follow objects
// that come, go, move and change places in the children's order, whoever adds them.
TEST_F(TownMapGeometryTest, LookUpsFollowTheMapNodesChildrenAsTheyComeGoAndMove) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    MapObject* first = place(layer, 1, 3, 4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(layer->getMapObject(Vec2(3, 4), true), first);
    EXPECT_FALSE(layer->isAllowableTilePos("toy", 3, 4, nullptr));

    // The move alone must free the old tile and take the new one, for the lookup by tile as well
    // as for the walkers' check.
    first->setTilePos(2, 2);
    EXPECT_EQ(layer->getMapObject(Vec2(3, 4), true), nullptr);
    EXPECT_TRUE(layer->isAllowableTilePos("toy", 3, 4, nullptr));
    EXPECT_EQ(layer->getMapObject(Vec2(2, 2), true), first);

    // Added straight onto the map node, then reordered in front of the first on the same tile.
    MapObject* second = place(layer, 1, 6, 6);
    second->removeFromParent();
    // The tile is set while the object has no parent, so the layer can learn of it only when it is
    // added again as a child.
    second->setTilePos(2, 2);
    EXPECT_EQ(layer->getMapObjects().size(), 1u);
    layer->getMapNode()->addChild(second, first->getLocalZOrder() + 1);
    layer->getMapNode()->sortAllChildren();
    EXPECT_EQ(layer->getMapObjects().size(), 2u);
    // With two objects on one tile, the lookup gives the one that comes earlier among the sorted
    // children, which is the one with the lower z-order.
    EXPECT_EQ(layer->getMapObject(Vec2(2, 2), true), first);
    layer->getMapNode()->reorderChild(second, first->getLocalZOrder() - 1);
    EXPECT_EQ(layer->getMapObject(Vec2(2, 2), true), first) << "the children are as they were until sorted";
    layer->getMapNode()->sortAllChildren();
    EXPECT_EQ(layer->getMapObject(Vec2(2, 2), true), second);

    layer->removeMapObject(second);
    layer->removeMapObject(first);
    EXPECT_TRUE(layer->getMapObjects().empty());
    EXPECT_EQ(layer->getMapObject(Vec2(2, 2), true), nullptr);
    EXPECT_TRUE(layer->isAllowableTilePos("toy", 2, 2, nullptr));
}

// A built-in fence is held back by another fence on its cell, but not by "Meta" marks or a
// decoration. The block works both ways: once the second fence stands on (5, 2), the first one is
// refused there too.
TEST_F(TownMapGeometryTest, BuiltInFencesStandAnywhereButOnOneAnother) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(place(layer, 2, 3, 4), nullptr);
    // Makes a fence directly instead of from a record, so its size of one tile and its map layer
    // are set by hand before it is added and put on its tile.
    const auto fenceAt = [layer](int column, int row) {
        FenceBuiltin* fence = FenceBuiltin::create();
        fence->setTileWidth(1);
        fence->setTileHeight(1);
        fence->setMapLayer(layer);
        layer->addObject(fence);
        fence->setTilePos(column, row);
        return fence;
    };
    FenceBuiltin* first = fenceAt(5, 2);
    EXPECT_TRUE(layer->isEnablePos(first));  // on "Meta"
    EXPECT_TRUE(layer->isEnablePos(fenceAt(3, 5)));  // on the decoration
    FenceBuiltin* onFirst = fenceAt(5, 2);
    EXPECT_FALSE(layer->isEnablePos(onFirst));
    EXPECT_FALSE(layer->isEnablePos(first));
}

// --- cells for walkers ----------------------------------------------------------------------------------------

TEST_F(TownMapGeometryTest, ToysWalkOverRoadsWhereObjectsMayNotStand) {
    TownMapLayer* layer = map({{1, 1}});
    ASSERT_NE(layer, nullptr);
    MapObject* road = place(layer, 3, 6, 4);
    ASSERT_NE(road, nullptr);
    // The same road cell is open when asked about for "toy" and closed for "Meta", so the layer
    // name also decides whether a road counts as an obstacle.
    EXPECT_TRUE(layer->isAllowableTilePos("toy", 6, 4, nullptr));
    EXPECT_FALSE(layer->isAllowableTilePos("Meta", 6, 4, nullptr));
    // The last argument names an object to leave out of the check; without the road itself, the
    // cell is free.
    EXPECT_TRUE(layer->isAllowableTilePos("Meta", 6, 4, road));
    EXPECT_FALSE(layer->isAllowableTilePos("toy", 1, 1, nullptr));
    EXPECT_FALSE(layer->isAllowableTilePos("toy", -1, 0, nullptr));
    EXPECT_FALSE(layer->isAllowableTilePos("toy", 0, kRows, nullptr));
    // This check looks at the "Meta" marks and the map's bounds, not at objects, so the cell under
    // the road passes.
    EXPECT_TRUE(layer->isEnablePosOnMetaLayer(Vec2(6, 4)));
    EXPECT_FALSE(layer->isEnablePosOnMetaLayer(Vec2(5, 2)));
    EXPECT_FALSE(layer->isEnablePosOnMetaLayer(Vec2(kColumns, 0)));
}

// The walking grid: "toy" tiles and those under obstacles are shut whole, other tiles only at their
// corners, so walkers pass roads and the player's decorations through the tiles' centres.
TEST_F(TownMapGeometryTest, TheTerrainShutsToyTilesAndObstaclesWhole) {
    TownMapLayer* layer = map({{1, 1}});
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(place(layer, 5, 3, 3), nullptr);  // an obstacle
    ASSERT_NE(place(layer, 3, 6, 4), nullptr);  // a road
    ASSERT_NE(place(layer, 1, 2, 5), nullptr);  // a decoration
    // Called after the objects are placed, so that the obstacle is among what it shuts.
    layer->makeTerrain();
    PathFinder* finder = PathFinder::instance();
    const struct {
        int column;
        int row;
        bool shut;
    } cases[] = {{1, 1, true}, {7, 7, true}, {3, 3, true}, {6, 4, false}, {2, 5, false}, {0, 0, false}, {4, 6, false}};
    for (const auto& tile : cases) {
        SCOPED_TRACE(testing::Message() << "tile (" << tile.column << ", " << tile.row << ")");
        int x = 0;
        int y = 0;
        // Gives the corner from which the tile's finer path cells are counted; the offsets below
        // pick two of those cells.
        PathFinder::convertFromTilePos(tile.column, tile.row, x, y);
        EXPECT_EQ(finder->isBlocked(x + 2, y + 2), tile.shut);  // the centre
        EXPECT_TRUE(finder->isBlocked(x + 2, y));               // the top corner
    }
}

TEST_F(TownMapGeometryTest, EmptyingTheMapOpensTheTilesItsObjectsShut) {
    TownMapLayer* layer = map({{1, 1}});
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(place(layer, 5, 3, 3), nullptr);  // an obstacle
    layer->makeTerrain();
    int x = 0;
    int y = 0;
    PathFinder::convertFromTilePos(3, 3, x, y);
    // Proves that the obstacle shut the tile, without which the check after the removal would mean
    // nothing.
    ASSERT_TRUE(PathFinder::instance()->isBlocked(x + 2, y + 2));
    // The test does not call makeTerrain again, so emptying the map has to update the path cells
    // itself.
    layer->removeAllObject();
    EXPECT_FALSE(PathFinder::instance()->isBlocked(x + 2, y + 2));
    PathFinder::convertFromTilePos(1, 1, x, y);
    EXPECT_TRUE(PathFinder::instance()->isBlocked(x + 2, y + 2)) << "the toy layer still shuts its tile";
}

TEST_F(TownMapGeometryTest, WalkingRoutesGoAroundWhatTheTerrainShuts) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(place(layer, 5, 3, 3), nullptr);  // an obstacle
    layer->makeTerrain();
    std::vector<std::pair<int, int>> route;
    // The start lies between whole tiles, while the route is a list of whole tiles that ends on
    // the goal.
    ASSERT_TRUE(layer->findPath(Vec2(1.9f, 3.2f), Vec2(5.f, 3.f), route));
    ASSERT_FALSE(route.empty());
    // The obstacle on (3, 3) lies in the same row between start and goal, so the route has to
    // leave the straight line.
    EXPECT_EQ(route.back(), std::make_pair(5, 3));
    EXPECT_EQ(std::count(route.begin(), route.end(), std::make_pair(3, 3)), 0);

    struct Case {
        const char* name;
        Vec2 to;
    };
    for (const Case& c : {Case{"onto the obstacle", Vec2(3, 3)}, Case{"onto a toy tile", Vec2(7, 7)},
                          Case{"off the map", Vec2(9, 3)}}) {
        SCOPED_TRACE(c.name);
        // The vector is shared by the cases, so each starts with an empty route.
        route.clear();
        EXPECT_FALSE(layer->findPath(Vec2(1, 3), c.to, route));
    }
}

// A walker on (3, 4) has four neighbours: (3, 5) down-right, (2, 5) down-left, (3, 3) up-right and
// (2, 3) up-left.
struct WalkCase {
    std::string name;
    Cells blocked;  // on "toy", around a walker on (3, 4) heading down-right
    Vec2 next;
    IsometricMapUtil::DIRECTION direction;
};

class TownMapWalk : public TownMapGeometryTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(TownMapWalk, GoesStraightOnOrTurns) {
    TownMapLayer* layer = map(GetParam().blocked);
    ASSERT_NE(layer, nullptr);
    IsometricMapUtil::DIRECTION direction = IsometricMapUtil::DOWN_RIGHT;
    // The direction is passed in and also changed by the call: turning back to (2, 3) leaves
    // UP_LEFT in it. When all four neighbours are shut, the answer is (-1, -1) and the direction
    // stays as it was.
    EXPECT_EQ(layer->getNextAllowableTilePos("toy", 3, 4, direction, nullptr), GetParam().next);
    EXPECT_EQ(direction, GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(
    Walkers, TownMapWalk,
    ::testing::Values(WalkCase{"StraightOn", {}, {3, 5}, IsometricMapUtil::DOWN_RIGHT},
                      WalkCase{"BackWhenOnlyThatIsFree", {{3, 5}, {2, 5}, {3, 3}}, {2, 3}, IsometricMapUtil::UP_LEFT},
                      WalkCase{"NowhereWhenBoxedIn", {{3, 5}, {2, 5}, {3, 3}, {2, 3}}, {-1, -1},
                               IsometricMapUtil::DOWN_RIGHT}),
    testkit::CaseName());

TEST_F(TownMapGeometryTest, ARandomCellComesFromTheAskedCornerOnly) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    // Column 8 is already past the last column, so no cell can qualify and the answer is (-1, -1).
    EXPECT_EQ(layer->getRandomAllowableTilePos("toy", kColumns, 0), Vec2(-1, -1));
    // The draws are bounded: a fixed seed keeps the one run that finds a cell.
    GameRandom::seed(7);
    // The two numbers are the lowest column and row allowed. From (6, 6) on there are four cells,
    // and (7, 7) is shut by "toy", which leaves three to find.
    const Vec2 cell = layer->getRandomAllowableTilePos("toy", 6, 6);
    EXPECT_GE(cell.x, 6.f);
    EXPECT_GE(cell.y, 6.f);
}

TEST_F(TownMapGeometryTest, MapPointsReachTheLayerThroughTheCamera) {
    TownMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    layer->setMapScale(0.5f);
    layer->getMapNode()->setPosition(Vec2(-40.f, -20.f));
    // A map point is scaled and then moved: 100 x 0.5 - 40 = 10 and 60 x 0.5 - 20 = 10. The next
    // line goes the other way: (10 + 40) / 0.5 = 100 and (10 + 20) / 0.5 = 60.
    EXPECT_EQ(layer->getObjectPosOnLayer(Vec2(100.f, 60.f)), Vec2(10.f, 10.f));
    EXPECT_EQ(layer->convertToMapSpace(Vec2(10.f, 10.f)), Vec2(100.f, 60.f));
    MapObject* object = place(layer, 1, 2, 2);
    EXPECT_EQ(layer->getObjectUiPosOnLayer(object), layer->getObjectPosOnLayer(object));
}

}  // namespace
}  // namespace town_test
