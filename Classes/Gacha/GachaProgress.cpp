/*
 * Plays the opening timeline, then closes itself and opens the reward screen waiting on the stage.
 * The end of the animation and a tap on the background both lead to showResultUI, and the _shown
 * flag lets just the first of them through.
 */
#include "Gacha/GachaProgress.h"

#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Gacha/GachaRewardUI.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/actions/ActionInstant.h"

GachaProgress* GachaProgress::createByCCB() { return LayoutScreen::read<GachaProgress>(); }

bool GachaProgress::open() {
    if (!UILayerModal::open()) return false;
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return true;
    if (manager->getSequenceId(kOpeningTimeline) == engine::Timeline::NO_TIMELINE) {
        // Without its opening the reward screen would never open, and this popup would hold the town.
        GameLog::error("GachaProgress: no timeline \"%s\"; the reward screen opens at once.", kOpeningTimeline);
        // Run as an action, so the popup closes after open has returned and not in the middle of
        // it.
        runAction(engine::CallFunc::create(this, callfunc_selector(GachaProgress::showResultUI)));
        return true;
    }
    manager->runAnimationsForSequenceNamed(kOpeningTimeline);
    manager->setAnimationCompletedCallback(this, callfunc_selector(GachaProgress::showResultUI));
    return true;
}

bool GachaProgress::close() { return UILayerModal::close(); }

void GachaProgress::showResultUI() {
    if (_shown) return;
    _shown = true;
    // Cleared before close, so that the animation manager keeps no callback into a popup that is
    // being destroyed.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // The stage outlives this popup's close, which destroys it.
    StageTown* stage = StageTown::instance();
    close();
    if (!stage) return;
    // The reward screen must already be a child of the stage under this tag; if it is absent or of
    // another class, nothing opens.
    if (auto* reward = dynamic_cast<GachaRewardUI*>(stage->getChildByTag(StageTag::kGachaReward))) reward->open();
}

void GachaProgress::onBg() {
    // A tap skips the animation just while it runs. The sound effects are stopped first, or they
    // would play on over the reward screen.
    if (!isTimelineRunning(kOpeningTimeline)) return;
    SoundMgr::instance()->stopAllEff();
    showResultUI();
}

bool GachaProgress::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void GachaProgress::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
