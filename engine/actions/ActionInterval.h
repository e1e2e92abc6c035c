#pragma once
// Actions that take time, and the plain wait.
#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
protected:
    explicit ActionInterval(double duration) { setDuration(duration); }
};

// Waits; a zero delay ends in its first step.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double duration);

protected:
    using ActionInterval::ActionInterval;
};

}  // namespace engine
