/*
 * Runs the notice from opening through to its close step. What open() takes, the stage's touches
 * and the music, is given back only in onClose(). close() merely starts the ending: it arms two
 * triggers for onClose(), the end of the timeline and a delayed action, and whichever fires first
 * does the work.
 */
#include "LevelUp/LevelUpNotice.h"

#include <string>

#include "Data/InventoryMgr.h"
#include "Frame/SoundMgr.h"
#include "LevelUp/LevelUpRewardPopup.h"
#include "LevelUp/LevelUpUnlockPopup.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"

LevelUpNotice* LevelUpNotice::createByCCB() { return LayoutScreen::read<LevelUpNotice, LevelUpNoticeLoader>(); }

// --- open and close ------------------------------------------------------------------------------------------

bool LevelUpNotice::open() {
    // The base opens first, so a failure leaves before any touch is locked or music paused and
    // nothing has to be undone.
    if (!UILayerModal::open()) return false;
    refresh();
    runTimeline("open");
    if (StageTown* stage = StageTown::instance()) stage->lockAllTouch();
    SoundMgr* sound = SoundMgr::instance();
    sound->pauseBgm();
    sound->playEff(kJingle, false);
    return true;
}

bool LevelUpNotice::close() {
    if (_closing) return false;
    if (engine::AnimationManager* manager = getAnimationManager()) {
        runTimeline("close");
        manager->setAnimationCompletedCallback(this, callfunc_selector(LevelUpNotice::onClose));
    }
    // Covers a notice without an animation manager, or a timeline that never reports its end: the
    // touches would otherwise stay locked.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kCloseStepBound), engine::CallFunc::create([this] { onClose(); })}));
    _closing = true;
    return true;
}

void LevelUpNotice::onClose() {
    // Its timeline's end or its own action may call this: the notice stays until the step is done.
    engine::RefPtr<LevelUpNotice> keep(this);
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // The later trigger must stop here, or touches and music would be released twice.
    if (!UILayerModal::close()) return;
    StageTown* stage = StageTown::instance();
    if (stage) stage->unlockAllTouch();
    SoundMgr::instance()->resumeBgm();
    // Each call is true only if its popup opened, so at most one follows, and the stage's step
    // runs here only when neither did.
    if (LevelUpUnlockPopup::createPopup()) return;
    if (LevelUpRewardPopup::createPopup()) return;
    if (stage) stage->onCloseLevelUpUI();
}

void LevelUpNotice::refresh() {
    CommonUtil::setString(_level, std::to_string(InventoryMgr::instance()->getLevel()));
}

void LevelUpNotice::onBg() {
    if (_closing) return;
    // Drops a callback left from before; it has to precede close(), which sets its own.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    close();
}

// --- layout ----------------------------------------------------------------------------------------------------

bool LevelUpNotice::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "level", _level)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}
