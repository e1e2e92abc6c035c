/*
 * Lets the player leave or resume a running game. The layout's two buttons reach onOk and onCancel
 * by selector name, and both act through the parent layer; cancelling goes through close, which
 * leaves the removal and the resuming to that layer.
 */
#include "BlockGame/BlockGameConfirmMsgBox.h"

#include "BlockGame/BlockGameLayer.h"
#include "UI/LayoutScreen.h"

BlockGameConfirmMsgBox* BlockGameConfirmMsgBox::createByCCB() {
    return LayoutScreen::read<BlockGameConfirmMsgBox, BlockGameConfirmMsgBoxLoader>();
}

bool BlockGameConfirmMsgBox::open() {
    if (!UILayer::open()) return false;
    runTimeline("open");
    return true;
}

bool BlockGameConfirmMsgBox::close() {
    BlockGameLayer* layer = gameLayer();
    return layer && layer->closeConfirmMsgBox();
}

BlockGameLayer* BlockGameConfirmMsgBox::gameLayer() const { return dynamic_cast<BlockGameLayer*>(getParent()); }

// The game is abandoned: nothing goes to the server.
void BlockGameConfirmMsgBox::onOk(engine::Ref*) {
    // backToLobby removes this box along with the other game screens, so nothing that uses the box
    // may follow the call.
    if (BlockGameLayer* layer = gameLayer()) layer->backToLobby();
}

void BlockGameConfirmMsgBox::onCancel(engine::Ref*) { close(); }

engine::SEL_MenuHandler BlockGameConfirmMsgBox::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(BlockGameConfirmMsgBox::onOk)},
                                                         {"onCancel", menu_selector(BlockGameConfirmMsgBox::onCancel)}});
}
