/*
 * Shows one exchange offer and sends the player's decision on. setExchangeInfo() stores the offer
 * and the screen, then refresh() fills one control per requirement and counts those that are met;
 * that count picks the buttons. Confirming passes the item id to the data manager and closes the
 * popup without waiting for an answer. A tap on a missing block comes back from its control
 * through onBlock(), which closes the popup before the screen moves on.
 */
#include "Exchanger/ToyballExchangerPopup.h"

#include "Data/BlockExchangeInfo.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Exchanger/ToyExchangerUI.h"
#include "Exchanger/ToyballExchangerControl.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

ToyballExchangerPopup* ToyballExchangerPopup::createByCCB() {
    // The layout nests controls of its own class, so their loader is registered for this read
    // along with the popup's.
    return LayoutScreen::read<ToyballExchangerPopup, ToyballExchangerPopupLoader>(
        {{"ToyballExchangerControl", ToyballExchangerControlLoader::loader()}});
}

bool ToyballExchangerPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "item1", _controls[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item2", _controls[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item3", _controls[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_bottom", _lblBottom)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", _lblTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", _nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_cancel", _btnCancel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_exchange", _btnExchange)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_ok", _btnOk)) return true;
    // Names not bound here go to the base class, which binds its own members.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyballExchangerPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onCancel", menu_selector(ToyballExchangerPopup::onCancel)},
                                                         {"onConfirm", menu_selector(ToyballExchangerPopup::onConfirm)},
                                                         {"onOk", menu_selector(ToyballExchangerPopup::onOk)},
                                                         {"onBG", menu_selector(ToyballExchangerPopup::onBG)}});
}

void ToyballExchangerPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The controls need this back pointer to report a jump; without it their accepted message box
    // does nothing. A layout may lack some of them, hence the null check.
    for (ToyballExchangerControl* control : _controls) {
        if (control) control->setParentLayer(this);
    }
}

// --- filling -------------------------------------------------------------------------------------------------

void ToyballExchangerPopup::setExchangeInfo(const BlockExchangeInfo* info, ToyExchangerUI* screen) {
    // Both pointers are kept, not copied: the offer has to stay valid while the popup can still
    // confirm it. They are set before refresh(), which returns at once without an offer.
    _info = info;
    _screen = screen;
    refresh();
}

void ToyballExchangerPopup::refresh() {
    if (!_info) return;
    const auto& needs = _info->requirements;
    // The number of rows is bounded by the controls, so the loop below never indexes past the
    // array.
    const std::size_t count = std::min(needs.size(), _controls.size());
    // The timeline is named after the number of rows: two requirements play "open_2box".
    runTimeline(make_string::format("open_%dbox", static_cast<int>(count)));
    std::size_t met = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A control missing from the layout is not counted as met, so the exchange buttons stay
        // hidden in that case.
        if (_controls[i] && _controls[i]->refresh(needs[i].blockId, needs[i].count)) ++met;
    }
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(_info->itemId);
    // Without a toy for the item, the title, figure and buttons keep the state they had; the
    // requirement rows are already filled.
    if (!toy) return;
    if (_nodeToy) {
        if (Toy* figure = ToyFigure::create(*toy, kShownToyLevel)) _nodeToy->addChild(figure);
    }
    CommonUtil::setString(_lblTitle, toy->getName());
    CommonUtil::setVisible(_icon, false);
    // Every row has to be met: 2 of 3 gives the OK button and the hint, 3 of 3 gives cancel and
    // exchange.
    showButtons(met == count);
}

void ToyballExchangerPopup::showButtons(bool payable) {
    CommonUtil::setVisible(_btnCancel, payable);
    CommonUtil::setVisible(_btnExchange, payable);
    CommonUtil::setVisible(_btnOk, !payable);
    CommonUtil::setString(_lblBottom, STR::getUIText(payable ? "BLOCK_GAME_CENTER_TOYBALL_EXCHANGE_CHECK"
                                                             : "BLOCK_GAME_CENTER_TOYBALL_TEXT_03"));
}

// --- handlers ------------------------------------------------------------------------------------------------

void ToyballExchangerPopup::onBlock(int blockId) {
    // Closing ends this popup, and the jump the screen; both are kept until the jump has been made.
    const engine::RefPtr<ToyballExchangerPopup> keepAlive(this);
    // The screen is copied out of the member and held, so the call after close() does not depend
    // on what closing does to either object.
    const engine::RefPtr<ToyExchangerUI> screen(_screen);
    close();
    if (screen) screen->moveBlockExchagner(blockId);
}

void ToyballExchangerPopup::onCancel(engine::Ref*) { close(); }

void ToyballExchangerPopup::onConfirm(engine::Ref*) {
    ExchangerDataManager* exchanger = ExchangerDataManager::instance();
    // Only the item id is passed on; the manager reports the outcome to the screen, not to this
    // popup, which may therefore close right away.
    if (_info && exchanger) exchanger->reqBlockExchange(_info->itemId);
    close();
}

void ToyballExchangerPopup::onOk(engine::Ref*) { close(); }

// The layout's background selector is bound to this empty handler, so it does not close the popup.
void ToyballExchangerPopup::onBG(engine::Ref*) {}
