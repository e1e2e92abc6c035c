#pragma once
// The clocks of parked timelines. A timeline that only loops on itself (chained to itself, no completion
// callback) may leave the frame's action step while nobody sees it, as the town's objects outside the view
// do: its clock goes on here, in one dense list the scheduler steps once a frame after the actions, and its
// keys wait until it is taken back, when they are applied as if it had been stepped all along.
#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class AnimationManager;

class ParkedTimelines : public Ref {
public:
    ParkedTimelines() = default;
    // The managers still parked are let go of, their runs as they were when parked.
    ~ParkedTimelines() override;

    // One frame of every parked clock, as the timeline's own step would count it.
    void update(float dt);

    struct Clock {
        AnimationManager* manager;  // removes itself before it goes
        double time;                // seconds into the loop, as the manager counts them
        double duration;
        bool looped;  // the loop has come round since it was parked
    };
    // The clock's place, valid until the clock leaves.
    std::size_t add(AnimationManager* manager, double time, double duration);
    Clock at(std::size_t place) const;
    // The last clock moves into the freed place, and its manager is told.
    void remove(std::size_t place);
    std::size_t size() const { return _counts.size(); }

private:
    // What a frame reads of a clock, apart from who it is for and whether it came round.
    struct Count {
        double time;
        double duration;
    };
    // By place, in step.
    std::vector<Count> _counts;
    std::vector<AnimationManager*> _managers;
    std::vector<bool> _looped;
};

}  // namespace engine
