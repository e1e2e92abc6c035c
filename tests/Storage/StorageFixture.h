#pragma once
// A town stage with its user interface and a storage holding toy balls, an expansion item, showcases, a
// candy factory, a decoration and a road: the ground of the storage box's screen, lists and resale.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbInvenObject.h"
#include "Data/TbObject.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "StorageBox/StorageBoxTable.h"
#include "StorageBox/StorageBoxUI.h"
#include "Town/StageTown.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace storage_test {

constexpr int kBearShowcase = 1001;  // sells for 300 coins (and 5 gems, never paid out here)
constexpr int kCandyFactory = 3001;  // 2x2, limit 1 at level 1
constexpr int kLamp = 4001;          // a decoration, 20 coins
constexpr int kRoad = 4002;          // a road, no sell price
constexpr int kRedBall = 501;        // red and blue toy, resale 10
constexpr int kGreenBall = 502;      // green toy, resale 1234
constexpr int kLooseBall = 503;      // no toy linked
constexpr int kPlainBall = 504;       // 504 to 506: toy balls without toys
constexpr int kShovel = 7101;        // expansion item, resale 50
constexpr int64_t kLevelFactor = TbInvenObject::kLevelFactor;

using testkit::json;

class StorageFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(json(R"([
            {"object_id": 1001, "object_type": "SHOWCASE", "object_resource_code": "showcase_bear", "is_sellable": true},
            {"object_id": 3001, "object_type": "CANDY_FACTORY", "object_resource_code": "test_candy_factory",
             "is_sellable": true, "unlock_level": 3},
            {"object_id": 4001, "object_type": "DECORATION", "deco_category": "DECORATION",
             "object_resource_code": "deco_lamp", "is_sellable": true},
            {"object_id": 4002, "object_type": "DECORATION_LINK", "deco_category": "ROADFENCE",
             "object_resource_code": "deco_road_stone"}])"));
        data->setTbObjectPriceSell(json(R"([
            {"object_id": 1001, "type": "CURRENCY", "type_id": 2, "value": 300},
            {"object_id": 1001, "type": "CURRENCY", "type_id": 1, "value": 5},
            {"object_id": 3001, "type": "CURRENCY", "type_id": 2, "value": 1500},
            {"object_id": 4001, "type": "CURRENCY", "type_id": 2, "value": 20}])"));
        data->setTbObjectLimitCount(json(R"([{"object_id": 3001, "town_level": 1, "object_limit": 1}])"));
        data->setTbItem(json(R"([
            {"item_id": 501, "item_code": "toyball_red", "type": "TOY_BALL", "resell_value": 10, "is_sellable": true,
             "unlock_user_level": 1},
            {"item_id": 502, "item_code": "toyball_green", "type": "TOY_BALL", "resell_value": 1234, "is_sellable": true,
             "unlock_user_level": 4},
            {"item_id": 503, "item_code": "toyball_loose", "type": "TOY_BALL", "resell_value": 1},
            {"item_id": 504, "type": "TOY_BALL"}, {"item_id": 505, "type": "TOY_BALL"}, {"item_id": 506, "type": "TOY_BALL"},
            {"item_id": 7101, "item_code": "expand_shovel", "type": "EXPAND", "resell_value": 50, "is_sellable": true}])"));
        data->setTbToy(json(R"([
            {"toy_id": 31, "link_item_id": 501, "toy_resource_code": "toy_red", "grade": "S", "color_1": "RED",
             "color_2": "BLUE"},
            {"toy_id": 32, "link_item_id": 502, "toy_resource_code": "toy_green", "grade": "B", "color_1": "GREEN"}])"));
        data->loadFactor(json(R"({"USER_MAX_CURRENCY": 1000000})"));
        testkit::addMapObjectLayout("test_candy_factory", "CandyFactory", 2, 2);
        InventoryMgr* inventory = InventoryMgr::instance();
        inventory->setLevel(3);
        inventory->setCurrency(CURRENCY_COIN, 1000, 0);
        stage = townStage(true);
        screen = stage->getStorageBoxUI();
    }

    // Stored things, newest last.
    void storeAll() {
        InventoryMgr* inventory = InventoryMgr::instance();
        inventory->setItemCount(kRedBall, 5, 100);
        inventory->setItemCount(kGreenBall, 1, 101);
        inventory->setItemCount(kShovel, 1, 102);
        inventory->setObjectCount(kBearShowcase, 2, 0, 2, 2, 3, 103);
        inventory->setObjectCount(kCandyFactory, 1, 0, 1, 1, 0, 104);
        inventory->setObjectCount(kLamp, 1, 0, 1, 1, 0, 105);
        inventory->setObjectCount(kRoad, 1, 0, 4, 4, 0, 106);
    }

    // The queued server actions of that name, oldest first.
    static std::vector<Json::Value> queued(const std::string& name) {
        std::vector<Json::Value> found;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action["data"]);
        return found;
    }

    // The newest message box on the stage; null without one.
    MsgBox* newestMessage() const { return testkit::lastChildOf<MsgBox>(stage); }

    static bool visible(engine::Node* root, const std::string& name) {
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
        return node && node->isVisible();
    }

    StorageBoxTable* table(int tab) const { return screen ? screen->getTable(tab) : nullptr; }
    int cells(int tab) const {
        StorageBoxTable* list = table(tab);
        return list ? static_cast<int>(list->numberOfCellsInTableView(nullptr)) : -1;
    }

    StageTown* stage = nullptr;
    StorageBoxUI* screen = nullptr;
};

}  // namespace storage_test
