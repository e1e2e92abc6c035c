#pragma once
// Plays the timelines of one layout file. Each file (and each nested sub-file) has its own manager, the
// user object of its root. A running timeline is driven by an action on the manager's root node, so it
// advances only while the root runs and is not paused, and stopping the root's actions, cleaning the root
// up or destroying it stops the timeline silently. The root and the keyed nodes are held weakly.
//
// Completion, in the first frame where time + 1e-6 >= duration: the remaining keys are applied, the
// last-completed name is set, the running name is cleared, a chained timeline starts at 0 and becomes
// the running one, then the completion callback runs (after every completed run while it is set).
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/layout/Timeline.h"
#include "engine/layout/WeakNodePtr.h"

namespace engine {

class Node;
class TimelineAction;

class AnimationManager : public Ref {
public:
    ENGINE_CREATE_FUNC(AnimationManager)
    bool init() { return true; }
    ~AnimationManager() override;

    // --- timelines (in file order) ------------------------------------------------------------------
    const std::vector<Timeline>& getSequences() const { return _timelines; }
    // The first timeline's of that name; Timeline::NO_TIMELINE when there is none.
    int getSequenceId(const std::string& name) const;
    // Seconds; 0 when there is no timeline of that name.
    double getSequenceDuration(const std::string& name) const;
    int getAutoPlaySequenceId() const { return _autoPlayId; }

    // --- playback -------------------------------------------------------------------------------------
    // Stops the running timeline without completion and starts the named one at 0 (its time-0 keys are
    // applied at once). An unknown name logs and changes nothing. Tween durations are ignored.
    void runAnimationsForSequenceNamed(const std::string& name);
    void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration);
    void runAnimationsForSequenceIdTweenDuration(int id, float tweenDuration);
    // Stops the running timeline without completion; nothing runs until the next start.
    void stopRunningSequence() { stopRun(); }
    // Null while no timeline runs.
    const char* getRunningSequenceName() const;
    // "" before any timeline completed.
    const std::string& getLastCompletedSequenceName() const { return _lastCompletedName; }

    // --- completion callback (the target is not retained) ---------------------------------------------
    void setAnimationCompletedCallback(Ref* target, SEL_CallFunc callback);
    void clearAnimationCompletedCallback() { setAnimationCompletedCallback(nullptr, nullptr); }

    // --- parking (engine/layout/ParkedTimelines.h) ---------------------------------------------------------
    // Takes a running timeline that loops on itself without a completion callback out of the frame's action
    // step, its clock going on among the parked ones; false, and nothing changes, for any other run. Playing,
    // stopping, a new root or a callback takes it back first.
    bool park();
    // Back into the action step, its keys applied up to where its clock has come, as if it had been
    // stepped all along; nothing when it is not parked.
    void unpark();
    bool isParked() const { return _parkedAt != NOT_PARKED; }
    // From the parked clocks: the clock's new place, or the clocks going away.
    void movedParking(std::size_t place) { _parkedAt = place; }
    void forgetParking() { _parkedAt = NOT_PARKED; }

    // --- root -----------------------------------------------------------------------------------------
    // The node whose actions drive playback. A running timeline moves to the new root; clearing the root
    // stops it silently. Keys still act on the file's nodes.
    void setRootNode(Node* root);
    Node* getRootNode() const { return _root.get(); }

    // --- set up by the layout reader ------------------------------------------------------------------
    void setSequences(std::vector<Timeline> timelines) {
        _timelines = std::move(timelines);
        _wakeAt = 0.0;  // known again at the next key applied
    }
    void setAutoPlaySequenceId(int id) { _autoPlayId = id; }
    // A node the keys name by id.
    void setKeyedNode(const std::string& id, Node* node);

    // --- driven by its timeline action ----------------------------------------------------------------
    void advance(TimelineAction* driver, float dt);
    void onDriverStopped(TimelineAction* driver);

protected:
    AnimationManager() = default;

private:
    static constexpr int NOT_RUNNING = -1;
    static constexpr std::size_t NOT_PARKED = static_cast<std::size_t>(-1);

    int indexOfName(const std::string& name) const;
    int indexOfId(int id) const;
    void startRun(int index);
    // Starts the timeline at 0 on the current driver (the chained one at completion).
    void beginAt(int index);
    void stopRun();
    // Takes the driver off the root; the run's state stays.
    void stopDriver();
    void drive(Node* root);
    void releaseDriver();
    void complete();
    // Leaves the parked clocks and applies the keys up to the clock's time; no driver yet.
    void catchUpFromParking();
    // Applies the running timeline's keys up to `time`, then notes when the run next has something to do.
    void applyKeysUpTo(double time);
    void noteWake();
    void applyKey(const TimelineKey& key);

    // First, beside the count of holders: what every step reads.
    int _running = NOT_RUNNING;  // index into _timelines
    double _time = 0.0;
    // The run's next key or its end, whichever comes first: most steps only count their time up to it.
    double _wakeAt = 0.0;
    std::size_t _nextKey = 0;
    TimelineAction* _driver = nullptr;  // held by the action manager while it runs

    std::vector<Timeline> _timelines;
    std::map<std::string, WeakNodePtr> _keyedNodes;
    int _autoPlayId = Timeline::NO_TIMELINE;
    WeakNodePtr _root;

    std::size_t _parkedAt = NOT_PARKED;  // the place of the clock among the parked ones
    std::string _lastCompletedName;

    Ref* _callbackTarget = nullptr;
    SEL_CallFunc _callback = nullptr;
};

}  // namespace engine
