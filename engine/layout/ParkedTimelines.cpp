#include "engine/layout/ParkedTimelines.h"

#include "engine/actions/Action.h"
#include "engine/layout/AnimationManager.h"

namespace engine {

ParkedTimelines::~ParkedTimelines() {
    for (const Clock& clock : _clocks) clock.manager->forgetParking();
}

void ParkedTimelines::update(float dt) {
    for (Clock& clock : _clocks) {
        clock.time += dt;
        if (clock.time + FiniteTimeAction::TIME_TOLERANCE < clock.duration) continue;
        // Completed: the loop starts again at 0, as its chained run would.
        clock.time = 0.0;
        clock.looped = true;
    }
}

std::size_t ParkedTimelines::add(AnimationManager* manager, double time, double duration) {
    _clocks.push_back(Clock{manager, time, duration, false});
    return _clocks.size() - 1;
}

void ParkedTimelines::remove(std::size_t place) {
    if (place >= _clocks.size()) return;
    if (place + 1 != _clocks.size()) {
        _clocks[place] = _clocks.back();
        _clocks[place].manager->movedParking(place);
    }
    _clocks.pop_back();
}

}  // namespace engine
