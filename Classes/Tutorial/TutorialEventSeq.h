#pragma once
// The tutorial sequence: every "tutorial_list" definition with the player's progress in it. Its steps do not
// show yet: a start marks the tutorial running at its last checkpoint, taps and notices move it on,
// checkpoints and the end are recorded locally (the server's save action is not there yet).
#include <functional>
#include <map>
#include <string>

#include "Tutorial/TutorialEventData.h"
#include "Tutorial/TutorialSeq.h"

class TutorialEventSeq : public TutorialSeq {
public:
    ENGINE_CREATE_FUNC(TutorialEventSeq)

    void initialize() override;
    void setData(const Json::Value& definitions) override;
    void loadData(const Json::Value& progress) override;
    void saveData() override;
    void saveData(const std::string& fileName) override;
    // Tutorial 1 exists and is not finished.
    bool isFirstPlay() override;
    void action_event_click() override { nextEvent(); }
    void action_next_event(long /*value*/) override { nextEvent(); }

    // False for a finished tutorial or an id without a definition; the category plays no part.
    bool excute(const std::string& category, int tutorialId);
    // True for an id without a definition.
    bool isClearEvent(const std::string& category, int tutorialId) const;
    const sTutorialEventData* getData(int tutorialId) const;
    // Of the running (or last run) tutorial.
    const std::string& getCategory() const { return _category; }
    // The kind of the current step; none outside the steps.
    eTutorialEventType getCurEventType() const;
    void setCallback(std::function<void()> onDone) { _onDone = std::move(onDone); }
    void nextEvent();

protected:
    TutorialEventSeq() = default;

private:
    sTutorialEventData* findData(int tutorialId);
    void endTutorial(sTutorialEventData& data);

    std::map<int, sTutorialEventData> _definitions;
    std::string _category;
    std::function<void()> _onDone;
};
