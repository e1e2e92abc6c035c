#include "Shop/ShopUI.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Event/EventMgr.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"

namespace {

// A bought object costs its first level.
constexpr int kBoughtLevel = 1;

}  // namespace

void ShopUI::setScrollCellPosition(SHOP_TYPE tab, int id) {
    _shopType = tab;
    _firstCellId = id;
}

void ShopUI::showToyballPurchasePopup(const TbItem* item) {
    if (!item) return;
    const ItemDiscountEvent* discount = EventMgr::instance()->getItemDiscountEvent(item->getId());
    const int price = discount ? discount->getDiscountPrice() : item->getCurrencyValue();
    const CURRENCY_TYPE currency = CommonUtil::replaceStrCurrencyType(item->getCurrencyType());
    const int held = InventoryMgr::instance()->getCurrency(currency);
    if (held < price) {
        if (StageTown* stage = StageTown::instance()) stage->openBuyCurrencyUI(currency, price - held);
    }
}

void ShopUI::placeObject(int objectId) {
    placeObject(objectId, CommonUtil::getDesignCenter());
}

void ShopUI::placeObject(int objectId, const engine::Vec2& screenPoint) {
    handOver(objectId, [&screenPoint](StageTown* stage, TbObject* object, engine::CallFunc* action) {
        return stage->addMapObject(true, object, screenPoint, action, kBoughtLevel, true);
    });
}

void ShopUI::placeObjectByTilePos(int objectId, const engine::Vec2& tile) {
    handOver(objectId, [&tile](StageTown* stage, TbObject* object, engine::CallFunc* action) {
        return stage->addMapObjectByTilePos(object, tile, action, kBoughtLevel, true);
    });
}

void ShopUI::handOver(int objectId, const Placement& place) {
    close();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    TbObject* object = DataMgr::instance()->getTbObject(objectId);
    stage->takePlacedObject(place(stage, object, StageTown::placementActionFor(object)), true);
}
