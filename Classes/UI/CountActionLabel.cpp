/*
 * Rolls the shown number up from the drawing pass. Starting a roll records its values and changes
 * no text; after that, visit() moves the number on before the base class draws it. Time comes from
 * the monotonic clock, and a late frame makes up no missed steps, so a slow frame rate lengthens
 * the roll.
 */
#include "UI/CountActionLabel.h"

#include <algorithm>

#include "Util/make_string.h"
#include "engine/core/TimeSource.h"

namespace {
int64_t nowMillis() { return engine::TimeSource::getInstance()->getMonotonicMillis(); }
}  // namespace

void CountActionLabel::setActionInfo(int64_t from, int64_t to, long stepMs) {
    if (from >= to) return;
    // A label showing 0 that is given from = 500 starts at 0, so the number never jumps up at the
    // start.
    _current = std::min(_current, from);
    _target = to;
    _lastStepMillis = nowMillis();
    _stepIntervalMs = stepMs > 0 ? stepMs : kDefaultStepMs;
    _step = stepFor(_target - _current);
}

void CountActionLabel::setActionInfoNotRolling(int64_t value) {
    _current = value;
    _target = value;
    showValue(value);
}

void CountActionLabel::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    advanceRoll();
    UITextLabel::visit(renderer, parentTransform, parentFlags);
}

void CountActionLabel::advanceRoll() {
    if (_current == _target) return;
    const int64_t now = nowMillis();
    // The comparison is strict: with an interval of 10 ms, a step needs at least 11 ms.
    if (now - _lastStepMillis <= _stepIntervalMs) return;
    _lastStepMillis = now;
    const int64_t next = _current + _step;
    slowDownNear(next);
    // The last step is cut to the target, which makes the two values equal and ends the roll.
    _current = std::min(next, _target);
    showValue(_current);
}

void CountActionLabel::slowDownNear(int64_t reached) {
    // A target of 0 has no share to speak of; such a roll keeps its pace.
    if (_target == 0 || _stepIntervalMs > kSlowStepMs) return;
    if (static_cast<float>(reached) / static_cast<float>(_target) >= 0.99f) _stepIntervalMs += kSlowdownMs;
}

void CountActionLabel::showValue(int64_t value) { setString(make_string::formatNumber(value)); }

// For 12345 the exponent is 4 and the step 1000, which gives 13 steps; for 99 the step is 1.
int64_t CountActionLabel::stepFor(int64_t distance) {
    int exponent = 0;  // floor(log10(distance))
    for (int64_t rest = distance; rest >= 10; rest /= 10) ++exponent;
    int64_t step = 1;
    for (int i = 1; i < exponent; ++i) step *= 10;
    return step;
}
