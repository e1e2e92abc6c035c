#pragma once
// The generic event sequence: every "story_event_list" event with the player's progress in it, played one at
// a time on the stage's tutorial overlay with the story dialogue screen. Besides dialogue an event shows
// blurred backgrounds and runs hooks ("POPUP" and "COMM" steps): the town-name prompt, the information popups,
// hand-backs to the game. A hook may advance the event from inside its own step, up to its end; the run that
// showed the hook step then stops. Main thread.
#include <map>
#include <string>

#include "Tutorial/GenericEventData.h"
#include "Tutorial/TutorialSeq.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"


class GenericEventSeq : public TutorialSeq {
public:
    ENGINE_CREATE_FUNC(GenericEventSeq)

    void initialize() override;
    // The first definition of an id stays.
    void setData(const Json::Value& definitions) override;
    // Every finished flag is cleared first; steps not named keep what they had.
    void loadData(const Json::Value& progress) override;
    // "my_story_event_set" with the progress of every event.
    void saveData() override;
    void saveData(const std::string& fileName) override;
    void action_event_click() override;
    void action_next_event(long value) override;
    void callbackEvent_completeFadeIn() override;
    void callbackEvent_completeFadeOut() override;
    bool isFirstPlay() override;
    bool isComplete() override;

    // True when the event started. A refused start (no such unfinished event, its saved step past the list,
    // no stage or overlay, an event playing already) changes nothing and never runs the end action.
    bool excute(int eventId, engine::CallFunc* onEnd);
    // The unfinished event of that id; null otherwise.
    sGenericEventData* getData(int eventId);
    // The next steps after a tap, a finished fade or a game action; the end after the last one.
    void nextEvent();
    // True for an id without an event.
    bool isClearEvent(int eventId) const;
    static bool isSameStep(const sStoryEventProgress& step) { return step.runsOn(); }

    // Event 3 and hooks named "TOWN_NAME" open it.
    static constexpr int kTownNameEvent = 3;
    static constexpr int kBackgroundZ = 255;

protected:
    GenericEventSeq() = default;

private:
    // Shows steps from the current index while they run on; stops when a hook advanced the event itself.
    void runSteps();
    void runStep(const sStoryEventProgress& step);
    void openStoryPopup(const sStoryEventProgress& step);
    void openEventPopup(const std::string& hook);
    void runEventComm(const std::string& hook);
    // A hook's hand-back: the event of that start moves on at once, inside the hook.
    void advance(unsigned start);
    void endEvent();
    void closeStoryPopup();
    void setBackground(const std::string& imageFile);
    static void setPlayBGM(const std::string& music);
    void showFadeEffect(eStoryFadeType type);
    void setSelector(engine::CallFunc* onEnd) { _onEnd = onEnd; }
    void finish(sGenericEventData& event);

    std::map<int, sGenericEventData> _definitions;
    sGenericEventData* _current = nullptr;
    engine::RefPtr<engine::CallFunc> _onEnd;
    // Counts advances, so a run can tell that a hook advanced the event under it.
    unsigned _advances = 0;
    // Counts starts, so a hook can tell that its event ended and another began under it.
    unsigned _starts = 0;
};
