#pragma once
// The action bases: an action runs on a target node, advanced by the action manager once per frame.
#include <cmath>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Starts a run on the target; running the same instance again restarts it from zero.
    virtual void startWithTarget(Node* target);
    // One frame's dt; the manager calls it from the frame after the action was run.
    virtual void step(float dt) = 0;
    // Applies progress t (0 at the start, 1 at the end) to the target.
    virtual void update(float t);
    // Ends the run. The target may already be going away: never touch it here.
    virtual void stop();
    virtual bool isDone() const = 0;

    // --- quiet stretches: steps that would only count time may be left out by the manager ---------------
    // True when the steps from now until `wake` seconds into the run (as reachesEnd tells it) would only
    // count time; `elapsed` is then the time into the run now.
    virtual bool isQuietUntil(double& elapsed, double& wake) const;
    // The step that ends a quiet stretch: the run is `elapsed` seconds in, its left-out steps counted.
    virtual void wakeAt(double elapsed);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    // The node the action was run on; it stays set after the run stops.
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Changes on every start and stop, so that a container stepping its parts can tell that a callback
    // stopped or restarted it and must not go on.
    unsigned long long getRunSerial() const { return _runSerial; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;

private:
    int _tag = INVALID_TAG;
    unsigned long long _runSerial = 0;
};

// An action with a duration in seconds. Containers drive their parts on one shared clock through
// advanceTo(), so a part ending mid-frame hands the rest of that frame to the next one.
class FiniteTimeAction : public Action {
public:
    // Comparisons of times allow this much (seconds).
    static constexpr double TIME_TOLERANCE = 1e-6;

    void startWithTarget(Node* target) override;
    // Adds dt to the elapsed time (the first step counts its frame's dt too) and advances to it.
    void step(float dt) override;
    bool isDone() const override;

    bool isQuietUntil(double& elapsed, double& wake) const override;
    void wakeAt(double elapsed) override;

    // Brings the run to `time` seconds after its start.
    virtual void advanceTo(double time);
    // True when `time` is at or past the end; an infinite duration never ends.
    bool reachesEnd(double time) const { return reachesEnd(time, _duration); }
    static bool reachesEnd(double time, double duration) {
        // Inline: every running action asks once a frame.
        return std::isfinite(duration) && time + TIME_TOLERANCE >= duration;
    }
    // The duration a run takes for a given one: a negative one is zero, one that is not a number infinite.
    static double normalisedDuration(double duration);
    // 0..1 for `time` into `duration`; exactly 1 once the end is reached, 0 for an infinite duration.
    static double progressAt(double time, double duration);

    double getDuration() const { return _duration; }
    // A negative duration counts as zero, one that is not a number as infinite.
    void setDuration(double duration);
    // Behind by the left-out steps while the manager lets a quiet stretch pass.
    double getElapsed() const { return _elapsed; }

protected:
    FiniteTimeAction() = default;

    // 0..1 for `time`; exactly 1 once the end is reached, 0 for an infinite duration.
    double progressAt(double time) const { return progressAt(time, _duration); }
    // The time into the run before which advanceTo changes nothing; 0 when it may change something now.
    virtual double quietUntil() const { return 0.0; }

private:
    double _duration = 0.0;
    double _elapsed = 0.0;
};

}  // namespace engine
