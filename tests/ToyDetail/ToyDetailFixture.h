#pragma once
// The toy detail popup's tables and its opening as the openers do it: toys of two kinds, a level table where
// feeding at level 1 takes twenty presses a level and every later press a tenth of a level, collection
// points at level 5, and candy in the inventory.
#include <string>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "engine/menu/MenuItem.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace toy_detail_test {

constexpr int kSellable = 31;    // grade A, red and blue, sold for 12500
constexpr int kKept = 33;        // grade B, green, never sold
constexpr int kTowerId = 19;

// Level n is reached at 100 (n - 1) experience; a press at level 1 gives 5, at any later level 10.
inline Json::Value levelTable() {
    Json::Value rows(Json::arrayValue);
    for (int level = 1; level <= 10; ++level) {
        Json::Value row(Json::objectValue);
        row["toy_level"] = level;
        row["required_candy"] = level <= 2 ? 5 : 10;
        row["required_section_candy"] = level == 1 ? 0 : 100;
        row["required_total_candy"] = 100 * (level - 1);
        rows.append(row);
    }
    return rows;
}

inline void loadDetailTables() {
    DataMgr* data = DataMgr::instance();
    data->setTbToy(testkit::json(R"([
        {"toy_id": 31, "grade": "A", "toy_resource_code": "bear", "color_1": "RED", "color_2": "BLUE",
         "sell_price_coin": 12500, "is_sellable": true},
        {"toy_id": 33, "grade": "B", "toy_resource_code": "bear", "color_1": "GREEN", "sell_price_coin": 40}])"));
    TbFactor* factor = data->getTbFactor();
    factor->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 999999999, "BALANCE_CONSTANT_COIN_SCALE": 15,
                                         "BALANCE_CONSTANT_COIN_PRODUCTION": 12, "TOY_MAX_LEVEL": 10})"));
    factor->loadJsonFactor(testkit::json(R"({"TOY_GRADE_WEIGHT": [{"grade": "A", "value": 30}, {"grade": "B", "value": 20}],
        "TOY_COLOR_WEIGHT": [{"color": "RED", "value": 3}, {"color": "GREEN", "value": 2}],
        "TOY_COLLECT_POINT_TOY_LEVEL": [{"grade": "A", "level": 5, "value": 50}]})"));
    factor->loadRequiredCandy(levelTable());
    STR::setLangInfo(testkit::json(R"({"langinfo": [
        {"id": "CANDY_LACK_POPUP", "name": "%d candies short.", "type": "UI"},
        {"id": "TOY_UNLOCK_NEED_POPUP_TITLE", "name": "Locked", "type": "UI"},
        {"id": "TOY_UNLOCK_NEED_POPUP_TEXT", "name": "Unlock it first.", "type": "UI"},
        {"id": "ERROR_OCCURRED", "name": "An error occurred.", "type": "UI"},
        {"id": "SELL_TOY_CONFIRM_TEXT", "name": "Sell the toy for %d coins?", "type": "UI"}]})"));
}

inline void setCandy(int candy) { InventoryMgr::instance()->setCurrency(CURRENCY_CANDY, candy, 0); }
inline int candy() { return InventoryMgr::instance()->getCurrency(CURRENCY_CANDY); }

// Made, given its toy, added to the stage under its tag and opened.
inline ToyBuildingToyPopup* openDetail(engine::Node* stage, ToyBuilding* building, Toy* toy) {
    ToyBuildingToyPopup* popup = ToyBuildingToyPopup::createByCCB();
    if (!popup) return nullptr;
    popup->setObject(building, toy);
    stage->addChild(popup, ZLayer::kPopup, StageTag::kToyBuildingToy);
    popup->open();
    return popup;
}

inline engine::MenuItem* button(engine::Node* popup, const std::string& name) {
    return CommonUtil::getChildByName<engine::MenuItem>(popup, name);
}

}  // namespace toy_detail_test
