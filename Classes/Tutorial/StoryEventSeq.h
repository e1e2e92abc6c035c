#pragma once
// The story sequence: every "story_list" story with the player's progress in it. One story runs at a time on
// the stage's tutorial overlay, which it looks up from the stage whenever it needs it (another sequence may
// have removed and remade it). A step shows a sentence, a clue, a character, a fade or a background; steps
// that need no touch run on with the next one. Progress goes to the server at the start of a save-type-1
// story and at the checkpoints and the end of a save-type-2 story. Main thread.
#include <map>
#include <string>

#include "Tutorial/StoryEventData.h"
#include "Tutorial/TutorialSeq.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"


class StoryEventSeq : public TutorialSeq {
public:
    ENGINE_CREATE_FUNC(StoryEventSeq)

    void initialize() override;
    void setData(const Json::Value& definitions) override;
    void loadData(const Json::Value& progress) override;
    void saveData() override;
    void saveData(const std::string& fileName) override;
    // A touch on the dialogue.
    void action_event_click() override;
    void callbackEvent_completeFadeIn() override;
    void callbackEvent_completeFadeOut() override;
    // The running story's record is finished (never while replaying).
    bool isComplete() override;

    // False, changing nothing, for an absent or finished story (a replay takes finished ones), a saved step
    // past its steps, no stage or no overlay, or while a story plays. The end action runs once when the
    // story ends. A replay shows the story's stage picture blurred behind it, from its first step, and
    // records neither its start nor its end; the second flag plays no part.
    bool excute(int storyId, bool replay, bool second, engine::CallFunc* onEnd);
    // Shows the next steps, or ends the story once all were shown.
    void nextEvent();
    // False for an id without a story.
    bool isClearEvent(int storyId) const;
    // Null for an absent story, or a finished one when those are skipped.
    sStoryEventData* getData(int storyId, bool skipCompleted);
    // The story runs on past this step without waiting (sStoryEventProgress::runsOn).
    static bool isSameStep(const sStoryEventProgress& step);
    // The picture a replay shows blurred.
    static std::string getBackgroundName(int storyId);
    // Holds the end action, releasing the one held before.
    void setSelector(engine::CallFunc* onEnd) { _onEnd = onEnd; }

protected:
    StoryEventSeq() = default;

private:
    // Runs steps from the current index while they run on, up to the end of the list.
    void runSteps();
    void runStep(const sStoryEventProgress& step);
    void endStory();
    void markFinished();
    void setBackground();
    static void setPlayBGM(const std::string& music);
    static void showFadeEffect(eStoryFadeType type);
    static void showDialog(const sStoryEventProgress& step);
    static void closeCluePopup();

    std::map<int, sStoryEventData> _definitions;
    sStoryEventData* _current = nullptr;
    bool _replay = false;
    engine::RefPtr<engine::CallFunc> _onEnd;
};
