/*
 * Offers a paid continue and passes the player's answer to the game layer. Loading the layout
 * fills in the price and decides whether OK is usable; onOk later charges that stored price and
 * calls continueGame, while onCancel takes close, which starts the result. A paid continue and a
 * close both end with the layer removing the box, so the box must be a child of a BlockGameLayer
 * to act.
 */
#include "BlockGame/BlockGameContinueMsgBox.h"

#include "BlockGame/BlockGameLayer.h"
#include "Data/DataMgr.h"
#include "Data/GameCycleLobbyInfo.h"
#include "Data/InventoryMgr.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"

BlockGameContinueMsgBox* BlockGameContinueMsgBox::createByCCB() {
    return LayoutScreen::read<BlockGameContinueMsgBox, BlockGameContinueMsgBoxLoader>();
}

bool BlockGameContinueMsgBox::open() {
    if (!UILayer::open()) return false;
    runTimeline("gem+noti tx");
    return true;
}

bool BlockGameContinueMsgBox::close() {
    BlockGameLayer* layer = gameLayer();
    if (!layer) return false;
    // The layer removes the box: it stays alive to the end of its own close.
    engine::RefPtr<BlockGameContinueMsgBox> keep(this);
    // The result is prepared before the box goes; its screen is added invisible and appears later
    // through the layer's openResultUI.
    layer->createResultUI();
    return layer->closeContinueMsgBox();
}

BlockGameLayer* BlockGameContinueMsgBox::gameLayer() const { return dynamic_cast<BlockGameLayer*>(getParent()); }

// --- handlers ----------------------------------------------------------------------------------------------------

// The gems go only when the continue can be sent: without the block machine row OK does nothing.
void BlockGameContinueMsgBox::onOk(engine::Ref*) {
    BlockGameLayer* layer = gameLayer();
    if (!layer || !_okEnabled) return;
    InventoryMgr* inventory = InventoryMgr::instance();
    // With a price of 30 and 12 gems the shortfall is 18: the purchase window is asked for 18 and
    // the box stays, so OK can be pressed again. With 30 gems or more it is zero or negative and
    // the continue goes ahead.
    const int shortfall = _price - inventory->getCurrency(CURRENCY_GEM);
    StageTown* stage = StageTown::instance();
    if (shortfall > 0) {
        if (stage) stage->openBuyCurrencyUI(CURRENCY_GEM, shortfall);
        return;
    }
    // At a price of 0 no currency change is booked, yet play still goes on.
    if (_price > 0) inventory->addCurrency(CURRENCY_GEM, -_price, 0);
    if (stage) stage->refreshHUD(false);
    // This comes last because continueGame removes the box from the layer.
    layer->continueGame();
}

void BlockGameContinueMsgBox::onCancel(engine::Ref*) { close(); }

// --- layout --------------------------------------------------------------------------------------------------------

bool BlockGameContinueMsgBox::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_bonus", _lblBonus)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", _lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_ok", _okBtn)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockGameContinueMsgBox::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(BlockGameContinueMsgBox::onOk)},
                                                         {"onCancel", menu_selector(BlockGameContinueMsgBox::onCancel)}});
}

void BlockGameContinueMsgBox::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    const GameCycleLobbyInfo* machine = DataMgr::instance()->getGameCycleLobbyInfoByType(GameCycleLobbyInfo::GC_BLOCK_MACHINE);
    _okEnabled = machine != nullptr;
    CommonUtil::setEnableButton(_okBtn, _okEnabled);
    if (!machine) return;
    CommonUtil::setString(_lblBonus,
                          make_string::format(STR::getUIText("BLOCK_GAME_CENTER_CRANE_CONTINUE_TEXT_02"), machine->gameRetryBonus));
    // The price is kept so that the label and the later charge in onOk use the same number.
    _price = machine->gameRetryCost;
    CommonUtil::setString(_lblPrice, make_string::formatNumber(_price));
}
