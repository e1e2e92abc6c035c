/*
 * Plays the slate's timeline for its state and, on closing, tells the parent game layer what comes
 * next. Touch, background and the delayed callback all end in close(), which hands control to the
 * layer and then has it remove the slate. The state must be set before open(), because it picks
 * the timeline there.
 */
#include "BlockGame/BlockGameClapperBoard.h"

#include "BlockGame/BlockGameLayer.h"
#include "UI/LayoutScreen.h"

BlockGameClapperBoard* BlockGameClapperBoard::createByCCB() {
    return LayoutScreen::read<BlockGameClapperBoard, BlockGameClapperBoardLoader>();
}

bool BlockGameClapperBoard::open() {
    if (!UILayerModal::open()) return false;
    engine::AnimationManager* animation = getAnimationManager();
    // Without an animation manager the slate still counts as open, but no timer will be started,
    // so an end board then waits for a touch.
    if (!animation) return true;
    if (_state == START_BOARD) {
        runTimeline("ready_to_start");
    } else if (_state == END_BOARD) {
        animation->setAnimationCompletedCallback(this, callfunc_selector(BlockGameClapperBoard::callback_complete_anim));
        runTimeline("closed");
    }
    return true;
}

bool BlockGameClapperBoard::close() {
    BlockGameLayer* layer = gameLayer();
    if (!layer) return false;
    // Any state but START_BOARD takes the end path, an unset one included.
    if (_state == START_BOARD) {
        layer->startGameUI();
    } else if (layer->getUseContinue()) {
        layer->createResultUI();
    } else {
        layer->openContinueMsgBox();
    }
    return layer->closeClapperBoard();
}

BlockGameLayer* BlockGameClapperBoard::gameLayer() const { return dynamic_cast<BlockGameLayer*>(getParent()); }

// --- handlers ----------------------------------------------------------------------------------------------------

void BlockGameClapperBoard::callback_complete_anim() {
    scheduleOnce(schedule_selector(BlockGameClapperBoard::onCallback), kEndBoardDelay);
}

void BlockGameClapperBoard::onCallback(float) { close(); }

void BlockGameClapperBoard::onTouch(engine::Ref*) { close(); }

void BlockGameClapperBoard::onBg() { close(); }

// --- layout --------------------------------------------------------------------------------------------------------

engine::SEL_MenuHandler BlockGameClapperBoard::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTouch", menu_selector(BlockGameClapperBoard::onTouch)}});
}

void BlockGameClapperBoard::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
