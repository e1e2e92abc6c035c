#pragma once
// Tutorial and story state, as far as the server client needs it. Main thread.
#include <map>
#include <string>

#include <json/value.h>

#include "Util/LazySingleton.h"

class TutorialMgr : public LazySingleton<TutorialMgr> {
    friend class LazySingleton<TutorialMgr>;

public:
    enum eTutorialType { TUTORIAL_STORY = 1, TUTORIAL_TUTORIAL = 2, TUTORIAL_STORY_EVENT = 3 };

    // The definitions of one sequence kind from the base document; an empty or absent list changes nothing
    // and gives false.
    bool setData(eTutorialType type, const Json::Value& list);
    bool hasData(eTutorialType type) const { return _definitions.count(type) != 0; }
    // Drops every loaded sequence, with its progress and the running tutorial.
    void clear();
    // Deletes the local progress file "tutorial_save_data.json" of the writable folder.
    static void resetTutorial();
    // True while the tutorial sequence is loaded and plays the category (for example "TOWN").
    static bool isCurFlag(const std::string& category);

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
    bool isPlaying(const std::string& category) const;

    std::string _runningCategory;
    int _tutorialId = 0;
    int _orderIndex = 0;
    std::map<int, Json::Value> _definitions;
    std::map<int, Json::Value> _records;
    bool _openingCompleted = false;
};
