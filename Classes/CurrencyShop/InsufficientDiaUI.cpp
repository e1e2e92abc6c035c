/*
 * Asks the player whether to go to the shop when gems are short. The constructor records the popup
 * as the live one, createByCCB() retires the previous one before reading the layout, and the
 * destructor withdraws the record. Yes closes the popup and opens the shop; no just closes it.
 */
#include "CurrencyShop/InsufficientDiaUI.h"

#include "Frame/STR.h"
#include "Town/StageInterface.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

InsufficientDiaUI* InsufficientDiaUI::g_insufficientDiaUI = nullptr;

InsufficientDiaUI::InsufficientDiaUI() { g_insufficientDiaUI = this; }

InsufficientDiaUI::~InsufficientDiaUI() {
    // A later popup may have taken the record before this one is destroyed, and its entry must
    // then stay.
    if (g_insufficientDiaUI == this) g_insufficientDiaUI = nullptr;
}

InsufficientDiaUI* InsufficientDiaUI::createByCCB() {
    if (g_insufficientDiaUI) {
        // A local copy, because closing may destroy the popup and null the static pointer before
        // the next line is done.
        InsufficientDiaUI* old = g_insufficientDiaUI;
        // One never opened is not on the modal stack: it only leaves its parent.
        if (!old->close()) old->removeFromParent();
    }
    return LayoutScreen::read<InsufficientDiaUI, InsufficientDiaUILoader>();
}

void InsufficientDiaUI::onOk(engine::Ref*) {
    // The shop opens only after a successful close, so a press on a popup that cannot close does
    // nothing.
    if (!close()) return;
    if (StageInterface* stage = StageInterface::instance()) stage->openCurrencyShopUI(CURRENCY_NONE);
}

void InsufficientDiaUI::onCancel(engine::Ref*) { close(); }

bool InsufficientDiaUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "text", _text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_yes", _strYes)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_no", _strNo)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler InsufficientDiaUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(InsufficientDiaUI::onOk)},
                                                         {"onCancel", menu_selector(InsufficientDiaUI::onCancel)}});
}

void InsufficientDiaUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_text, STR::getUIText("NOT_ENOUGH_DIA"));
    CommonUtil::setString(_strYes, STR::getUIText("YES"));
    CommonUtil::setString(_strNo, STR::getUIText("NO"));
}
