/*
 * Shows the toy that belongs to an item, with its name and a fixed text. The layout binds the
 * three nodes first; setItem() then looks up the toy and fills them, and the popup's one button
 * closes it.
 */
#include "Exchanger/ExchangerCompletePopup.h"

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

ExchangerCompletePopup* ExchangerCompletePopup::createByCCB() {
    return LayoutScreen::read<ExchangerCompletePopup, ExchangerCompletePopupLoader>();
}

bool ExchangerCompletePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", _nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_desc", _lblDesc)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ExchangerCompletePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBuy", menu_selector(ExchangerCompletePopup::onBuy)}});
}

void ExchangerCompletePopup::setItem(const TbItem* item) {
    // Kept even when no toy is found, so getItem() returns it although nothing was drawn or
    // played.
    _item = item;
    const TbToy* toy = item ? DataMgr::instance()->getTbToyLinkItemId(item->getId()) : nullptr;
    if (!toy) return;
    runTimeline("open");
    CommonUtil::setString(_lblName, toy->getName());
    if (_nodeToy) {
        // The figure is built at the constant level 10, not at one read from the item.
        if (Toy* figure = ToyFigure::create(*toy, kShownToyLevel)) _nodeToy->addChild(figure);
    }
    CommonUtil::setString(_lblDesc, STR::getUIText("BLOCK_GAME_CENTER_TOYBALL_EXCHANGE_COMPLETE"));
}

// Despite its name it buys nothing; it only closes the popup.
void ExchangerCompletePopup::onBuy(engine::Ref*) { close(); }
