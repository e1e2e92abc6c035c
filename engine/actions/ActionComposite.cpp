/*
 * Drives child actions on their container's clock. A container starts its parts with its own
 * target, passes them time through advanceTo, and stops each one that reaches its end. Because a
 * part may run a callback that stops or restarts the container, the loops save the run serial
 * first and leave as soon as it differs. The series carries time left over from one part into the
 * next, Spawn gives its parts the same time, and RepeatForever carries the rest into a new round.
 */
#include "engine/actions/ActionComposite.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"

namespace engine {

// --- ActionComposite -----------------------------------------------------------------------------------

ActionComposite::ActionComposite(const std::vector<FiniteTimeAction*>& parts) : ActionInterval(0.0) {
    for (FiniteTimeAction* part : parts) {
        ENGINE_ASSERT(part != nullptr, "a null part of a composite action is skipped");
        if (part) _parts.emplace_back(part);
    }
}

void ActionComposite::update(float t) {
    // An endless composite stays at its start whatever the progress says.
    advanceTo(std::isfinite(getDuration()) ? t * getDuration() : 0.0);
}

// The null and whatever follows it are dropped: {a, null, b} gives {a}.
std::vector<FiniteTimeAction*> ActionComposite::partsUpToFirstNull(std::initializer_list<FiniteTimeAction*> parts) {
    const auto firstNull = std::find(parts.begin(), parts.end(), nullptr);
    return {parts.begin(), firstNull};
}

// --- ActionSeries ----------------------------------------------------------------------------------------

void ActionSeries::startWithTarget(Node* target) {
    ActionComposite::startWithTarget(target);
    _current = 0;
    _currentStart = 0.0;
    if (partCount() > 0) partAt(0)->startWithTarget(target);
}

// With parts of 0.2 and 0.3 seconds, advancing to 0.25 ends the first, sets _currentStart to 0.2,
// then starts the second and advances it to 0.05 in the same call.
void ActionSeries::advanceTo(double time) {
    const unsigned long long run = getRunSerial();
    while (_current < partCount()) {
        FiniteTimeAction* part = partAt(_current);
        const double partTime = time - _currentStart;
        part->advanceTo(partTime);
        // A callback of the part stopped or restarted this run: nothing more of it may happen.
        if (getRunSerial() != run) return;
        if (!part->reachesEnd(partTime)) return;
        // In a Repeat the next part is this same object, so it has to be stopped before it is
        // started again; the other order would clear its new target.
        part->stop();
        // Adds the part's duration, not partTime, so that the overshoot goes to the next part.
        _currentStart += part->getDuration();
        if (++_current < partCount()) partAt(_current)->startWithTarget(_target);
    }
}

void ActionSeries::stop() {
    // After the last part _current equals partCount(), so a finished series does not stop that
    // part twice.
    if (_current < partCount()) partAt(_current)->stop();
    ActionComposite::stop();
}

// --- Sequence ---------------------------------------------------------------------------------------------

Sequence::Sequence(const std::vector<FiniteTimeAction*>& parts) : ActionSeries(parts) {
    double total = 0.0;
    // Sums _parts, not the argument, since null entries were left out. One endless part makes the
    // whole sequence endless.
    for (const auto& part : _parts) total += part->getDuration();
    setDuration(total);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& parts) {
    return detail::autoreleased(new (std::nothrow) Sequence(parts));
}

// --- Repeat -----------------------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned int times) : ActionSeries({action}), _times(times) {
    // Zero times an infinite duration is not a number, which setDuration would take as endless;
    // the check keeps zero rounds at zero length.
    setDuration(times == 0 ? 0.0 : action->getDuration() * times);
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    ENGINE_ASSERT(action != nullptr, "Repeat needs an action");
    if (!action) return nullptr;
    return detail::autoreleased(new (std::nothrow) Repeat(action, times));
}

// --- Spawn ------------------------------------------------------------------------------------------------

Spawn::Spawn(const std::vector<FiniteTimeAction*>& parts) : ActionComposite(parts) {
    double longest = 0.0;
    for (const auto& part : _parts) longest = std::max(longest, part->getDuration());
    setDuration(longest);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& parts) {
    return detail::autoreleased(new (std::nothrow) Spawn(parts));
}

void Spawn::startWithTarget(Node* target) {
    ActionComposite::startWithTarget(target);
    // Clears the marks of an earlier run, so that every part plays again.
    _finished.assign(_parts.size(), false);
    for (const auto& part : _parts) part->startWithTarget(target);
}

void Spawn::advanceTo(double time) {
    const unsigned long long run = getRunSerial();
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        // A finished part has been stopped already; advancing it again would, for example, make a
        // CallFunc call twice.
        if (_finished[i]) continue;
        FiniteTimeAction* part = _parts[i].get();
        part->advanceTo(time);
        // The marks may now belong to a new run, so they must not be touched.
        if (getRunSerial() != run) return;
        if (!part->reachesEnd(time)) continue;
        part->stop();
        _finished[i] = true;
    }
}

void Spawn::stop() {
    // Goes by _finished, which is empty until the first start, so a spawn that never ran stops no
    // parts.
    for (std::size_t i = 0; i < _finished.size(); ++i) {
        if (!_finished[i]) _parts[i]->stop();
    }
    ActionComposite::stop();
}

// --- RepeatForever ------------------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    ENGINE_ASSERT(action != nullptr, "RepeatForever needs an action");
    if (!action) return nullptr;
    return detail::autoreleased(new (std::nothrow) RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
    _inner->startWithTarget(target);
}

// With a part of 0.5 seconds and _elapsed at 1.2, the loop ends two rounds and leaves the third at
// 0.2.
void RepeatForever::step(float dt) {
    const unsigned long long run = getRunSerial();
    _elapsed += dt;
    for (;;) {
        _inner->advanceTo(_elapsed);
        if (getRunSerial() != run) return;
        if (!_inner->reachesEnd(_elapsed)) return;
        _inner->stop();
        // The tolerance lets a round end slightly early, as at 0.4999995 of 0.5, and the
        // difference would then be negative.
        _elapsed = std::max(0.0, _elapsed - _inner->getDuration());
        _inner->startWithTarget(_target);
        // A part this short is at its end again at once, so without this return the loop would
        // never finish the frame.
        if (_inner->getDuration() <= FiniteTimeAction::TIME_TOLERANCE) return;
    }
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

}  // namespace engine
