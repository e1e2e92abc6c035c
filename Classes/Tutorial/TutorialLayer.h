#pragma once
// The tutorial overlay on the stage: it hosts every tutorial and story screen (dialogue, cut scene, guide
// arrow, clue popup, story dialogue, fade) and the scripted steps. The stage puts the screen-lock curtain
// under it; the overlay itself claims every touch that reaches it, so the player acts only through the
// screens it hosts. Each slot holds at most one screen, held by the overlay while shown.
#include "Tutorial/StoryEventFadeDelegate.h"
#include "Tutorial/StoryEventProgress.h"
#include "Tutorial/TutorialEventProgress.h"
#include "UI/LayerTouch.h"
#include "engine/base/RefPtr.h"

class StoryEventFadeAction;
class StoryEventUI;
class TutorialClueFoundUI;
class TutorialCutscene;
class TutorialEventUI;
class TutorialGuideArrow;
class TutorialSeq;

class TutorialLayer : public LayerTouch, public StoryEventFadeDelegate {
public:
    // Local z-orders of the slots.
    static constexpr int kGuideArrowZ = 256;
    static constexpr int kDialogueZ = 257;
    static constexpr int kCutsceneZ = 257;
    static constexpr int kClueFoundZ = 258;
    static constexpr int kStoryZ = 259;
    static constexpr int kFadeZ = 260;

    ENGINE_CREATE_FUNC(TutorialLayer)
    bool init() override;
    ~TutorialLayer() override;
    void onExit() override;

    // --- touches: every one is taken and nothing is done with it -------------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    void onTouchLost() override {}
    bool isSelected(const engine::Vec2& location) override;

    // --- hosted screens: an open replaces the screen of its slot, a close of an empty slot does nothing ----
    // The records are not owned: they belong to the running sequence's definitions.
    void openTutorialEventUI(eTutorialEventType type, const sTutorialEventProgress* step);
    void closeTutorialEventUI();
    // Nothing for a missing record.
    void openTutorialCutscene(eTutorialEventType type, const sTutorialEventProgress* step);
    void closeTutorialCutscene();
    // At the point authored for the mode (TutorialMgr::getResolutionPos), with the finger's sound.
    void showGuideArrow(float x, float y, int mode);
    void closeGuideArrow();
    void openClueFoundPopup(const sStoryEventProgress* step);
    void closeClueFoundPopup();
    // The story screen shown is kept and handed each later step; a new one is made only when none is shown.
    void openStoryEventUI(const sStoryEventProgress* step);
    void closeStoryEventUI(bool);
    // The fade layer is made once and kept until removed; each call starts a fade of the type on it.
    void showFadeEffect(eStoryFadeType type);
    void removeFadeEffect();

    // --- the fade's end reaches the sequence of the current kind at the next action step -------------------
    void completedFadeStartEffect() override;
    void completedFadeEndEffect() override;

    TutorialEventUI* getTutorialEventUI() const { return _dialogue.get(); }
    TutorialCutscene* getTutorialCutscene() const { return _cutscene.get(); }
    TutorialGuideArrow* getGuideArrow() const { return _guideArrow.get(); }
    TutorialClueFoundUI* getClueFoundPopup() const { return _clueFound.get(); }
    StoryEventUI* getStoryEventUI() const { return _story.get(); }
    StoryEventFadeAction* getFadeEffect() const { return _fade.get(); }

protected:
    TutorialLayer();

private:
    void relayFade(void (TutorialSeq::*callback)());

    engine::RefPtr<TutorialGuideArrow> _guideArrow;
    engine::RefPtr<TutorialEventUI> _dialogue;
    engine::RefPtr<TutorialCutscene> _cutscene;
    engine::RefPtr<TutorialClueFoundUI> _clueFound;
    engine::RefPtr<StoryEventUI> _story;
    engine::RefPtr<StoryEventFadeAction> _fade;
};
