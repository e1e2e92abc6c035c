#pragma once
// The registry and front door of the scripted guidance: one sequence per kind (stories, tutorials, generic
// events) built from the static data, restored from the home answer, started when the game asks and driven by
// the player's taps and the game's notices. Main thread.
#include <functional>
#include <map>
#include <string>

#include <json/value.h>

#include "Tutorial/TutorialEventProgress.h"
#include "Util/LazySingleton.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Geometry.h"

class TutorialSeq;

namespace engine {
class Node;
}

class TutorialMgr : public LazySingleton<TutorialMgr> {
    friend class LazySingleton<TutorialMgr>;

public:
    enum eTutorialType : int { TUTORIAL_NONE = 0, TUTORIAL_STORY = 1, TUTORIAL_TUTORIAL = 2, TUTORIAL_STORY_EVENT = 3 };

    // Creates, stamps and registers the kind's sequence with the definitions; a registered kind keeps its
    // first sequence. False only for an empty (or absent) list.
    bool setData(eTutorialType type, const Json::Value& definitions);
    // The home answer's progress of a kind; nothing without its sequence.
    void setEventRecord(eTutorialType type, const Json::Value& progress);
    bool loadData(eTutorialType type, const Json::Value& progress);
    // Sends the kind's progress to the server.
    bool saveData(eTutorialType type);
    // Definitions from a file of the search paths.
    bool setData(eTutorialType type, const char* fileName);
    // A progress object from a file of the writable folder.
    void loadFile(eTutorialType type, const char* fileName);
    bool saveFile(eTutorialType type, const char* fileName);
    // The sample definitions and the local progress files of all three kinds.
    void setData();
    // Deletes the local progress file "tutorial_save_data.json" of the writable folder.
    static void resetTutorial();
    // Empty the registry; nothing plays afterwards.
    void clear();
    void refresh();
    bool existData(eTutorialType type) const;
    template <class Seq>
    Seq* getEventSeq(eTutorialType type) const;

    // False when tutorials are off, the player is past the opening flow's skip level ("TOWN"), there is no
    // tutorial sequence, one plays already or the tutorial does not start; a refused start changes nothing.
    bool excuteTutorial(const std::string& category, int tutorialId, std::function<void()> onDone);
    // The story's end action runs once when it ends. While a tutorial runs only its own story or event step
    // starts one.
    bool excuteStory(int storyId, engine::CallFunc* onEnd);
    bool excuteEvent(int eventId, engine::CallFunc* onEnd);
    // A tap for the sequence of the current kind; false when there is none or it is not playing.
    bool actionEventClick();
    // The game did what the running step waits for (every caller passes 0).
    bool actionNextEvent(long value);

    // "TOWN" counts as finished once the opening is complete; otherwise the tutorial's finished flag (true
    // for an id the definitions lack); false without a tutorial sequence.
    bool isClear(const std::string& category, int tutorialId) const;
    // The generic event's finished flag; true without the sequence or the id.
    bool isClear(int eventId) const;
    // The story's finished flag; false without a story sequence.
    bool isClearStory(int storyId) const;
    // The tutorial sequence plays a tutorial of the category (for example "TOWN").
    static bool isCurFlag(const std::string& category);
    // The running tutorial's id and step index while isCurFlag holds; else false, outputs untouched.
    bool getCurTutorialEvent(const std::string& category, int& tutorialId, int& orderIndex) const;

    eTutorialType getCurTutorialType() const { return _curTutorialType; }
    void setCurTutorialType(eTutorialType type) { _curTutorialType = type; }
    // A sequence of any kind is playing.
    bool isPlay() const { return _play; }
    void setPlay(bool play) { _play = play; }
    bool isOpeningCompleted() const { return _openingCompleted; }
    void setOpeningCompleted(bool completed) { _openingCompleted = completed; }

    // Stretches a background over the whole design area; nothing for null.
    static void setBackgroundScale(engine::Node* node);
    // A position authored on a 568 by 320 layout: mode 1 keeps it centred, mode 2 scales it, others return it
    // unchanged.
    static engine::Vec2 getResolutionPos(int x, int y, int mode);

    static std::map<eTutorialType, engine::RefPtr<TutorialSeq>> g_mapEventSeq;

    // The cut scenes' auto-play switch and their shared countdown to the next page (seconds).
    static constexpr float kAutoWaitSeconds = 0.5f;
    static bool g_autoRun;
    static float g_autoWait;

private:
    TutorialMgr() = default;
    ~TutorialMgr();
    TutorialSeq* findSeq(eTutorialType type) const;
    bool tutorialHolds(eTutorialEventType stepKind) const;

    eTutorialType _curTutorialType = TUTORIAL_NONE;
    bool _play = false;
    bool _openingCompleted = true;
};

template <class Seq>
Seq* TutorialMgr::getEventSeq(eTutorialType type) const {
    return dynamic_cast<Seq*>(findSeq(type));
}
