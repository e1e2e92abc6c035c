// The one expansion area that shows the expandable icon, picked by the map layer among the areas of its
// list, with the game's random source seeded by the test.
#include <gtest/gtest.h>

#include <set>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/SafeJson.h"
#include "Town/TownMapLayer.h"
#include "TownObject/MapExpand.h"
#include "Util/GameRandom.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"

namespace town_test {
namespace {

using testkit::json;

class TownMapExpandablesTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Three areas of 100 gems: two at level 5, one at level 9.
        DataMgr* data = DataMgr::instance();
        data->setTbObject(json(R"([
            {"object_id": 8801, "object_type": "EXPAND", "object_resource_code": "map_expand_01", "unlock_level": 5},
            {"object_id": 8802, "object_type": "EXPAND", "object_resource_code": "map_expand_01", "unlock_level": 5},
            {"object_id": 8803, "object_type": "EXPAND", "object_resource_code": "map_expand_01", "unlock_level": 9}])"));
        data->setMapExpandPriceList(json(R"([
            {"object_id": 8801, "price_list": [{"type": "CURRENCY", "type_id": 1, "value": 100}]},
            {"object_id": 8802, "price_list": [{"type": "CURRENCY", "type_id": 1, "value": 100}]},
            {"object_id": 8803, "price_list": [{"type": "CURRENCY", "type_id": 1, "value": 100}]}])"));
        InventoryMgr::instance()->setLevel(5);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 0, 0);
        _map = townStage(false)->getTownMapLayer();
        ASSERT_NE(_map, nullptr);
    }

    MapExpand* area(int objectId, int column, int row) {
        auto* plot = dynamic_cast<MapExpand*>(_map->addMapObject(DataMgr::instance()->getTbObject(objectId), 0));
        if (plot) plot->deserialize(testkit::placedAt(++_nextClientActionId, column, row));
        return plot;
    }

    TownMapLayer* _map = nullptr;
    int64_t _nextClientActionId = 700;
};

TEST_F(TownMapExpandablesTest, NoAreaNoIcon) {
    _map->checkExpandables();
    EXPECT_EQ(MapExpand::getExpandableIconObject(), nullptr);
}

TEST_F(TownMapExpandablesTest, OneAreaWhoseLevelIsReachedGetsTheIconEvenWhenItCannotBePaid) {
    std::set<int64_t> picked;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Areas leaving the map free the icon for the next round.
        _map->removeAllObject();
        MapExpand* first = area(8801, 5, 50);
        MapExpand* second = area(8802, 12, 82);
        MapExpand* locked = area(8803, 20, 60);
        GameRandom::seed(seed);
        _map->checkExpandables();
        MapExpand* shown = MapExpand::getExpandableIconObject();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, locked);
        int icons = 0;
        for (MapExpand* plot : {first, second, locked}) icons += plot->getChildByTag(MapExpand::kNoticeTag) ? 1 : 0;
        EXPECT_EQ(icons, 1);
        picked.insert(shown->getTbObject()->getId());
    }
    // Each of the two may be the one.
    EXPECT_EQ(picked.size(), 2u);
}

}  // namespace
}  // namespace town_test
