/*
 * Drives a town map layer through its public calls and checks which objects it makes, finds,
 * replaces and removes. The fixture resets two globals and installs a recording function in place
 * of the loader's sleep, so a test sees how often a load was retried without really waiting. A
 * test then registers records and layouts, builds a map layer and asks it for objects, in that
 * order, because an object's type comes from its record and its tile size from its layout. Factory
 * rules run as parameterised tables; lookups, placement, list loading and named points have tests
 * of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <typeindex>
#include <utility>
#include <typeinfo>
#include <vector>

#include "BlockFactory/BlockFactory.h"
#include "CandyFactory/CandyFactory.h"
#include "Data/TbFactor.h"
#include "Data/TbObject.h"
#include "Showcase/Showcase.h"
#include "ToyBox/ToyBox.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyLab/ToyLab.h"
#include "ToyTower/ToyTower.h"
#include "Town/MapObjectLoader.h"
#include "TownHall/TownHall.h"
#include "TownObject/Decoration.h"
#include "TownObject/Fence.h"
#include "TownObject/FixedBuilding.h"
#include "TownObject/MapExpand.h"
#include "TownObject/Obstacle.h"
#include "TownObject/Road.h"
#include "tests/Town/TownMapFixture.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/CaseName.h"

namespace town_test {
namespace {

using engine::Vec2;

// Written into TbFactor by the factory test and carried as the object id of one FIXED_BUILDING
// case. The id alone decides there: 900 gives a BlockFactory, while 13 with the same type gives a
// FixedBuilding.
constexpr int kBlockGameCentre = 900;

// The waits the factory asked for, instead of sleeping; a file to add at the first wait.
std::vector<std::chrono::milliseconds> g_waits;
// Empty means that no layout is added at the first wait, so a load that fails keeps failing.
std::string g_layoutAtFirstWait;

// Returns at once after noting the pause. Because it runs between two reads, it can also make a
// layout appear there, which is how a load that succeeds on a retry is staged.
void recordWait(std::chrono::milliseconds pause) {
    g_waits.push_back(pause);
    // The pause is already stored, so a size of 1 means this is the first wait since g_waits was
    // last cleared. Later waits do not add the file again.
    if (g_waits.size() == 1 && !g_layoutAtFirstWait.empty()) {
        testkit::addMapObjectLayout(g_layoutAtFirstWait, "map_deco", 3, 2);
    }
}

// Base for the tests here. A test that reads g_waits depends on this setup having run, since the
// vector is shared by the whole file.
class TownMapRegistryTest : public TownMapFixture {
protected:
    // The globals outlive a single test, so they are emptied before each one; otherwise waits or a
    // late layout from an earlier test would leak into the next.
    void SetUp() override {
        TownMapFixture::SetUp();
        g_waits.clear();
        g_layoutAtFirstWait.clear();
        MapObjectLoadWait::setSleeper(recordWait);
    }

    // Registers a table with a single row and hands back the record as DataMgr finds it by id, so
    // the row passes through the real parsing before a test uses it.
    static TbObject* record(int id, const char* type, const std::string& code) {
        Json::Value rows(Json::arrayValue);
        // Indexing element 0 of an empty JsonCpp array creates it, so no append is needed before
        // the fields are set.
        rows[0]["object_id"] = id;
        rows[0]["object_type"] = type;
        rows[0]["object_resource_code"] = code;
        DataMgr::instance()->setTbObject(rows);
        return DataMgr::instance()->getTbObject(id);
    }
};

// --- the factory ----------------------------------------------------------------------------------------

struct KindCase {
    std::string name;
    const char* type;
    // Names the layout to load. For DECORATION_LINK it also picks the class: k_road_1 gives a
    // Road, k_fence_1 a Fence, and k_road_fence_1, which holds both words, a Road.
    std::string code;
    int objectId;
    const char* loaderName;  // the class of the layout's root
    // A type_index can be copied and compared by value, which lets the expected class sit in a
    // table row; typeid results convert to it implicitly.
    std::type_index kind;
};

class TownMapFactory : public TownMapRegistryTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TownMapFactory, MakesTheKindOfTheTypeFromItsLayout) {
    const KindCase& c = GetParam();
    // Set before the object is made, and for every row, so the other rows also show that a
    // configured centre id does not disturb them.
    DataMgr::instance()->getTbFactor()->blockGameCenterObject = kBlockGameCentre;
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // The footprint is 2 by 3 rather than square, so a width and height swapped on the way would
    // fail the tile size check below.
    testkit::addMapObjectLayout(c.code, c.loaderName, 2, 3);
    MapObject* object = layer->getMapObject(record(c.objectId, c.type, c.code), 4);
    ASSERT_NE(object, nullptr);
    // Compares the exact dynamic type. A dynamic_cast would also accept a class derived from the
    // expected one.
    EXPECT_EQ(std::type_index(typeid(*object)), c.kind);
    EXPECT_EQ(object->getTbObject()->getId(), c.objectId);
    EXPECT_EQ(object->getLevel(), 4);
    EXPECT_EQ(object->getMapLayer(), layer);
    EXPECT_EQ(object->getTileSize(), Vec2(2, 3));
    EXPECT_EQ(object->getParent(), nullptr);  // made, not placed
    // An empty list means the first read of the layout succeeded.
    EXPECT_TRUE(g_waits.empty());
}

// Two types may share a class, as DECORATION and BUILTIN do, and one type may split into several:
// DECORATION_LINK by resource code, FIXED_BUILDING by object id.
INSTANTIATE_TEST_SUITE_P(
    Types, TownMapFactory,
    ::testing::Values(
        KindCase{"Showcase", "SHOWCASE", "k_showcase", 1, "showcase", typeid(Showcase)},
        KindCase{"ToyFactory", "TOY_FACTORY", "k_toy_factory", 2, "toy_factory", typeid(ToyFactory)},
        KindCase{"CandyFactory", "CANDY_FACTORY", "k_candy", 3, "CandyFactory", typeid(CandyFactory)},
        KindCase{"Decoration", "DECORATION", "k_deco", 4, "map_deco", typeid(Decoration)},
        KindCase{"BuiltInIsADecorationToo", "BUILTIN", "k_builtin", 10, "map_deco", typeid(Decoration)},
        KindCase{"Road", "DECORATION_LINK", "k_road_1", 5, "Road", typeid(Road)},
        KindCase{"Fence", "DECORATION_LINK", "k_fence_1", 5, "Fence", typeid(Fence)},
        KindCase{"RoadBeforeFence", "DECORATION_LINK", "k_road_fence_1", 5, "Road", typeid(Road)},
        KindCase{"ToyLab", "TOY_LABORATORY", "k_lab", 6, "toy_lab", typeid(ToyLab)},
        KindCase{"ToyBox", "TOY_BOX", "k_box", 7, "toy_box", typeid(ToyBox)},
        KindCase{"TownHall", "TOWN_HALL", "k_hall", 8, "town_hall", typeid(TownHall)},
        KindCase{"ToyTower", "TOY_TOWER", "k_tower", 9, "toy_tower", typeid(ToyTower)},
        KindCase{"Obstacle", "OBSTACLE", "k_rock", 11, "Obstacle", typeid(Obstacle)},
        KindCase{"MapExpand", "EXPAND", "k_plot", 12, "map_expand", typeid(MapExpand)},
        KindCase{"BlockGameCentre", "FIXED_BUILDING", "k_block", kBlockGameCentre, "block_game_center",
                 typeid(BlockFactory)},
        KindCase{"FixedBuilding", "FIXED_BUILDING", "k_fixed", 13, "fixed_building", typeid(FixedBuilding)}),
    testkit::CaseName());

// The layout's child names the class MapObjectToyball, which has to be known while either kind of
// building is being loaded. The cast at the end proves the child was built as that class and not
// as a plain node.
TEST_F(TownMapRegistryTest, ToyBallNodesOfToyFactoriesAndLabsAreKnown) {
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    const std::pair<const char*, const char*> kinds[] = {{"TOY_FACTORY", "toy_factory"}, {"TOY_LABORATORY", "toy_lab"}};
    for (const auto& [type, loader] : kinds) {
        // Each kind gets its own file name, balls_toy_factory and balls_toy_lab, so the second
        // pass cannot pick up the layout of the first.
        const std::string code = std::string("balls_") + loader;
        testkit::addLayoutFile(code + ".ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": ")" +
                                                   std::string(loader) + R"(", "children": [
                                  {"kind": "Layer", "class": "MapObjectToyball", "id": "ball"}]}})");
        MapObject* object = layer->getMapObject(record(2, type, code), 1);
        ASSERT_NE(object, nullptr) << loader;
        // Stops the test unless there is exactly one child, which also makes the front() call
        // below valid.
        ASSERT_EQ(object->getChildren().size(), 1u) << loader;
        EXPECT_NE(dynamic_cast<MapObjectToyball*>(object->getChildren().front()), nullptr) << loader;
    }
}

TEST_F(TownMapRegistryTest, ObstaclesAndExpansionAreasJoinTheirLists) {
    useObjectRecords();
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    MapObject* rock = place(layer, 5, 2, 2);
    MapObject* plot = place(layer, 6, 4, 4);
    // An ordinary decoration is placed as well, to show that it joins neither of the two lists.
    place(layer, 1, 6, 6);
    EXPECT_EQ(layer->getObstacleObjectList(), std::vector<MapObject*>{rock});
    EXPECT_EQ(layer->getMapExpandObjectList(), std::vector<MapObject*>{plot});
    EXPECT_FALSE(rock->isMovable());
    EXPECT_TRUE(plot->isDeletable());

    // a preview nobody placed leaves nothing behind in the list
    layer->getMapObject(DataMgr::instance()->getTbObject(5), 0);
    // The list is read after a step rather than straight after the call. The preview has no parent
    // and its returned pointer is dropped, so only the rock may remain listed.
    step();
    EXPECT_EQ(layer->getObstacleObjectList(), std::vector<MapObject*>{rock});

    layer->removeAllObject();
    EXPECT_TRUE(layer->getMapObjects().empty());
    EXPECT_TRUE(layer->getObstacleObjectList().empty());
    EXPECT_TRUE(layer->getMapExpandObjectList().empty());
    // Clearing the objects must leave the map's own tile layer in the map node.
    EXPECT_NE(layer->getMapNode()->getLayer("Tile Layer 1"), nullptr);
}

struct RefusalCase {
    std::string name;
    const char* type;
    std::string code;
    std::string logged;
};

class TownMapFactoryRefusal : public TownMapRegistryTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TownMapFactoryRefusal, MakesNothingAndSaysWhy) {
    const RefusalCase& c = GetParam();
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // This layout exists and is valid, so a row that uses or resembles its name is refused for its
    // type or its code, not because the file is absent.
    testkit::addMapObjectLayout("k_plain", "map_deco");
    EXPECT_EQ(layer->getMapObject(record(3, c.type, c.code), 0), nullptr);
    EXPECT_TRUE(engineLogContains(c.logged));
    // Follows every refusal, whatever the specific reason. For the first two rows the expected
    // text is itself part of this message.
    EXPECT_TRUE(engineLogContains("Assert failed: MapObject creation failure."));
    EXPECT_TRUE(g_waits.empty());  // no layout was read
}

// Two rows fail on the type and the rest on the code. A link needs a code that marks it as road or
// fence, which k_plain does not; a code must be a bare name without folder, extension or space,
// and not empty.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TownMapFactoryRefusal,
    ::testing::Values(
        RefusalCase{"LinkOfNeitherRoadNorFence", "DECORATION_LINK", "k_plain", "MapObject creation failure."},
        RefusalCase{"TypeWithoutAKind", "INVALID", "k_plain", "MapObject creation failure."},
        RefusalCase{"CodeReachingAnotherFolder", "DECORATION", "../k_plain", "\"???k_plain\", which names no layout"},
        RefusalCase{"CodeWithASlash", "DECORATION", "ccbi/k_plain", "\"ccbi?k_plain\", which names no layout"},
        RefusalCase{"CodeWithAnExtension", "DECORATION", "k_plain.ccbi", "\"k_plain?ccbi\", which names no layout"},
        RefusalCase{"CodeWithASpace", "DECORATION", "k plain", "\"k?plain\", which names no layout"},
        RefusalCase{"EmptyCode", "DECORATION", "", "\"\", which names no layout"}),
    testkit::CaseName());

TEST_F(TownMapRegistryTest, NoRecordMakesNothing) {
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // A null record is answered with null and its own log line, so callers may pass on a failed
    // record lookup directly.
    EXPECT_EQ(layer->getMapObject(nullptr, 0), nullptr);
    EXPECT_TRUE(engineLogContains("getMapObject : Non existing object."));
}

TEST_F(TownMapRegistryTest, ALayoutThatLoadsOnTheSecondReadCostsOneWait) {
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // Must be set before the object is requested, since the file is added from inside that call:
    // read one fails, the wait adds the layout, read two finds it.
    g_layoutAtFirstWait = "late_deco";
    MapObject* object = layer->getMapObject(record(4, "DECORATION", "late_deco"), 0);
    ASSERT_NE(object, nullptr);
    // 3 by 2 is the size given to the layout added during the wait, so the object really came from
    // the second read.
    EXPECT_EQ(object->getTileSize(), Vec2(3, 2));
    EXPECT_EQ(g_waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(300)});
}

TEST_F(TownMapRegistryTest, ALayoutThatNeverLoadsCostsThreeReadsAndThreeWaits) {
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // a root of another class counts as a failed read
    testkit::addMapObjectLayout("wrong_root", "showcase");
    for (const std::string code : {"missing_deco", "wrong_root"}) {
        // Restarts the count for each code; without it the second pass would see six waits instead
        // of three.
        g_waits.clear();
        EXPECT_EQ(layer->getMapObject(record(4, "DECORATION", code), 0), nullptr) << code;
        // A pause follows every failed read, including the last one, so giving up costs three
        // pauses of 300 ms, 900 ms in all.
        EXPECT_EQ(g_waits, std::vector<std::chrono::milliseconds>(3, std::chrono::milliseconds(300))) << code;
        EXPECT_TRUE(engineLogContains("Failed to load mapObject from " + code + ".ccbi")) << code;
    }
}

TEST_F(TownMapRegistryTest, OnlyTheFootprintAndSpriteSheetPropertiesAreTaken) {
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // Only the integer width and height shape the footprint. The unknown depth of 9 is passed
    // over, and the second width, a float of 7.5, does not replace the 4 read earlier, which
    // leaves 4 by 1.
    testkit::addLayoutFile("props_deco.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "map_deco",
        "custom": [{"name": "width", "type": "int", "value": 4}, {"name": "depth", "type": "int", "value": 9},
                   {"name": "height", "type": "int", "value": 1},
                   {"name": "batch_sprite", "type": "string", "value": "deco.png"},
                   {"name": "width", "type": "float", "value": 7.5}]}})");
    MapObject* object = layer->getMapObject(record(4, "DECORATION", "props_deco"), 0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getTileSize(), Vec2(4, 1));
}

// --- adding, finding, removing ------------------------------------------------------------------------------

TEST_F(TownMapRegistryTest, LookupsFindObjectsByIdTileRecordAndType) {
    useObjectRecords();
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // The last argument is the client action id, the key of the id lookup. Record ids may repeat,
    // as with the two decorations below, but these ids differ for each object.
    MapObject* hall = place(layer, 4, 10, 20, 501);
    MapObject* small = place(layer, 1, 10, 21, 502);
    MapObject* other = place(layer, 1, 12, 30, 503);
    // Made from an ordinary decoration record; what marks it as the toy start is the reserved
    // client action id.
    MapObject* toyStart = place(layer, 2, 14, 40, TownMapLayer::kToyStartObjectId);

    // The braced int64_t selects the overload that searches by client action id.
    EXPECT_EQ(layer->getMapObject(int64_t{502}), small);
    EXPECT_EQ(layer->getMapObject(int64_t{999}), nullptr);
    // (10, 21) is a cell of the 2 x 2 hall and the tile of the small decoration; the hall came first
    EXPECT_EQ(layer->getMapObject(Vec2(10, 21), true), hall);
    EXPECT_EQ(layer->getMapObject(Vec2(10, 21), false), small);
    EXPECT_EQ(layer->getMapObject(Vec2(9, 21), true), hall);
    EXPECT_EQ(layer->getMapObject(Vec2(9, 21), false), nullptr);
    EXPECT_EQ(layer->getAllMapObject(Vec2(10, 21), true), (std::vector<MapObject*>{hall, small}));
    EXPECT_EQ(layer->getAllMapObject(Vec2(10, 21), false), std::vector<MapObject*>{small});
    // Several tiles in one walk, by anchor only; a tile asked twice is answered twice.
    EXPECT_EQ(layer->getMapObjectsOn({Vec2(10, 21), Vec2(9, 21), Vec2(10, 20), Vec2(10, 21)}),
              (std::vector<MapObject*>{small, nullptr, hall, small}));
    EXPECT_TRUE(layer->getMapObjectsOn({}).empty());
    // Two objects share record id 1, and the one placed first is returned.
    EXPECT_EQ(layer->getMapObjectByObjectId(1), small);
    MapObject* found = nullptr;
    EXPECT_TRUE(layer->getObjectNode(4, found));
    EXPECT_EQ(found, hall);
    EXPECT_FALSE(layer->getObjectNode(77, found));
    EXPECT_EQ(layer->getMapObjectList(TbObject::DECORATION), (std::vector<MapObject*>{small, other, toyStart}));
    EXPECT_TRUE(layer->getMapObjectList(TbObject::SHOWCASE).empty());
    EXPECT_EQ(layer->getTownHall(), hall);
    EXPECT_EQ(layer->getToyStartPosObject(), toyStart);

    layer->removeMapObject(small);
    EXPECT_EQ(layer->getMapObject(int64_t{502}), nullptr);
    EXPECT_EQ(layer->getMapObjects().size(), 3u);
    // Of two anchored on one tile, the first in the map node's order.
    place(layer, 1, 12, 30, 504);
    EXPECT_EQ(layer->getMapObjectsOn({Vec2(12, 30)}), std::vector<MapObject*>{other});
    EXPECT_EQ(layer->getMapObject(Vec2(12, 30), false), other);
}

// The lookups by id and tile, and the placement test, follow an object through everything that changes
// its id or its cells.
TEST_F(TownMapRegistryTest, LookupsFollowAnObjectThatMovesTurnsChangesItsIdOrLeaves) {
    // The second record gets a 3 by 1 footprint because a flip of a square one would cover the
    // same cells and prove nothing.
    DataMgr::instance()->setTbObject(json(R"([
        {"object_id": 1, "object_type": "DECORATION", "object_resource_code": "test_deco_1x1"},
        {"object_id": 7, "object_type": "DECORATION", "object_resource_code": "test_deco_3x1"}])"));
    testkit::addMapObjectLayout("test_deco_1x1", "map_deco");
    testkit::addMapObjectLayout("test_deco_3x1", "map_deco", 3, 1);
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // Holds only if both views agree: the tile lookup returns this object and the placement test
    // rejects the cell.
    const auto covers = [layer](MapObject* object, const std::pair<int, int>& cell) {
        const Vec2 tile(static_cast<float>(cell.first), static_cast<float>(cell.second));
        return layer->getMapObject(tile, true) == object && !layer->isAllowableTilePos(nullptr, cell.first, cell.second, nullptr);
    };
    // Not the negation of covers. If the lookup found nothing but placement were still refused,
    // the cell would be neither covered nor free, and either check would fail.
    const auto free = [layer](const std::pair<int, int>& cell) {
        const Vec2 tile(static_cast<float>(cell.first), static_cast<float>(cell.second));
        return layer->getMapObject(tile, true) == nullptr && layer->isAllowableTilePos(nullptr, cell.first, cell.second, nullptr);
    };

    MapObject* lamp = place(layer, 1, 5, 4, 41);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(layer->getMapObject(int64_t{41}), lamp);
    EXPECT_TRUE(covers(lamp, {5, 4}));

    // Called on the object itself, not through the layer, so the layer's lookups have to notice
    // the change.
    lamp->setTilePos(7, 8);
    EXPECT_TRUE(free({5, 4}));
    EXPECT_TRUE(covers(lamp, {7, 8}));

    lamp->setClientActionId(77);
    EXPECT_EQ(layer->getMapObject(int64_t{41}), nullptr);
    EXPECT_EQ(layer->getMapObject(int64_t{77}), lamp);
    // The record brings a new id but repeats the lamp's current tile, so deserialize changes the
    // id alone and the lamp stays at (7, 8) for the replacement below.
    Json::Value record = placedRecord(78);
    record["pos_x"] = 7;
    record["pos_y"] = 8;
    ASSERT_TRUE(lamp->deserialize(record));
    EXPECT_EQ(layer->getMapObject(int64_t{77}), nullptr);
    EXPECT_EQ(layer->getMapObject(int64_t{78}), lamp);

    // A flip turns the 3 x 1 footprint: the cells it leaves are free, the ones it takes are covered.
    MapObject* bench = place(layer, 7, 10, 20, 60);
    ASSERT_NE(bench, nullptr);
    // Taken before the flip, because position and size are read afresh each time and would give
    // the new cells afterwards.
    const TownMapLayer::Cells before = layer->tileArrayAt(bench->getTilePos(), bench->getTileSize());
    for (const auto& cell : before) EXPECT_TRUE(covers(bench, cell)) << cell.first << ", " << cell.second;
    bench->setFlip(true);
    const TownMapLayer::Cells after = layer->tileArrayAt(bench->getTilePos(), bench->getTileSize());
    // Guards the loops below: if the flip left the cells unchanged, the check for freed cells
    // would pass without testing one.
    ASSERT_NE(before, after);
    for (const auto& cell : after) EXPECT_TRUE(covers(bench, cell)) << cell.first << ", " << cell.second;
    for (const auto& cell : before) {
        // A cell in both footprints is still under the bench, so only those it gave up must be
        // free.
        if (std::find(after.begin(), after.end(), cell) == after.end()) {
            EXPECT_TRUE(free(cell)) << cell.first << ", " << cell.second;
        }
    }

    // A replacement is found in the old one's place and by its own id; the old one is not.
    MapObject* rebuilt = layer->getMapObject(DataMgr::instance()->getTbObject(1), 0);
    ASSERT_NE(rebuilt, nullptr);
    // The id is given before the object joins the map, so the lookup has to learn it when
    // replaceChild adds the object.
    rebuilt->setClientActionId(79);
    layer->replaceChild(lamp, rebuilt);
    rebuilt->setTilePos(7, 8);
    EXPECT_EQ(layer->getMapObject(int64_t{78}), nullptr);
    EXPECT_EQ(layer->getMapObject(int64_t{79}), rebuilt);
    EXPECT_TRUE(covers(rebuilt, {7, 8}));

    // Taken off by the map layer or straight from the map node, an object is no longer found.
    layer->removeMapObject(bench);
    EXPECT_EQ(layer->getMapObject(int64_t{60}), nullptr);
    // Uses the cells saved before the removal, so nothing is read from the bench once it has left
    // the map.
    for (const auto& cell : after) EXPECT_TRUE(free(cell)) << cell.first << ", " << cell.second;
    rebuilt->removeFromParent();
    EXPECT_EQ(layer->getMapObject(int64_t{79}), nullptr);
    EXPECT_TRUE(free({7, 8}));
}

TEST_F(TownMapRegistryTest, AReplacementTakesTheOldObjectsPlaceAndStrangersAreRefused) {
    useObjectRecords();
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    MapObject* old = place(layer, 1, 3, 4, 41);
    MapObject* keeper = place(layer, 1, 5, 4, 42);
    MapObject* rebuilt = layer->getMapObject(DataMgr::instance()->getTbObject(2), 1);
    ASSERT_NE(rebuilt, nullptr);
    layer->replaceChild(old, rebuilt);
    // The newcomer is listed last, after keeper, although the old object came first. Callers
    // cannot count on a replacement keeping the old slot in this list.
    EXPECT_EQ(layer->getMapObjects(), (std::vector<MapObject*>{keeper, rebuilt}));

    // Made but never added, so it is no child of the map. The call is refused with an assert
    // message and the object list stays as it was.
    MapObject* stranger = layer->getMapObject(DataMgr::instance()->getTbObject(1), 0);
    layer->replaceChild(stranger, layer->getMapObject(DataMgr::instance()->getTbObject(1), 0));
    EXPECT_TRUE(engineLogContains("Assert failed: mapObject is not a child."));
    EXPECT_EQ(layer->getMapObjects(), (std::vector<MapObject*>{keeper, rebuilt}));
}

TEST_F(TownMapRegistryTest, PlacingForAMoveTakesTheTileUnderTheFinger) {
    useObjectRecords();
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // With the first argument false the given point is not used: the object lands on tile (0, 0)
    // and is not in its movable state.
    MapObject* still = layer->addMapObject(false, DataMgr::instance()->getTbObject(1), Vec2(100, 100), nullptr, 0, true);
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->inMovable());
    EXPECT_EQ(still->getTilePos(), Vec2(0, 0));

    const Vec2 tile(12, 50);
    // Works backwards from the wanted tile: its position plus (32, 16) is the centre of the tile,
    // and the map node turns that into the world point a touch would give.
    const Vec2 finger = layer->getMapNode()->convertToWorldSpace(layer->positionAt(tile) + Vec2(32.f, 16.f));
    MapObject* moving = layer->addMapObject(true, DataMgr::instance()->getTbObject(1), finger, nullptr, 0, true);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->getTilePos(), tile);
    EXPECT_TRUE(moving->inMovable());
    EXPECT_TRUE(moving->isSelected());

    // Takes a tile instead of a world point, so no conversion is involved, and the object also
    // starts out movable.
    MapObject* byTile = layer->addMapObjectByTilePos(DataMgr::instance()->getTbObject(2), Vec2(7, 9), nullptr, 0);
    ASSERT_NE(byTile, nullptr);
    EXPECT_EQ(byTile->getTilePos(), Vec2(7, 9));
    EXPECT_TRUE(byTile->inMovable());
    EXPECT_EQ(layer->addMapObjectByTilePos(nullptr, Vec2(7, 9), nullptr, 0), nullptr);
}

TEST_F(TownMapRegistryTest, AListAddsTheObjectsItsTablesKnow) {
    useObjectRecords();
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // An empty list and a missing map_objects key are both accepted and add nothing.
    layer->deserialize(json(R"({"map_objects": []})"));
    layer->deserialize(json(R"({"other": 1})"));
    EXPECT_TRUE(layer->getMapObjects().empty());

    // The unknown id 4040 comes first on purpose: its failure is logged, and the entry after it
    // must still be added.
    layer->deserialize(json(R"({"map_objects": [{"object_id": 4040, "client_action_id": 1},
                                                 {"object_id": 1, "client_action_id": 2, "reg_time": 1700000000}]})"));
    EXPECT_TRUE(engineLogContains("getMapObject : Non existing object."));
    EXPECT_TRUE(engineLogContains("Assert failed: deserialize failure!"));
    ASSERT_EQ(layer->getMapObjects().size(), 1u);
    EXPECT_EQ(layer->getMapObjects().front()->getClientActionId(), 2);
}

// --- named points ------------------------------------------------------------------------------------------------

TEST_F(TownMapRegistryTest, NamedPointsAnswerTheCentreOfTheirTile) {
    // 3.5 tile widths across and 2 tile heights up from the bottom of a 6-row map (the file counts from the top)
    overlayTownMap(smallMapXml(6, 6, {{"Tile Layer 1"}, {"Meta"}, {"Meta_beach"}, {"toy"}},
                               R"( <objectgroup name="Object Layer 1">
  <object name="train_start" x="448" y="256"/>
 </objectgroup>
)"));
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    const Vec2 centre = layer->positionAt(3, 3) + Vec2(32.f, 16.f);
    // The result is a point inside the tile, half a tile beyond what positionAt gives for (3, 3),
    // so it can be compared with other tile centres.
    EXPECT_EQ(layer->getMoveBuiltinObjectPos("train_start"), centre);
    // Checked before the unknown name is asked for, since that request logs this very message.
    EXPECT_FALSE(engineLogContains("Not Found Tiled Object Layer 1 Object."));
    EXPECT_EQ(layer->getMoveBuiltinObjectPos("train_end"), Vec2::ZERO);
    EXPECT_TRUE(engineLogContains("Assert failed: Not Found Tiled Object Layer 1 Object."));
}

TEST_F(TownMapRegistryTest, AMapWithoutNamedPointsAnswersZeroQuietly) {
    // The overlay goes in before the layer is built, and this one has no object group at all. That
    // counts as a map without named points, so the answer is zero with no complaint, unlike a name
    // missing from an existing group.
    overlayTownMap(smallMapXml(4, 4, {{"Tile Layer 1"}, {"Meta"}, {"Meta_beach"}, {"toy"}}));
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getMoveBuiltinObjectPos("train_start"), Vec2::ZERO);
    EXPECT_FALSE(engineLogContains("Not Found Tiled Object Layer 1 Object."));
}

}  // namespace
}  // namespace town_test
