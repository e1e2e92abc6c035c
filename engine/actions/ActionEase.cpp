/*
 * Wraps an action so that it runs on a changed progress curve. The wrapper keeps the clock and
 * passes start and stop on to the inner action; in between, update puts t through the kind's
 * ease() and hands the result to the inner update. The kinds differ only in the easing function
 * they call and the parameter they give it. Every create() goes through makeEase, which checks for
 * null before anything is constructed.
 */
#include "engine/actions/ActionEase.h"

#include <new>

#include "engine/actions/ActionCreate.h"
#include "engine/actions/Easing.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// One way for every kind to be made: null (with an assertion) when there is nothing to wrap.
template <class Make>
auto makeEase(ActionInterval* action, Make make) -> decltype(make()) {
    ENGINE_ASSERT(action != nullptr, "an ease needs an action to wrap");
    if (!action) return nullptr;
    // make() has to wait until after the null check, because the constructor reads the inner
    // action's duration.
    return detail::autoreleased(make());
}

}  // namespace

// The duration is read once, here; changing the inner action's duration later does not change the
// wrapper's.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), _inner(inner) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

// The inner action's step() is not used. A wrapped Sequence turns the eased value back into time:
// at 2 seconds long, 0.25 becomes advanceTo(0.5).
void ActionEase::update(float t) { _inner->update(ease(t)); }

void ActionEase::stop() {
    // The inner action was started by this wrapper, so the wrapper has to end its run too.
    _inner->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    // A failed allocation gives null, which autoreleased passes through.
    return makeEase(action, [=] { return new (std::nothrow) EaseIn(action, rate); });
}
float EaseIn::ease(float t) const { return easing::in(t, getRate()); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return makeEase(action, [=] { return new (std::nothrow) EaseOut(action, rate); });
}
float EaseOut::ease(float t) const { return easing::out(t, getRate()); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return makeEase(action, [=] { return new (std::nothrow) EaseInOut(action, rate); });
}
float EaseInOut::ease(float t) const { return easing::inOut(t, getRate()); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return makeEase(action, [=] { return new (std::nothrow) EaseBackIn(action); });
}
// The curve depends on t alone, so there is nothing to store.
float EaseBackIn::ease(float t) const { return easing::backIn(t); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return makeEase(action, [=] { return new (std::nothrow) EaseBackOut(action); });
}
float EaseBackOut::ease(float t) const { return easing::backOut(t); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return makeEase(action, [=] { return new (std::nothrow) EaseBackInOut(action); });
}
float EaseBackInOut::ease(float t) const { return easing::backInOut(t); }

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    return makeEase(action, [=] { return new (std::nothrow) EaseBounceIn(action); });
}
float EaseBounceIn::ease(float t) const { return easing::bounceIn(t); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return makeEase(action, [=] { return new (std::nothrow) EaseBounceOut(action); });
}
float EaseBounceOut::ease(float t) const { return easing::bounceOut(t); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    return makeEase(action, [=] { return new (std::nothrow) EaseBounceInOut(action); });
}
float EaseBounceInOut::ease(float t) const { return easing::bounceInOut(t); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return makeEase(action, [=] { return new (std::nothrow) EaseElasticIn(action, period); });
}
// The period is set at creation and has no setter, so the curve stays the same throughout a run.
float EaseElasticIn::ease(float t) const { return easing::elasticIn(t, getPeriod()); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return makeEase(action, [=] { return new (std::nothrow) EaseElasticOut(action, period); });
}
float EaseElasticOut::ease(float t) const { return easing::elasticOut(t, getPeriod()); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return makeEase(action, [=] { return new (std::nothrow) EaseElasticInOut(action, period); });
}
float EaseElasticInOut::ease(float t) const { return easing::elasticInOut(t, getPeriod()); }

}  // namespace engine
