/*
 * Declares a wrapper that is itself an interval action, so it can be used wherever the action it
 * wraps could be, even inside another ease. ActionEase does the forwarding, and a concrete kind
 * adds only a create() and an ease() curve. Two middle classes store the parameter that some kinds
 * need, a rate or a period; the remaining kinds derive from ActionEase directly. Constructors are
 * protected, so instances come from create(), which checks for null first.
 */
#pragma once
// Ease wrappers: the wrapped action sees the eased progress instead of the plain one.
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // The pointer is borrowed: the wrapper holds the reference.
    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    // Retains the inner action and takes its duration.
    explicit ActionEase(ActionInterval* inner);
    // Maps plain progress to the progress the inner action sees. It is const and is called on each
    // update, so the result should depend only on t and the stored parameter.
    virtual float ease(float t) const = 0;

private:
    // Holds a reference for the wrapper's lifetime, so the inner action outlives every run.
    RefPtr<ActionInterval> _inner;
};

// The ease kinds. Each create() gives null (with an assertion) for a null action.

class EaseRateAction : public ActionEase {
public:
    float getRate() const { return _rate; }

protected:
    // The inner action must not be null, as the base constructor reads its duration.
    EaseRateAction(ActionInterval* inner, float rate) : ActionEase(inner), _rate(rate) {}

private:
    // Stored as given, with no range check.
    float _rate;
};

// t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    using EaseRateAction::EaseRateAction;
    // With rate 2, t = 0.5 gives 0.25, so the inner action lags at first.
    float ease(float t) const override;
};

// t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    using EaseRateAction::EaseRateAction;
    // With rate 2, t = 0.25 gives 0.5, so the inner action runs ahead at first.
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    using EaseRateAction::EaseRateAction;
    float ease(float t) const override;
};

// Has no parameter of its own, so it inherits ActionEase's constructor instead of going through
// EaseRateAction.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// Holds the period that the elastic kinds pass to their easing functions.
class EaseElastic : public ActionEase {
public:
    // Used when create() is called with the action alone.
    static constexpr float DEFAULT_PERIOD = 0.3f;
    float getPeriod() const { return _period; }

protected:
    EaseElastic(ActionInterval* inner, float period) : ActionEase(inner), _period(period) {}

private:
    float _period;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = DEFAULT_PERIOD);

protected:
    using EaseElastic::EaseElastic;
    float ease(float t) const override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);

protected:
    using EaseElastic::EaseElastic;
    float ease(float t) const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);

protected:
    using EaseElastic::EaseElastic;
    float ease(float t) const override;
};

}  // namespace engine
