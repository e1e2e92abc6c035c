#pragma once
// A town stage with its user interface and a shop of two coin toy balls (a red and blue one, a green one
// locked to level 4), two showcases, a candy factory and decorations of each category, roads among them:
// the ground of the item shop's window, lists, cells and toy-ball purchase.
#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "Shop/ShopTable.h"
#include "Shop/ShopTableItem.h"
#include "Shop/ShopTableView.h"
#include "Shop/ShopUI.h"
#include "Town/StageTown.h"
#include "UI/MsgBox.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace shop_test {

constexpr int kRedBall = 501;    // 50 coins; red and blue toy
constexpr int kGreenBall = 502;  // 70 coins; green toy, from level 4
constexpr int kShowcase = 1001;
constexpr int kLamp = 4001;   // decoration
constexpr int kRoad = 4002;   // road and fence, 10 coins
constexpr int kFence = 4003;  // road and fence
constexpr int kTree = 4004;   // nature

using testkit::json;

class ShopFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(json(R"([
            {"object_id": 1001, "object_type": "SHOWCASE", "object_resource_code": "showcase_bear", "is_visible": true,
             "order_seq": 1},
            {"object_id": 1002, "object_type": "SHOWCASE", "object_resource_code": "showcase_bear", "is_visible": true,
             "order_seq": 2},
            {"object_id": 4001, "object_type": "DECORATION", "deco_category": "DECORATION", "is_visible": true,
             "object_resource_code": "deco_lamp", "order_seq": 1},
            {"object_id": 4002, "object_type": "DECORATION_LINK", "deco_category": "ROADFENCE", "is_visible": true,
             "object_resource_code": "deco_road_stone", "order_seq": 2},
            {"object_id": 4003, "object_type": "DECORATION_LINK", "deco_category": "ROADFENCE", "is_visible": true,
             "object_resource_code": "deco_fence_wood", "order_seq": 3},
            {"object_id": 4004, "object_type": "DECORATION", "deco_category": "NATURE", "is_visible": true,
             "object_resource_code": "deco_lamp", "order_seq": 4}])"));
        data->setTbObjectPriceMake(json(R"([
            {"object_id": 4002, "type": "CURRENCY", "type_id": 1, "value": 3},
            {"object_id": 4002, "type": "CURRENCY", "type_id": 2, "value": 10}])"));
        data->setTbItem(json(R"([
            {"item_id": 501, "item_code": "toyball_red", "type": "TOY_BALL", "currency_type": "COIN",
             "currency_type_id": 2, "currency_value": 50, "is_visible": true, "order_seq": 1, "unlock_user_level": 1},
            {"item_id": 502, "item_code": "toyball_green", "type": "TOY_BALL", "currency_type": "COIN",
             "currency_type_id": 2, "currency_value": 70, "is_visible": true, "order_seq": 2, "unlock_user_level": 4}])"));
        data->setTbToy(json(R"([
            {"toy_id": 31, "link_item_id": 501, "toy_resource_code": "toy_red", "grade": "S", "color_1": "RED",
             "color_2": "BLUE"},
            {"toy_id": 32, "link_item_id": 502, "toy_resource_code": "toy_green", "grade": "B", "color_1": "GREEN"}])"));
        data->loadFactor(json(R"({"USER_MAX_CURRENCY": 1000000})"));
        InventoryMgr* inventory = InventoryMgr::instance();
        inventory->setLevel(3);
        inventory->setCurrency(CURRENCY_COIN, 1000, 0);
        stage = townStage(true);
        shop = stage->getShopUI();
    }

    void open() {
        stage->openShopUI(0, COLOR_ALL);
        step(60);  // every cell has dropped in
    }

    // The queued server actions of that name, oldest first.
    static std::vector<Json::Value> queued(const std::string& name) {
        std::vector<Json::Value> found;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action);
        return found;
    }

    MsgBox* newestMessage() const { return testkit::lastChildOf<MsgBox>(stage); }

    ShopTable* table(int tab) const { return shop ? shop->getTable(tab) : nullptr; }
    // The ids the tab's list shows, row by row.
    std::vector<int> ids(int tab) const {
        std::vector<int> shown;
        ShopTable* list = table(tab);
        if (!list || !list->getTableView()) return shown;
        for (ssize_t row = 0; row < list->numberOfCellsInTableView(nullptr); ++row) {
            engine::TableViewCell* cell = list->tableCellAtIndex(list->getTableView(), row);
            auto* item = dynamic_cast<ShopTableItem*>(cell->getChildByTag(ShopTable::kItemTag));
            shown.push_back(item ? item->getSubjectId() : -1);
        }
        return shown;
    }
    ShopTableItem* cellOf(int tab, int id) const {
        ShopTable* list = table(tab);
        return list ? list->getItemForId(id) : nullptr;
    }
    int coins() const { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }

    StageTown* stage = nullptr;
    ShopUI* shop = nullptr;
};

}  // namespace shop_test
