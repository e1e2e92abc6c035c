/*
 * Covers a coin shortage with gems and reports the outcome to the maker. setBuyingInfo reads the
 * shortfalls into the text and _needGem; onBuy takes that many gems from the inventory. Every way
 * out passes through close(), which reports false unless tellMaker has already delivered true.
 * Without a coin shortfall _needGem stays 0 and OK merely closes.
 */
#include "CurrencyShop/BuyCurrencyUI.h"

#include <vector>

#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Data/Price.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/MakeObjectInterface.h"
#include "Town/StageInterface.h"
#include "UI/FullScreenCover.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"

namespace {

constexpr std::size_t kMaxShortfalls = 4;

}  // namespace

BuyCurrencyUI* BuyCurrencyUI::createByCCB() {
    BuyCurrencyUI* popup =
        LayoutScreen::read<BuyCurrencyUI, BuyCurrencyUILoader>();
    if (!popup) return nullptr;
    // _bg is bound while the layout is being read, so the stretch has to come after the read.
    FullScreenCover::stretchToDesign(popup->_bg);
    popup->runTimeline("ok_cancel");
    return popup;
}

void BuyCurrencyUI::setBuyingInfo(MakeObjectInterface* maker, ObjectPriceInterface* priceSource) {
    _maker = maker;
    _priceSource = priceSource;
    if (!priceSource) return;
    const std::vector<Price> shortfalls = priceSource->getInsufficientPrices(false);
    // The maker and the price source are already stored, so closing still answers the new maker
    // even when the count is refused.
    if (shortfalls.empty() || shortfalls.size() > kMaxShortfalls) {
        GAME_FAILED_CHECK("Not supported price count.");
        return;
    }
    _needGem = 0;
    for (const Price& shortfall : shortfalls) {
        if (isCurrencyPrice(shortfall, CURRENCY_COIN)) {
            // One gem stands for one missing coin: a shortfall of 120 coins makes _needGem 120.
            _needGem = shortfall.value;
            CommonUtil::setString(_text, make_string::format(STR::getUIText("COIN_LACK_POPUP"), shortfall.value));
        } else if (isCurrencyPrice(shortfall, CURRENCY_GEM)) {
            // Gems are not bought with gems: the text tells the gems missing, and OK pays nothing for them.
            CommonUtil::setString(_text, make_string::format(STR::getUIText("GEM_LACK_POPUP"), shortfall.value));
        }
    }
}

void BuyCurrencyUI::tellMaker(bool paid) {
    MakeObjectInterface* maker = _maker;
    // Cleared before the call, so a maker that closes the popup from inside objectPurchased is not
    // told a second time.
    _maker = nullptr;
    if (maker) maker->objectPurchased(paid);
}

bool BuyCurrencyUI::close() {
    if (!isOpen()) return false;
    // Has no effect after a paid OK, because tellMaker(true) has already cleared the maker.
    tellMaker(false);
    return UILayerModal::close();
}

void BuyCurrencyUI::onBuy(engine::Ref*) {
    if (!isOpen()) return;
    InventoryMgr* inventory = InventoryMgr::instance();
    const int owned = inventory->getCurrency(CURRENCY_GEM);
    // Needing 120 gems and owning 100 ends here: nothing is spent and close() tells the maker
    // false.
    if (_needGem < 1 || owned < _needGem) {
        close();
        return;
    }
    if (inventory->addCurrency(CURRENCY_GEM, -_needGem, 0) != owned - _needGem) {
        GameLog::error("BuyCurrencyUI: the spend of %d gems was refused.", _needGem);
        close();
        return;
    }
    GameLog::info("Current Gem : %d", inventory->getCurrency(CURRENCY_GEM));
    if (StageInterface* stage = StageInterface::instance()) stage->refreshHUD(false);
    // Has to come before close(), which would otherwise report false for a purchase already paid.
    tellMaker(true);
    close();
}

void BuyCurrencyUI::onClose(engine::Ref*) { close(); }

bool BuyCurrencyUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "text", _text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_yes", _strYes)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_no", _strNo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BuyCurrencyUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // The strings are the layout's own selector names and differ from the handlers they reach, so
    // renaming a handler must leave them as they are.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(BuyCurrencyUI::onBuy)},
                                                         {"onCancel", menu_selector(BuyCurrencyUI::onClose)}});
}
