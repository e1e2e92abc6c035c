/*
 * Checks how kinds of map object differ once they lie on a town map layer: what a tap does, which
 * may be moved or deleted, and how the layer's lists of expansion areas and obstacles behave. The
 * tests place objects by record id, act on them or on the layer, and read the flags and lists
 * back. An obstacle is tied to its area by number alone, through the area's client action id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "TownObject/FenceBuiltin.h"
#include "TownObject/Obstacle.h"
#include "tests/Town/TownMapFixture.h"

namespace town_test {
namespace {

class MapObjectKindsTest : public TownMapFixture {
protected:
    void SetUp() override {
        TownMapFixture::SetUp();
        EnvMgr::instance()->setLoginId(7);
        EnvMgr::instance()->setUserId(7);
        useObjectRecords();
        layer = makeMapLayer();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use layer
        // without checking it.
        ASSERT_NE(layer, nullptr);
    }

    // An obstacle that lies in the expansion area of that client action id (0: in none).
    MapObject* obstacle(int64_t clientActionId, int64_t area) {
        // The row comes from the id, so nearby ids get tiles of their own: 11 lies on row 11, and
        // 91 would share it.
        const int row = static_cast<int>(clientActionId % 80);
        MapObject* rock = place(layer, 5, 2, row);
        Json::Value record = placedRecord(clientActionId);
        record["pos_x"] = 2;
        record["pos_y"] = row;
        record["parent_client_action_id"] = static_cast<Json::Int64>(area);
        rock->deserialize(record);
        return rock;
    }

    TownMapLayer* layer = nullptr;
};

TEST_F(MapObjectKindsTest, ATapOnAnOpenedBuildingPutsItInMoveModeAndObstaclesStayPut) {
    MapObject* hall = place(layer, 4, 10, 20, 101);
    MapObject* deco = place(layer, 1, 12, 20, 102);
    MapObject* rock = place(layer, 5, 14, 20);
    MapObject* plot = place(layer, 6, 16, 20);
    for (MapObject* building : {hall, deco}) {
        building->onTouched(nullptr);
        EXPECT_TRUE(building->inMovable());
    }
    // The obstacle's tap selects it for its removal; neither it nor an area is dragged outside edit mode.
    rock->onTouched(nullptr);
    EXPECT_TRUE(rock->inMovable());
    for (MapObject* fixed : {rock, plot}) {
        EXPECT_FALSE(fixed->isMovable());
        EXPECT_TRUE(fixed->isDeletable());
    }
    EXPECT_TRUE(deco->isMovable());
    EXPECT_FALSE(deco->isDeletable());
    EXPECT_FALSE(deco->isLink());
    EXPECT_TRUE(FenceBuiltin::create()->isLink());
}

TEST_F(MapObjectKindsTest, ObstaclesOfALockedAreaHideUntilItOpens) {
    MapObject* area = place(layer, 6, 30, 40, 900);
    MapObject* inLockedArea = obstacle(11, 900);
    MapObject* inOpenedArea = obstacle(12, 901);  // that area is no longer listed
    MapObject* inNoArea = obstacle(13, 0);
    inNoArea->setVisible(false);

    layer->hideObstacleObject();
    EXPECT_FALSE(inLockedArea->isVisible());
    EXPECT_TRUE(inOpenedArea->isVisible());
    EXPECT_FALSE(inNoArea->isVisible());  // never touched

    // Zero means no area and must not match the obstacle whose parent id is 0. That one was hidden
    // by hand above, so a wrong match would show it.
    layer->showObstacleObject(0);
    EXPECT_FALSE(inNoArea->isVisible());
    layer->showObstacleObject(900);
    EXPECT_TRUE(inLockedArea->isVisible());

    layer->removeMapExpandFromList(area);
    layer->removeMapExpandChildObstacleFromList(inOpenedArea);
    // The second removal finds the obstacle gone and has to leave the others listed. Removing the
    // area did not drop inLockedArea either.
    layer->removeMapExpandChildObstacleFromList(inOpenedArea);
    EXPECT_TRUE(layer->getMapExpandObjectList().empty());
    EXPECT_EQ(layer->getObstacleObjectList(), (std::vector<MapObject*>{inLockedArea, inNoArea}));
}

TEST_F(MapObjectKindsTest, TheExpansionListSortsByClientActionId) {
    // Placed as 930, 910, 920, which is neither sorted nor the reverse of sorted, so a list left
    // alone or merely reversed would fail.
    MapObject* later = place(layer, 6, 30, 40, 930);
    MapObject* earlier = place(layer, 6, 30, 50, 910);
    MapObject* middle = place(layer, 6, 30, 60, 920);
    layer->sortMapExpandObjectList();
    EXPECT_EQ(layer->getMapExpandObjectList(), (std::vector<MapObject*>{earlier, middle, later}));
}

}  // namespace
}  // namespace town_test
