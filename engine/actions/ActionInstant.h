#pragma once
// Actions that happen at once, in their first step: call a function, show, hide, remove the node.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
protected:
    ActionInstant() = default;
};

// The selector's target is not retained: whoever holds the call-function keeps its target alive.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(const std::function<void()>& function);

    // Calls the function now; with no run going on it needs no node (a held call-function as a callback).
    void execute();
    void update(float t) override;

protected:
    using NodeFunction = std::function<void(Node*)>;
    explicit CallFunc(NodeFunction function) : _function(std::move(function)) {}

private:
    NodeFunction _function;
};

// The function gets the node the action runs on (null when executed directly).
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(const std::function<void(Node*)>& function);

protected:
    using CallFunc::CallFunc;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;

protected:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;

protected:
    Hide() = default;
};

// Removes the node from its parent with cleanup, which stops the node's actions, this one's run included.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;

protected:
    RemoveSelf() = default;
};

}  // namespace engine
