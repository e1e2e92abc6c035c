/*
 * Plays the opening timeline in a popup and then hands over to the reward screen. The end of the
 * timeline and onBg() both lead to showResultUI(), which closes the popup and opens the reward
 * screen found by its tag on the town stage. That screen must already be a child of the stage, or
 * the popup closes with nothing after it.
 */
#include "Gacha/BlockGachaProgress.h"

#include "Frame/SoundMgr.h"
#include "Gacha/BlockGachaRewardUI.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/layout/AnimationManager.h"

BlockGachaProgress* BlockGachaProgress::createByCCB() {
    return LayoutScreen::read<BlockGachaProgress, BlockGachaProgressLoader>();
}

bool BlockGachaProgress::open() {
    if (!UILayerModal::open()) return false;
    if (engine::AnimationManager* manager = getAnimationManager()) {
        manager->runAnimationsForSequenceNamed(kOpeningTimeline);
        manager->setAnimationCompletedCallback(this, callfunc_selector(BlockGachaProgress::showResultUI));
    }
    return true;
}

bool BlockGachaProgress::close() { return UILayerModal::close(); }

void BlockGachaProgress::showResultUI() {
    // Cleared before closing, so a timeline cut short by onBg() can't call back into this popup.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // Closing destroys this popup: nothing of it is used after.
    close();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    if (auto* reward = dynamic_cast<BlockGachaRewardUI*>(stage->getChildByTag(StageTag::kGachaReward))) reward->open();
}

void BlockGachaProgress::onBg() {
    engine::AnimationManager* manager = getAnimationManager();
    // Skipping works only while a timeline is running.
    if (!manager || !manager->getRunningSequenceName()) return;
    SoundMgr::instance()->stopAllEff();
    showResultUI();
}
