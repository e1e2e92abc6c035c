/*
 * Counts the parked loops in three vectors that share one index, the place. The frame's step
 * touches the times and the looped flags and calls no manager. Managers are called when a removal
 * moves their clock or when the whole list goes.
 */
#include "engine/layout/ParkedTimelines.h"

#include "engine/actions/Action.h"
#include "engine/layout/AnimationManager.h"

namespace engine {

ParkedTimelines::~ParkedTimelines() {
    for (AnimationManager* manager : _managers) manager->forgetParking();
}

void ParkedTimelines::update(float dt) {
    for (std::size_t place = 0; place < _counts.size(); ++place) {
        Count& count = _counts[place];
        count.time += dt;
        // With a duration of 1.0, a time of 0.99 and a step of 0.02 give 1.01: the loop restarts
        // at 0 and the 0.01 over is dropped.
        if (count.time + FiniteTimeAction::TIME_TOLERANCE < count.duration) continue;
        // Completed: the loop starts again at 0, as its chained run would.
        count.time = 0.0;
        _looped[place] = true;
    }
}

std::size_t ParkedTimelines::add(AnimationManager* manager, double time, double duration) {
    _counts.push_back(Count{time, duration});
    _managers.push_back(manager);
    _looped.push_back(false);
    return _counts.size() - 1;
}

ParkedTimelines::Clock ParkedTimelines::at(std::size_t place) const {
    return Clock{_managers[place], _counts[place].time, _counts[place].duration, _looped[place]};
}

void ParkedTimelines::remove(std::size_t place) {
    if (place >= _counts.size()) return;
    // Removing place 0 of three moves clock 2 to place 0 and tells its manager the new place;
    // without that call it would go on using 2. Removing the last clock moves nothing.
    if (place + 1 != _counts.size()) {
        _counts[place] = _counts.back();
        _managers[place] = _managers.back();
        _looped[place] = _looped.back();
        _managers[place]->movedParking(place);
    }
    _counts.pop_back();
    _managers.pop_back();
    _looped.pop_back();
}

}  // namespace engine
