/*
 * Plays the opening timeline of a draw and hands over to the reward screen, which it finds on the
 * stage by tag. The timeline's completion callback, a tap and the fallback action all lead to
 * showResultUI, where the _shown flag lets one of them through.
 */
#include "Gacha/GachaResultScreens.h"

#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/Timeline.h"

bool GachaProgressScreen::open() {
    if (!UILayerModal::open()) return false;
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return true;
    if (manager->getSequenceId(_openingTimeline) == engine::Timeline::NO_TIMELINE) {
        // Without its opening the reward screen would never open, and this popup would hold the town.
        GameLog::error("%s: no timeline \"%s\"; the reward screen opens at once.", getClassName().c_str(),
                       _openingTimeline);
        runAction(engine::CallFunc::create(this, callfunc_selector(GachaProgressScreen::showResultUI)));
        return true;
    }
    manager->runAnimationsForSequenceNamed(_openingTimeline);
    manager->setAnimationCompletedCallback(this, callfunc_selector(GachaProgressScreen::showResultUI));
    return true;
}

void GachaProgressScreen::showResultUI() {
    if (_shown) return;
    _shown = true;
    // Dropped before close() so that the timeline's end cannot call back into a popup that is
    // going away.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // The stage outlives this popup's close, which destroys it.
    StageTown* stage = StageTown::instance();
    close();
    if (!stage) return;
    // A missing child, or one of another type under this tag, casts to null, and no reward screen
    // opens.
    if (auto* reward = dynamic_cast<GachaRewardScreen*>(stage->getChildByTag(StageTag::kGachaReward))) reward->open();
}

void GachaProgressScreen::onBg() {
    if (!isTimelineRunning(_openingTimeline)) return;
    SoundMgr::instance()->stopAllEff();
    showResultUI();
}
