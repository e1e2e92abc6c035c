/*
 * Plays one cutscene step from a layout file and reports to TutorialMgr when it is over.
 * createByCCB loads the layout and hands the step to setTutEvtProgress, which chooses the ending
 * and starts the timeline, the text and the countdown. Time, a tap, the end of the animation, the
 * OK button or auto-play all lead to queueHide, whose action runs hide, and hide removes the scene
 * and advances the sequence. The auto-play switch and its countdown are static members of
 * TutorialMgr and so are shared by successive scenes. While a scene is entered, the town's HUD
 * menus are off.
 */
#include "Tutorial/TutorialCutscene.h"

#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/JellButton.h"
#include "UI/LabelTalk.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/GameReset.h"
#include "Util/SequenceUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

bool TutorialMgr::g_autoRun = false;
float TutorialMgr::g_autoWait = TutorialMgr::kAutoWaitSeconds;

namespace {

// The auto-play switch and its countdown live for the process; the game reset starts them again.
void resetAutoPlay() {
    TutorialMgr::g_autoRun = false;
    TutorialMgr::g_autoWait = TutorialMgr::kAutoWaitSeconds;
}

// Every change also registers the reset, so a switch set in one game does not outlive the game
// reset.
void setAutoRun(bool autoRun) {
    TutorialMgr::g_autoRun = autoRun;
    GameReset::atReset(&resetAutoPlay);
}

}  // namespace

// Gives null when the layout fails to load. With a null step the scene is still returned, but it
// has no ending rule, text or timeline set up.
TutorialCutscene* TutorialCutscene::createByCCB(const std::string& file, const sTutorialEventProgress* step) {
    auto* scene = LayoutFile::read<TutorialCutscene>(file.c_str(), {kClassName, TutorialCutsceneLoader::loader()},
                                                     {{"LabelTalk", LabelTalkLoader::loader()}});
    if (!scene) {
        GAME_FAILED_CHECK("Failed to load tutorial cutscene.");
        return nullptr;
    }
    scene->setTutEvtProgress(step);
    return scene;
}

// --- arming ----------------------------------------------------------------------------------------------------------

void TutorialCutscene::setTutEvtProgress(const sTutorialEventProgress* step) {
    if (!step) {
        GAME_FAILED_CHECK("tutEvtProgress is NULL.");
        return;
    }
    m_tutEvtProgress = step;
    // The rule must be set before the timeline starts, because animateSequence registers its
    // completion callback only when _endByAnimation is already true.
    armEndRule();
    // Per-frame updates are needed only for a countdown or for auto-play. onAutoBtn schedules them
    // later if the player switches auto-play on during the scene.
    if (_remainingTime > 0.f || TutorialMgr::g_autoRun) scheduleUpdate();
    if (!step->animation_name.empty()) animateSequence(step->animation_name);
    if (_comment) {
        _comment->setString(STR::getTutorialText(step->comment));
        if (step->custom_flag != 0) _comment->showAll();
    }
    // Touch stays off during the opening, so a tap meant for the previous screen does not end this
    // one.
    _touchEnabled = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(openingDelay()),
                                       engine::CallFunc::create([this] { enableTouch(); }), nullptr));
}

// A word that matches none of the three rules sets no flag, which leaves the OK button and
// auto-play as the ways to end the scene.
void TutorialCutscene::armEndRule() {
    const std::string& rule = m_tutEvtProgress->target_type;
    if (rule == kEndByTime) {
        _endByTime = true;
        _remainingTime = m_tutEvtProgress->custom_valf;
    } else if (rule == kEndByTouch) {
        _endByTouch = true;
        // For a touch ending the time is a minimum and not a limit: onBg ignores closing taps
        // until it has run out.
        _remainingTime = m_tutEvtProgress->custom_valf;
    } else if (rule == kEndByAnimation) {
        _endByAnimation = true;
    }
}

// The result is the shorter of the timeline's length and kOpeningDelay. A long animation therefore
// does not block touch to its end, and a missing timeline gives the full kOpeningDelay.
float TutorialCutscene::openingDelay() const {
    engine::AnimationManager* manager = getAnimationManager();
    const char* timeline = m_tutEvtProgress->animation_name.c_str();
    if (!manager || !SequenceUtil::existSequence(manager->getSequences(), timeline)) return kOpeningDelay;
    const float length = SequenceUtil::getSequenceDuration(manager->getSequences(), timeline);
    return length < kOpeningDelay ? length : kOpeningDelay;
}

