/*
 * Keeps the clock of a run: each step adds its time to _elapsed, and advanceTo turns the total
 * into progress for update. Where quietUntil gives a later time, the steps before it can be left
 * out, and wakeAt then sets the clock and advances once. Starting and stopping both change the run
 * serial.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
    ++_runSerial;
}

void Action::update(float /*t*/) {}

bool Action::isQuietUntil(double& /*elapsed*/, double& /*wake*/) const { return false; }

void Action::wakeAt(double /*elapsed*/) {}

void Action::stop() {
    _target = nullptr;
    ++_runSerial;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
}

void FiniteTimeAction::step(float dt) {
    _elapsed += dt;
    advanceTo(_elapsed);
}

bool FiniteTimeAction::isDone() const { return reachesEnd(_elapsed); }

bool FiniteTimeAction::isQuietUntil(double& elapsed, double& wake) const {
    wake = quietUntil();
    elapsed = _elapsed;
    // An infinite wake time is never reached, so such a run stays quiet; one within the tolerance
    // of now does not count as quiet.
    return wake > 0.0 && !reachesEnd(elapsed, wake);
}

void FiniteTimeAction::wakeAt(double elapsed) {
    _elapsed = elapsed;
    advanceTo(_elapsed);
}

void FiniteTimeAction::advanceTo(double time) { update(static_cast<float>(progressAt(time))); }

double FiniteTimeAction::normalisedDuration(double duration) {
    // distance / speed at speed 0 gives infinity, or not a number for no distance: both never end.
    if (std::isnan(duration)) duration = std::numeric_limits<double>::infinity();
    return std::max(0.0, duration);
}

void FiniteTimeAction::setDuration(double duration) { _duration = normalisedDuration(duration); }

double FiniteTimeAction::progressAt(double time, double duration) {
    if (reachesEnd(time, duration)) return 1.0;
    if (!std::isfinite(duration)) return 0.0;
    // With a duration of 2, time 0.5 gives 0.25; a negative time gives 0.
    return std::clamp(time / duration, 0.0, 1.0);
}

}  // namespace engine
