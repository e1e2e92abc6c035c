/*
 * Shows a fixed help text in a modal popup. The layout reader binds the two labels by name,
 * onNodeLoaded fills them with localized text, and open plays the timeline; onOk just closes.
 */
#include "Exchanger/BlockExchangerInfoPopup.h"

#include "Frame/STR.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

BlockExchangerInfoPopup* BlockExchangerInfoPopup::createByCCB() {
    return LayoutScreen::read<BlockExchangerInfoPopup, BlockExchangerInfoPopupLoader>();
}

bool BlockExchangerInfoPopup::open() {
    // The timeline plays only once the modal base has opened.
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    return true;
}

void BlockExchangerInfoPopup::onOk(engine::Ref*) { close(); }

bool BlockExchangerInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "title", _title)) return true;
    // Names other than the two labels are left to the modal base.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// Needs both labels bound already. The texts depend on no outside data, so no setup call is needed
// before opening.
void BlockExchangerInfoPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_lblName, STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_TEXT_03"));
    CommonUtil::setString(_title, STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_TEXT_02"));
}

engine::SEL_MenuHandler BlockExchangerInfoPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(BlockExchangerInfoPopup::onOk)}});
}