void TutorialCutscene::show() { setVisible(true); }

// --- endings ---------------------------------------------------------------------------------------------------------

void TutorialCutscene::update(float dt) {
    if (!m_tutEvtProgress) return;
    _remainingTime -= dt;
    if (_endByTime) {
        if (_remainingTime <= 0.f) queueHide();
        // A timed scene leaves here, so auto-play cannot cut it short.
        return;
    }
    updateAutoPlay(dt);
}

// The countdown runs only while the whole text is showing, so the time spent typing it out does
// not count. It starts again at kAutoWaitSeconds after it has ended a scene, ready for the next
// one.
void TutorialCutscene::updateAutoPlay(float dt) {
    if (!TutorialMgr::g_autoRun || !_comment || !_comment->isShowingAll()) return;
    TutorialMgr::g_autoWait -= dt;
    if (TutorialMgr::g_autoWait >= 0.f) return;
    queueHide();
    TutorialMgr::g_autoWait = TutorialMgr::kAutoWaitSeconds;
}

void TutorialCutscene::animateSequence(const std::string& timeline) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    manager->runAnimationsForSequenceNamed(timeline);
    if (_endByAnimation) manager->setAnimationCompletedCallback(this, callfunc_selector(TutorialCutscene::animateDone));
}

// Called by the animation manager, so the scene is not taken apart here; queueHide leaves that to
// an action.
void TutorialCutscene::animateDone() {
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    queueHide();
}

// Several endings can fall together, such as a tap in the frame in which the time runs out. The
// flag lets only the first one through, so the sequence advances once.
void TutorialCutscene::queueHide() {
    if (_hideQueued) return;
    _hideQueued = true;
    runAction(engine::CallFunc::create([this] { hide(); }));
}

void TutorialCutscene::hide() {
    _hideQueued = true;
    // Removing the scene from its parent can release the last reference to it. This one keeps the
    // object alive until the function returns.
    engine::RefPtr<TutorialCutscene> keep(this);
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    stopAllActions();
    unscheduleAllCallbacks();
    removeAllChildren();
    // The scene goes before the sequence advances, because onExit switches the HUD menus back on.
    // In the opposite order it would undo what the next cutscene's onEnter had just switched off.
    removeFromParent();
    // the sequence may show its next step's screen in this call
    TutorialMgr::instance()->actionEventClick();
}

// --- buttons ---------------------------------------------------------------------------------------------------------

void TutorialCutscene::onOk(engine::Ref*) { queueHide(); }

void TutorialCutscene::onBg(engine::Ref*) {
    if (_comment && !_comment->isShowingAll()) {
        _comment->showAll();
        return;
    }
    if (_touchEnabled && m_tutEvtProgress && m_tutEvtProgress->eventType == TUTORIAL_EVENT_CUTSCENE && _endByTouch &&
        _remainingTime <= 0.f)
        queueHide();
}

void TutorialCutscene::onAutoBtn(engine::Ref*) {
    setAutoRun(!TutorialMgr::g_autoRun);
    // Saved at once, because onNodeLoaded of the next cutscene reads the choice back from the
    // file.
    FileMgr::saveTutorialAutoRunOption(TutorialMgr::g_autoRun);
    if (TutorialMgr::g_autoRun) scheduleUpdate();
    refreshAutoBtn();
}

void TutorialCutscene::refreshAutoBtn() {
    if (!_autoButton) return;
    engine::Node* face = _autoButton->getNormalImage();
    engine::Rect box = face ? face->getBoundingBox() : engine::Rect();
    // The box supplies only the size of the current face. Its origin is set to zero so that the
    // frame is cut from the corner of the new picture and not from the button's position.
    box.origin = engine::Vec2::ZERO;
    if (engine::SpriteFrame* frame =
            engine::SpriteFrame::create(TutorialMgr::g_autoRun ? kAutoOnPicture : kAutoOffPicture, box))
        _autoButton->setNormalSpriteFrame(frame);
}

// --- sound -----------------------------------------------------------------------------------------------------------

