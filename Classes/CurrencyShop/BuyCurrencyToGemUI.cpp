/*
 * Buys a gacha draw with gems in two stages. setCurrencyInfo turns the shortage into a gem price
 * kept in _price and fills the labels and icons from it. onOk then measures that price against the
 * gems owned at the tap: too few lead to the gem shortage box, enough lead to payAndDraw. There
 * the gems leave the inventory first and the draw request follows, so setCurrencyInfo has to run
 * before the popup is offered to the player.
 */
#include "CurrencyShop/BuyCurrencyToGemUI.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Gacha/GachaDraw.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/ProductType.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

BuyCurrencyToGemUI* BuyCurrencyToGemUI::createByCCB() {
    return LayoutScreen::read<BuyCurrencyToGemUI, BuyCurrencyToGemUILoader>();
}

void BuyCurrencyToGemUI::setCurrencyInfo(CURRENCY_TYPE currency, int missing, int gachaId) {
    if (gachaId >= 1) _gachaId = gachaId;
    const int64_t gems = DataMgr::instance()->getCurrnecyExchangePerGem(currency, missing);
    _price.type = PRODUCT_CURRENCY;
    _price.typeId = CURRENCY_GEM;
    // Capped before narrowing: a price of 3,000,000,000 becomes 2,147,483,647 instead of wrapping
    // to a negative number, which payAndDraw would turn away as no price at all.
    _price.value = static_cast<int32_t>(std::min<int64_t>(gems, std::numeric_limits<int32_t>::max()));
    CommonUtil::setTexture(_icon, IconUtil::getTypeForCurreny(currency, false, false));
    CommonUtil::setTexture(_priceImg, IconUtil::getTypeForCurreny(CURRENCY_GEM, true, false));
    CommonUtil::setString(_priceLabel, make_string::formatNumber(_price.value));
    // The price and both icons are already set here, so a popup for another currency can still be
    // paid; only its texts and item count stay as the layout made them.
    if (currency != CURRENCY_BLOCK_GOLD_TICKET) {
        GAME_FAILED_CHECK("Add to Currency Type");
        return;
    }
    CommonUtil::setString(_okMsg, STR::getUIText("GACHA_START"));
    CommonUtil::setString(_desc, STR::getUIText("GOLDENKEY_LACK"));
    CommonUtil::setVisible(_itemCount, false);
}

bool BuyCurrencyToGemUI::open() { return UILayer::open(); }

bool BuyCurrencyToGemUI::close() {
    if (!UILayer::close()) return false;
    // A closed popup is never reopened: it goes, not to pile up over the stage.
    removeFromParent();
    // Nothing but the return follows the removal: the parent may have held the last reference, so
    // code added here must not touch a member.
    return true;
}

bool BuyCurrencyToGemUI::payAndDraw() {
    if (_price.value < 1) {
        // No exchange rate for the currency: the draw is not given away for nothing.
        GameLog::error("BuyCurrencyToGemUI: no gem price for gacha %d; nothing is drawn.", _gachaId);
        return false;
    }
    // Checked before any gem is taken, so a tap during a pending draw costs nothing.
    if (_gachaId >= 1 && GachaDraw::isPending()) {
        GameLog::info("BuyCurrencyToGemUI: a draw is still awaited; no second one is bought.");
        return false;
    }
    InventoryMgr* inventory = InventoryMgr::instance();
    const int owned = inventory->getCurrency(CURRENCY_GEM);
    // The balance that comes back proves the spend: with 50 gems owned and a price of 30 it must
    // be 20, and any other result counts as refused.
    if (inventory->addCurrency(CURRENCY_GEM, -_price.value, 0) != owned - _price.value) {
        GameLog::error("BuyCurrencyToGemUI: the spend of %d gems was refused; nothing is drawn.", _price.value);
        return false;
    }
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(false);
    if (_gachaId >= 1) Comm::instance()->gachaPickCost({_gachaId});
    return true;
}

void BuyCurrencyToGemUI::onOk(engine::Ref*) {
    if (!isOpen()) return;
    // Widened to 64 bits before subtracting. A price of 30 with 12 gems gives 18 missing and opens
    // the shortage box; with 45 gems it gives -15 and pays.
    const int64_t missing = int64_t{_price.value} - InventoryMgr::instance()->getCurrency(CURRENCY_GEM);
    if (missing >= 1) {
        if (StageTown* stage = StageTown::instance()) stage->openBuyCurrencyUI(CURRENCY_GEM, static_cast<int>(missing));
    } else {
        // The result is not used: the popup closes whether or not the draw was paid.
        payAndDraw();
    }
    close();
}

void BuyCurrencyToGemUI::onClose(engine::Ref*) { close(); }

bool BuyCurrencyToGemUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ok_msg", _okMsg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_img", _priceImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price", _priceLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_count", _itemCount)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BuyCurrencyToGemUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(BuyCurrencyToGemUI::onOk)},
                                                         {"onClose", menu_selector(BuyCurrencyToGemUI::onClose)}});
}
