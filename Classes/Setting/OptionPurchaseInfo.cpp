/*
 * Shows the player's paid and free gems, coins and candy, each count in a label of its own. The
 * counts are read from InventoryMgr when the popup opens, not when its layout is loaded, and
 * setInfo() is not called again while it stays open. Closing just uses the base popup's close().
 */
#include "Setting/OptionPurchaseInfo.h"

#include "Data/InventoryMgr.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"

OptionPurchaseInfo* OptionPurchaseInfo::createByCCB() {
    return LayoutScreen::read<OptionPurchaseInfo, OptionPurchaseInfoLoader>();
}

bool OptionPurchaseInfo::open() {
    // If the base popup refuses to open, the labels and the timeline are left untouched and the
    // caller gets false.
    if (!UILayerModal::open()) return false;
    setInfo();
    // A missing animation manager only skips the timeline; the popup still counts as open.
    if (getAnimationManager()) runTimeline("ok");
    return true;
}

void OptionPurchaseInfo::onClose(engine::Ref*) { close(); }

void OptionPurchaseInfo::setInfo() {
    const InventoryMgr* inventory = InventoryMgr::instance();
    // Paid and free amounts are shown apart and never summed, so each getter has to stay paired
    // with the label of its own kind.
    CommonUtil::setString(_paidGem, make_string::formatNumber(inventory->getPaidGem()));
    CommonUtil::setString(_freeGem, make_string::formatNumber(inventory->getFreeGem()));
    CommonUtil::setString(_paidCoin, make_string::formatNumber(inventory->getPaidCoin()));
    CommonUtil::setString(_freeCoin, make_string::formatNumber(inventory->getFreeCoin()));
    CommonUtil::setString(_paidCandy, make_string::formatNumber(inventory->getPaidCandy()));
    CommonUtil::setString(_freeCandy, make_string::formatNumber(inventory->getFreeCandy()));
}

bool OptionPurchaseInfo::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_paid_gem_count", _paidGem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_free_gem_count", _freeGem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_paid_coin_count", _paidCoin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_free_coin_count", _freeCoin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_paid_candy_count", _paidCandy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_free_candy_count", _freeCandy)) return true;
    // Names other than the six count labels are left to the base popup.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler OptionPurchaseInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(OptionPurchaseInfo::onClose)}});
}
