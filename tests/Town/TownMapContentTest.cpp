/*
 * Checks that the records in server/base_info.json become map objects and that the home's saved
 * objects fit the map. SetUp runs before each test: it reads the records into baseInfo, hands them
 * to DataMgr and adds the layout folder to the search path. The first test then asks the map layer
 * for one object per record. The second gives the home's object lists to deserialize and asks the
 * layer about the objects' tiles, once per content scale with a new layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Data/TbObject.h"
#include "Town/MapObjectLoader.h"
#include "engine/core/Director.h"
#include "tests/Town/TownMapFixture.h"

namespace town_test {
namespace {

// Installed as the loader's sleeper, so a requested wait returns at once.
void noWait(std::chrono::milliseconds) {}

// The game's own records and layouts, as the development server and content/ccbi hand them over.
class TownMapContentTest : public TownMapFixture {
protected:
    void SetUp() override {
        TownMapFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        MapObjectLoadWait::setSleeper(noWait);
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
        DataMgr::instance()->setTbObject(baseInfo["tb_object"]);
        DataMgr::instance()->loadFactor(baseInfo["factor_list"]);
    }

    Json::Value baseInfo;
};

TEST_F(TownMapContentTest, EveryRecordBecomesAnObjectFromItsLayout) {
    TownMapLayer* layer = makeMapLayer();
    ASSERT_NE(layer, nullptr);
    // With an empty list the loop below would pass without checking a single record.
    ASSERT_GT(baseInfo["tb_object"].size(), 0u);
    for (const Json::Value& row : baseInfo["tb_object"]) {
        TbObject* record = DataMgr::instance()->getTbObject(row["object_id"].asInt());
        ASSERT_NE(record, nullptr);
        SCOPED_TRACE(record->getResourceCode());
        MapObject* object = layer->getMapObject(record, 1);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getTbObject(), record);
        EXPECT_GE(object->getTileSize().x, 1.f);
        EXPECT_GE(object->getTileSize().y, 1.f);
    }
    EXPECT_FALSE(engineLogContains("Failed to load mapObject"));
}

TEST_F(TownMapContentTest, TheHomesObjectsMayStandWhereTheHomePutsThemOnBothMaps) {
    const Json::Value home = [] {
        Json::Value answer;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/actions/user_home_get.json"), answer);
        return answer["user_home_list"][0];
    }();
    Json::Value objects(Json::objectValue);
    for (const char* list : {"tb_map_object_list", "tb_static_map_object_list", "tb_map_deco_object_list"}) {
        // The three lists are joined in the one array that is given to deserialize, so its size is
        // also the number of objects to expect.
        for (const Json::Value& entry : home[list]) objects["map_objects"].append(entry);
    }
    for (const float contentScale : {2.f, 1.f}) {
        SCOPED_TRACE(contentScale);
        // The scale has to be set before the layer is made, because it decides which map file the
        // layer loads.
        engine::Director::getInstance()->setContentScaleFactor(contentScale);
        TownMapLayer* layer = makeMapLayer();
        ASSERT_NE(layer, nullptr);
        layer->deserialize(objects);
        ASSERT_EQ(layer->getMapObjects().size(), objects["map_objects"].size());
        // The obstacles of a locked area lie inside it; off the map, they leave the others to be checked.
        for (MapObject* object : layer->getMapObjects()) {
            // Objects with a parent id of 0 or less stay on the map for the placement check below.
            if (object->getParentClientActionId() <= 0) continue;
            SCOPED_TRACE(object->getClientActionId());
            MapObject* area = layer->getMapObject(object->getParentClientActionId());
            ASSERT_NE(area, nullptr);
            const TownMapLayer::Cells cells = layer->tileArrayAt(area->getTilePos(), area->getTileSize());
            for (const auto& cell : layer->tileArrayAt(object->getTilePos(), object->getTileSize())) {
                EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end());
            }
            layer->removeMapObject(object);
        }
        for (MapObject* object : layer->getMapObjects()) {
            SCOPED_TRACE(object->getClientActionId());
            object->setTilePos(static_cast<int>(object->getTilePos().x), static_cast<int>(object->getTilePos().y));
            EXPECT_TRUE(layer->isEnablePos(object));
        }
    }
}

}  // namespace
}  // namespace town_test
