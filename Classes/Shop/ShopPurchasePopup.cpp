#include "Shop/ShopPurchasePopup.h"

#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Event/DiscountEvent.h"
#include "Event/EventMgr.h"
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
}  // namespace

bool ShopPurchasePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price", _price)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "caution", _caution)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ShopPurchasePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onBuy", menu_selector(ShopPurchasePopup::onBuy)},
                                   {"onClose", menu_selector(ShopPurchasePopup::onClose)}});
}

int ShopPurchasePopup::priceOf(const TbItem& item) {
    const ItemDiscountEvent* discount = EventMgr::instance()->getItemDiscountEvent(item.getId());
    return discount ? discount->getDiscountPrice() : item.getCurrencyValue();
}

int ShopPurchasePopup::getPrice() const { return _item ? priceOf(*_item) : 0; }

void ShopPurchasePopup::setItem(const TbItem* item) {
    _item = item;
    if (!item) return;
    CommonUtil::setString(_name, item->getName());
    CommonUtil::setTexture(_icon, IconUtil::getToyProfileFromResourceCode(item->getResourceCode(), -1));
    CommonUtil::setTexture(_priceIcon, IconUtil::getTypeForCurrenyFromString(item->getCurrencyType(), true, false));
    CommonUtil::setString(_price, make_string::formatNumber(getPrice()));
    CommonUtil::setVisible(_caution, item->getCurrencyTypeId() == kGemCurrencyId);
}

void ShopPurchasePopup::onBuy(engine::Ref*) {
    if (!_item) return;
    // The callback may open or close screens over this one.
    const engine::RefPtr<ShopPurchasePopup> keepAlive(this);
    const auto currency = static_cast<CURRENCY_TYPE>(_item->getCurrencyTypeId());
    const int price = getPrice();
    const int held = InventoryMgr::instance()->getCurrency(currency);
    if (held < price) {
        if (StageTown* stage = StageTown::instance()) stage->openBuyCurrencyUI(currency, price - held);
    } else if (_callback) {
        _callback(_item, _calledObjectId);
    }
    close();
}

void ShopPurchasePopup::onClose(engine::Ref*) { close(); }
