/*
 * Loads the pointing arrow from its layout and turns a tap on the spot into one deferred call of
 * action_event_arrow() on the tutorial sequence. onClick() asks whether the sequence exists,
 * queueTouch() raises _touchQueued and schedules the call, and the flag stays up until that call
 * starts. Background taps are only logged.
 */
#include "Tutorial/TutorialGuideArrow.h"

#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Tutorial/TutorialMgr.h"
#include "Tutorial/TutorialSeq.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItemImage.h"

TutorialGuideArrow* TutorialGuideArrow::createByCCB() {
    auto* arrow = LayoutFile::read<TutorialGuideArrow>(kLayoutFile, {{kClassName, TutorialGuideArrowLoader::loader()}});
    if (!arrow) GAME_FAILED_CHECK("Failed to load TutorialGuideArrow");
    return arrow;
}

void TutorialGuideArrow::show() { runTimeline(kOpenTimeline); }

void TutorialGuideArrow::onClick(engine::Ref*) {
    if (TutorialMgr::instance()->getEventSeq<TutorialSeq>(TutorialMgr::TUTORIAL_TUTORIAL)) queueTouch();
    // The queued touch has not run yet, so this test sees the tutorial as it was at the tap; the
    // sound is left out while a RESULT tutorial plays.
    if (!TutorialMgr::isCurFlag("RESULT")) SoundMgr::instance()->playEff(kTapSound, false);
}

void TutorialGuideArrow::queueTouch() {
    // a second tap before the first reached the tutorial would perform the pointed action again
    if (_touchQueued) return;
    _touchQueued = true;
    // The sequence is looked up again when the action runs, because TutorialMgr::clear() may have
    // dropped it since the tap.
    runAction(engine::CallFunc::create([this] {
        _touchQueued = false;
        // the sequence closes this arrow: nothing of it is touched after
        if (auto* sequence = TutorialMgr::instance()->getEventSeq<TutorialSeq>(TutorialMgr::TUTORIAL_TUTORIAL))
            sequence->action_event_arrow();
    }));
}

void TutorialGuideArrow::onBg(engine::Ref*) { engine::log("TutorialGuideArrow onBg do nothing..."); }

bool TutorialGuideArrow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _background)) return true;
    return false;
}

engine::SEL_MenuHandler TutorialGuideArrow::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(
        target, selectorName,
        {{"onClick", menu_selector(TutorialGuideArrow::onClick)}, {"onBg", menu_selector(TutorialGuideArrow::onBg)}});
}

void TutorialGuideArrow::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Opacity runs to 255, so 128 lets about half of what lies behind show through.
    if (_background) _background->setOpacity(kBackgroundOpacity);
}
