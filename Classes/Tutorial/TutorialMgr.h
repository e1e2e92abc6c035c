#pragma once
// Tutorial and story state, as far as the server client needs it. Main thread.
#include <map>
#include <string>

#include <json/value.h>

class TutorialMgr {
public:
    enum eTutorialType { TUTORIAL_STORY = 1, TUTORIAL_TUTORIAL = 2, TUTORIAL_STORY_EVENT = 3 };

    static TutorialMgr* instance();
    // Test-only: the next instance() starts empty.
    static void destroyInstance();

    // True, with the running sequence's id and step, while a tutorial of the category runs.
    bool getCurTutorialEvent(const std::string& category, int& tutorialId, int& orderIndex) const;
    // Starts (or, with an empty category, ends) the running town tutorial.
    void setCurTutorialEvent(const std::string& category, int tutorialId, int orderIndex);
    // The progress record of a sequence kind from the home answer.
    void setEventRecord(eTutorialType type, const Json::Value& record);
    const Json::Value& getEventRecord(eTutorialType type) const;
    void setOpeningCompleted(bool completed) { _openingCompleted = completed; }
    bool isOpeningCompleted() const { return _openingCompleted; }

private:
    TutorialMgr() = default;

    std::string _runningCategory;
    int _tutorialId = 0;
    int _orderIndex = 0;
    std::map<int, Json::Value> _records;
    bool _openingCompleted = false;
};
