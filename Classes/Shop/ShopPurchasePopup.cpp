/*
 * Fills a purchase confirmation for one toy ball and decides what its buy button leads to. setItem
 * keeps the record and draws it, and onBuy later works from that same record. The price is never
 * stored: display and purchase both go through getPrice, so a discount that starts or ends while
 * the popup is open changes the sum compared with the player's balance.
 */
#include "Shop/ShopPurchasePopup.h"

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Event/DiscountEvent.h"
#include "Event/EventMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {
constexpr int kGemCurrencyId = 1;
constexpr int kNameLines = 2;
}  // namespace

bool ShopPurchasePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", _nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_priceIcon", _spPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", _lblPrice)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ShopPurchasePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onBuy", menu_selector(ShopPurchasePopup::onBuy)},
                                   {"onCancel", menu_selector(ShopPurchasePopup::onClose)}});
}

int ShopPurchasePopup::priceOf(const TbItem& item) {
    // The event is looked up on every call, so two calls for the same item can give different
    // prices.
    const ItemDiscountEvent* discount = EventMgr::instance()->getItemDiscountEvent(item.getId());
    return discount ? discount->getDiscountPrice() : item.getCurrencyValue();
}

int ShopPurchasePopup::getPrice() const { return _item ? priceOf(*_item) : 0; }

void ShopPurchasePopup::setItem(const TbItem* item) {
    _item = item;
    const TbToy* toy = item ? DataMgr::instance()->getTbToyLinkItemId(item->getId()) : nullptr;
    // _item is already set here, so an item without a linked toy is still the one onBuy works on;
    // only the drawing is skipped.
    if (!toy) return;
    runTimeline("basic_toy_ball");
    CommonUtil::setString(_lblName, toy->getName(), true, 0.f, kNameLines);
    if (_nodeToy) {
        // The popup shown again for another ball shows that ball's toy only.
        _nodeToy->removeChildByTag(kToyTag, true);
        if (Toy* figure = ToyFigure::create(*toy, kShownToyLevel)) _nodeToy->addChild(figure, 0, kToyTag);
    }
    CommonUtil::setTexture(_spPriceIcon, IconUtil::getTypeForCurrenyFromString(item->getCurrencyType(), true, false));
    CommonUtil::setString(_lblPrice, make_string::formatNumber(getPrice()));
    CommonUtil::setVisibleByName(this, "node_caution", item->getCurrencyTypeId() == kGemCurrencyId);
}

void ShopPurchasePopup::onBuy(engine::Ref*) {
    if (!_item) return;
    StageTown* stage = StageTown::instance();
    // The callback may open or close screens over this one.
    const engine::RefPtr<ShopPurchasePopup> keepAlive(this);
    const auto currency = static_cast<CURRENCY_TYPE>(_item->getCurrencyTypeId());
    // A price of 120 against a balance of 100 leaves a shortfall of 20, which is the amount
    // offered; a balance of exactly 120 gives 0 and goes on to the purchase.
    const int shortfall = getPrice() - InventoryMgr::instance()->getCurrency(currency);
    if (shortfall > 0) {
        if (stage) stage->openBuyCurrencyUI(currency, shortfall);
        close();
        return;
    }
    // Without a town stage nothing is bought and the popup stays open.
    if (!stage) return;
    // The callback runs before close, so it still sees this popup open; keepAlive makes the close
    // call after it valid.
    if (_callback) _callback(_item, _calledMapObject);
    close();
}

void ShopPurchasePopup::onClose(engine::Ref*) { close(); }
