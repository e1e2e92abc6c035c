#pragma once
// Tutorial and story state, as far as the server client needs it. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <json/value.h>

#include "Util/LazySingleton.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class TutorialSeq;
namespace engine {
class Node;
}

class TutorialMgr : public LazySingleton<TutorialMgr> {
    friend class LazySingleton<TutorialMgr>;

public:
    enum eTutorialType { TUTORIAL_NONE = 0, TUTORIAL_STORY = 1, TUTORIAL_TUTORIAL = 2, TUTORIAL_STORY_EVENT = 3 };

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

    // "TOWN" counts as finished once the opening is complete; otherwise the tutorial's finished flag
    // (true for an id the definitions lack); false without tutorial definitions.
    bool isClear(const std::string& category, int tutorialId) const;
    // Starts an unfinished tutorial of the definitions; false when tutorials are off, the player is past
    // the opening flow's skip level ("TOWN"), there are no definitions or it does not start.
    bool excuteTutorial(const std::string& category, int tutorialId, std::function<void()> onDone);
    // The story's finished flag; false without story definitions.
    bool isClearStory(int storyId) const;
    // Starts an unfinished story of the definitions; its end action is kept for the story's end.
    bool excuteStory(int storyId, engine::CallFunc* onEnd);
    // The running story ended: play stops and its end action runs, once.
    void endStory();
    // A sequence of any kind is playing.
    bool isPlay() const { return _play; }
    void setPlay(bool play) { _play = play; }
    // The game did the action the running sequence's step waits for: that step goes on; false when no
    // step waits for it. The sequences' steps do not wait for game actions yet, so it is always false.
    bool actionNextEvent(int64_t actionId);

    // --- the screens' side (stand-in until the sequences land) ----------------------------------------------
    template <class Seq>
    Seq* getEventSeq(eTutorialType type) const {
        auto found = g_mapEventSeq.find(type);
        return found == g_mapEventSeq.end() ? nullptr : dynamic_cast<Seq*>(found->second.get());
    }
    eTutorialType getCurTutorialType() const { return _curTutorialType; }
    void setCurTutorialType(eTutorialType type) { _curTutorialType = type; }
    // A tap for the sequence of the current kind; false when there is none or it is complete.
    bool actionEventClick();
    static void setBackgroundScale(engine::Node* node);
    static engine::Vec2 getResolutionPos(int x, int y, int mode);
    static std::map<eTutorialType, engine::RefPtr<TutorialSeq>> g_mapEventSeq;

    // The cut scenes' auto-play switch and their shared countdown to the next page (seconds).
    static constexpr float kAutoWaitSeconds = 0.5f;
    static bool g_autoRun;
    static float g_autoWait;

private:
    TutorialMgr() = default;
    eTutorialType _curTutorialType = TUTORIAL_NONE;
    bool isPlaying(const std::string& category) const;
    // Whether the definition of the kind with that id exists, and its finished flag from the progress.
    bool findDefinition(eTutorialType type, const char* idKey, int id, bool& finished) const;

    std::string _runningCategory;
    int _tutorialId = 0;
    int _orderIndex = 0;
    std::map<int, Json::Value> _definitions;
    std::map<int, Json::Value> _records;
    bool _openingCompleted = false;
    bool _play = false;
    std::function<void()> _onTutorialDone;
    engine::RefPtr<engine::CallFunc> _onStoryEnd;
};
