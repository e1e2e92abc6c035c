#pragma once
// The tutorial sequence: every "tutorial_list" definition with the player's progress in it, and the one
// tutorial that runs, step by step, on the stage's tutorial overlay. A step is a dialogue, a guide arrow, a cut
// scene, a story, a generic event or a scripted step; taps, step ends, the end of a story or event and the
// game's notices move it on. Checkpoints and the end are sent to the server by save type; the end of tutorial
// 7 completes the opening. Main thread.
#include <functional>
#include <map>
#include <string>

#include "Tutorial/TutorialEventData.h"
#include "Tutorial/TutorialSeq.h"
#include "Tutorial/TutorialStep.h"
#include "engine/base/RefPtr.h"

class TutorialLayer;

class TutorialEventSeq : public TutorialSeq {
public:
    ENGINE_CREATE_FUNC(TutorialEventSeq)

    static constexpr int kOpeningTutorialId = 7;

    void initialize() override;
    void setData(const Json::Value& definitions) override;
    void loadData(const Json::Value& progress) override;
    void saveData() override;
    void saveData(const std::string& fileName) override;
    // Closes the current step's screen and advances.
    void action_event_click() override;
    // The awaited action happened: advances without closing the current screen.
    void action_next_event(long value) override;
    // The player tapped the guide arrow: its target's action, then the click.
    void action_event_arrow() override;
    // Tutorial 1 exists and is not finished.
    bool isFirstPlay() override;

    // False for a finished tutorial or an id without a definition, and then nothing changes; the category
    // plays no part. True without playing when the saved step is past the last one.
    bool excute(const std::string& category, int tutorialId);
    // True for an id without a definition.
    bool isClearEvent(const std::string& category, int tutorialId) const;
    const sTutorialEventData* getData(int tutorialId) const;
    // Of the running (or last run) tutorial.
    const std::string& getCategory() const { return _category; }
    // The kind of the current step; none outside the steps.
    eTutorialEventType getCurEventType() const;
    void setCallback(std::function<void()> onDone) { _onDone = std::move(onDone); }

    void showPopup(eTutorialEventType type, const sTutorialEventProgress* step);
    void closePopup(eTutorialEventType type);
    void nextEvent();
    // Back from the tutorial's story or event: the overlay again, taps to this kind, the next step.
    bool resume_tutorial();

    void showGuide(const sTutorialEventProgress* step);
    void showArrow(const sTutorialEventProgress* step);
    void showCutscene(const sTutorialEventProgress* step);
    void showStory(const sTutorialEventProgress* step);
    void showEvent(const sTutorialEventProgress* step);
    void showStep(const sTutorialEventProgress* step);
    void closeStep();

protected:
    TutorialEventSeq() = default;

private:
    // The stage's overlay, looked up each time: a story or event removes it when it ends. Null while one of
    // this tutorial's stories or events runs, or without a stage.
    TutorialLayer* overlay() const;
    // The stage's overlay, made with its curtain when there is none; null without a stage.
    static TutorialLayer* makeOverlay();
    sTutorialEventData* findData(int tutorialId);
    // A step that cannot go on (no story, no step class, a step giving up, no arrow target) is skipped.
    void skipStep(const char* why);
    // The start of a story or event step; false when it did not start.
    void awayIn(bool started, const sTutorialEventProgress* step);
    void sendProgress();
    void endTutorial(sTutorialEventData& data);
    static void completeOpening();

    std::map<int, sTutorialEventData> _definitions;
    std::string _category;
    std::function<void()> _onDone;
    eTutorialEventType _curEventType = TUTORIAL_EVENT_NONE;
    const sTutorialEventProgress* _curStep = nullptr;
    // A story or event of this tutorial runs: the overlay is its own until it ends.
    bool _away = false;
    engine::RefPtr<TutorialStep> _stepNode;
};
