/*
 * Hosts the tutorial and story screens in one slot each and takes every touch that reaches the
 * layer. An open call empties its slot, makes and prepares the screen, starts it and adds it as a
 * child at the slot's z-order; the story and fade slots instead reuse the screen they hold.
 * Closing goes through drop(). The end of a fade comes back through the delegate calls and
 * relayFade(), which passes it to the current sequence one action step later.
 */
#include "Tutorial/TutorialLayer.h"

#include <utility>

#include "Frame/SoundMgr.h"
#include "Tutorial/StoryEventFadeAction.h"
#include "Tutorial/StoryEventUI.h"
#include "Tutorial/TutorialClueFoundUI.h"
#include "Tutorial/TutorialCutscene.h"
#include "Tutorial/TutorialEventUI.h"
#include "Tutorial/TutorialGuideArrow.h"
#include "Tutorial/TutorialMgr.h"
#include "Tutorial/TutorialSeq.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kFingerSound = "ui_guide_finger.mp3";

// The slot's screen leaves the overlay with its actions stopped, and the slot forgets it.
template <class Screen>
void drop(engine::RefPtr<Screen>& slot) {
    if (!slot) return;
    // The slot is emptied before the removal, so code that runs during it already finds the slot
    // null, and the local reference keeps the screen alive until the removal has returned.
    engine::RefPtr<Screen> screen = std::move(slot);
    screen->removeFromParentAndCleanup(true);
}

}  // namespace

bool TutorialLayer::init() {
    if (!LayerTouch::init()) return false;
    // A swallowed touch goes no further once onTouchBegan() claims it, which here is always, so
    // listeners below the overlay do not hear it.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Out of line: the slots hold screens this header only names.
TutorialLayer::TutorialLayer() = default;

TutorialLayer::~TutorialLayer() { engine::log("close TutorialLayer"); }

void TutorialLayer::onExit() {
    engine::log("tutorial layer onExit");
    LayerTouch::onExit();
}

// --- touches -----------------------------------------------------------------------------------------------

bool TutorialLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

bool TutorialLayer::quonTouchBegan(engine::Touch*) { return true; }

bool TutorialLayer::quonTouchMoved(engine::Touch*) { return true; }

bool TutorialLayer::quonTouchEnded(engine::Touch*) { return true; }

bool TutorialLayer::quonTouchCancelled(engine::Touch*) { return true; }

bool TutorialLayer::isSelected(const engine::Vec2&) { return true; }

// --- hosted screens ----------------------------------------------------------------------------------------

void TutorialLayer::openTutorialEventUI(eTutorialEventType type, const sTutorialEventProgress* step) {
    drop(_dialogue);
    _dialogue = TutorialEventUI::createByCCB();
    // A failed load leaves the slot empty, the old dialogue being gone already.
    if (!_dialogue) return;
    _dialogue->setEventData(type, step);
    _dialogue->show();
    addChild(_dialogue.get(), kDialogueZ);
}

void TutorialLayer::closeTutorialEventUI() { drop(_dialogue); }

void TutorialLayer::openTutorialCutscene(eTutorialEventType, const sTutorialEventProgress* step) {
    // Tested before drop(), so a missing record leaves the cut scene shown now in place.
    if (!step) return;
    drop(_cutscene);
    _cutscene = TutorialCutscene::createByCCB(step->ccb_name, step);
    if (!_cutscene) return;
    _cutscene->show();
    addChild(_cutscene.get(), kCutsceneZ);
}

void TutorialLayer::closeTutorialCutscene() { drop(_cutscene); }

void TutorialLayer::showGuideArrow(float x, float y, int mode) {
    drop(_guideArrow);
    _guideArrow = TutorialGuideArrow::createByCCB();
    if (!_guideArrow) return;
    // The casts cut fractions off: 120.7 counts as 120 before the mode is applied.
    _guideArrow->setPosition(TutorialMgr::getResolutionPos(static_cast<int>(x), static_cast<int>(y), mode));
    _guideArrow->show();
    SoundMgr::instance()->playEff(kFingerSound, false);
    addChild(_guideArrow.get(), kGuideArrowZ);
}

void TutorialLayer::closeGuideArrow() { drop(_guideArrow); }

void TutorialLayer::openClueFoundPopup(const sStoryEventProgress* step) {
    drop(_clueFound);
    _clueFound = TutorialClueFoundUI::createByCCB();
    if (!_clueFound) return;
    _clueFound->setEventData(step);
    _clueFound->show();
    addChild(_clueFound.get(), kClueFoundZ);
}

void TutorialLayer::closeClueFoundPopup() { drop(_clueFound); }

void TutorialLayer::openStoryEventUI(const sStoryEventProgress* step) {
    // A story already on show gets its next step through setDialog() rather than show(), and keeps
    // its place among the children.
    if (_story) {
        _story->setEventData(step);
        _story->setDialog();
        return;
    }
    _story = StoryEventUI::createByCCB();
    if (!_story) return;
    _story->setEventData(step);
    _story->show();
    addChild(_story.get(), kStoryZ);
}

void TutorialLayer::closeStoryEventUI(bool) { drop(_story); }

void TutorialLayer::showFadeEffect(eStoryFadeType type) {
    if (!_fade) {
        _fade = StoryEventFadeAction::createByCCB();
        if (!_fade) return;
        // The delegate is set once, at creation, and before startAction(), so the end of the first
        // fade already has a receiver.
        _fade->setDelegate(this);
        addChild(_fade.get(), kFadeZ);
    }
    // The fade layer covers the whole overlay from here until its removal, so the log says when.
    engine::log("tutorial layer fade %s", type == STORY_FADE_IN ? "in" : type == STORY_FADE_OUT ? "out" : "none");
    _fade->startAction(type);
}

void TutorialLayer::removeFadeEffect() {
    if (_fade) engine::log("tutorial layer fade removed");
    drop(_fade);
}

// --- fade ends ---------------------------------------------------------------------------------------------

void TutorialLayer::completedFadeStartEffect() { relayFade(&TutorialSeq::callbackEvent_completeFadeIn); }

void TutorialLayer::completedFadeEndEffect() { relayFade(&TutorialSeq::callbackEvent_completeFadeOut); }

void TutorialLayer::relayFade(void (TutorialSeq::*callback)()) {
    TutorialMgr* manager = TutorialMgr::instance();
    // The sequence is chosen now, at the end of the fade, not when the action runs. The RefPtr
    // copied into the lambda keeps it alive until then, even if TutorialMgr::clear() drops it from
    // the map in between.
    engine::RefPtr<TutorialSeq> sequence(manager->getEventSeq<TutorialSeq>(manager->getCurTutorialType()));
    if (!sequence) return;
    // Waiting for the action step lets the fade layer's delegate call return before the sequence
    // reacts.
    runAction(engine::CallFunc::create([sequence, callback] { (sequence.get()->*callback)(); }));
}