void TutorialCutscene::playSound(const std::string& file) {
    stopSound();
    _soundId = SoundMgr::instance()->playEff(file.c_str(), false);
}

void TutorialCutscene::stopSound() {
    if (_soundId == 0) return;
    SoundMgr::instance()->stopEff(_soundId);
    _soundId = 0;
}

std::string TutorialCutscene::getCcbName() const {
    if (!m_tutEvtProgress) {
        GAME_FAILED_CHECK("m_tutEvtProgress fault in TutorialCutscene.");
        return std::string();
    }
    return m_tutEvtProgress->ccb_name;
}

// --- members by name -------------------------------------------------------------------------------------------------

engine::Node* TutorialCutscene::member(const std::string& name) { return _members[name].get(); }

void TutorialCutscene::setText(const std::string& memberName, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(member(memberName))) {
        label->setString(text);
        return;
    }
    GameLog::error("Ccb member not found in TutorialCutscene::setText.");
}

void TutorialCutscene::setLanginfoText(const std::string& memberName, const std::string& textKey) {
    if (auto* label = dynamic_cast<engine::Label*>(member(memberName))) {
        label->setString(STR::get(textKey.c_str()));
        return;
    }
    GameLog::error("Ccb member not found in TutorialCutscene::setText.");
}

// Plays the timeline on the animation manager of the member's own layout, not on that of the
// scene.
void TutorialCutscene::setSequence(const std::string& memberName, const std::string& timeline) {
    engine::Node* node = member(memberName);
    if (!node) {
        GameLog::error("Ccb member not found in TutorialCutscene::setVisible.");
        return;
    }
    if (engine::AnimationManager* manager = LayoutFile::animationManagerOf(node))
        manager->runAnimationsForSequenceNamed(timeline);
}

void TutorialCutscene::insertCcbMember(const std::string& memberName, const std::string& file) {
    engine::Node* parent = member(memberName);
    if (!parent) {
        GameLog::error("Ccb member not found in TutorialCutscene::insertCcbMember.");
        return;
    }
    auto* child = LayoutFile::read<engine::Layer>(file.c_str(), {{"OrderCharacterUI", engine::LayerLoader::create()}});
    if (!child) {
        GameLog::error("Failed to load tutorial cutscene's child ccb '%s'.", file.c_str());
        return;
    }
    child->setVisible(true);
    parent->addChild(child);
    // The inserted layout is registered under its file name, so later calls can address it like a
    // member. Inserting the same file again makes the name point to the newer one.
    _members[file].reset(child);
}

// --- engine ----------------------------------------------------------------------------------------------------------

void TutorialCutscene::onEnter() {
    LayerTouch::onEnter();
    setHudMenusEnabled(false);
}

void TutorialCutscene::onExit() {
    // The sound is stopped here and not in hide, so it also ends when the scene is removed in some
    // other way.
    stopSound();
    setHudMenusEnabled(true);
    LayerTouch::onExit();
    // a cut scene's large pictures do not stay after it
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void TutorialCutscene::setHudMenusEnabled(bool enabled) {
    if (StageTown* stage = StageTown::instance()) stage->setEnableMenu(StageTown::HUD_BOTH, enabled);
}

// --- layout ----------------------------------------------------------------------------------------------------------

bool TutorialCutscene::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Each named node is recorded, including those without a field of their own, so that setText
    // and the other calls can find it by name. When a name occurs twice, emplace keeps the first
    // node.
    if (memberName) _members.emplace(memberName, engine::WeakNodePtr(node));
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _background)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "comment", _comment)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_ok", _okButton)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_btn", _okLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "auto_btn", _autoButton)) return true;
    return false;
}

engine::SEL_MenuHandler TutorialCutscene::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onOk", menu_selector(TutorialCutscene::onOk)},
                                   {"onBg", menu_selector(TutorialCutscene::onBg)},
                                   {"on_auto_btn", menu_selector(TutorialCutscene::onAutoBtn)}});
}

void TutorialCutscene::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    TutorialMgr::setBackgroundScale(_background);
    CommonUtil::setString(_okLabel, STR::get("OK"));
    // This runs while the layout is being read, before setTutEvtProgress, so the stored choice is
    // already in place when that decides whether to schedule updates.
    setAutoRun(FileMgr::loadTutorialAutoRunOption());
    refreshAutoBtn();
}
