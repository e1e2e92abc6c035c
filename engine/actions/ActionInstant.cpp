/*
 * Actions of zero duration: the first step already reaches the end, so update runs with t = 1 and
 * the action is done. The call-functions turn a selector or function into one callable that takes
 * a node, and execute() passes it the current target. The others act on the target directly and do
 * nothing without one.
 */
#include "engine/actions/ActionInstant.h"

#include <new>

#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

// Returns its argument, so that a caller can assert and decide in one expression.
bool hasCallee(bool present) {
    ENGINE_ASSERT(present, "call-function without a target, selector or function: it will do nothing");
    return present;
}

}  // namespace

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    NodeFunction call;
    if (hasCallee(target && selector)) call = [target, selector](Node*) { (target->*selector)(); };
    return detail::autoreleased(new (std::nothrow) CallFunc(std::move(call)));
}

CallFunc* CallFunc::create(const std::function<void()>& function) {
    NodeFunction call;
    // Wrapping an empty function would give a callable that looks set but throws when called;
    // leaving call empty lets execute() skip it.
    if (hasCallee(static_cast<bool>(function))) call = [function](Node*) { function(); };
    return detail::autoreleased(new (std::nothrow) CallFunc(std::move(call)));
}

void CallFunc::execute() {
    // The function may release the last reference to this call-function.
    RefPtr<CallFunc> keepAlive(this);
    // _target is null before a run and after stop().
    if (_function) _function(_target);
}

void CallFunc::update(float /*t*/) { execute(); }

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    NodeFunction call;
    if (hasCallee(target && selector)) call = [target, selector](Node* node) { (target->*selector)(node); };
    return detail::autoreleased(new (std::nothrow) CallFuncN(std::move(call)));
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    // Called only for its assertion: the function already has the right type, so an empty one
    // stays empty and execute() skips it.
    hasCallee(static_cast<bool>(function));
    return detail::autoreleased(new (std::nothrow) CallFuncN(function));
}

Show* Show::create() { return detail::autoreleased(new (std::nothrow) Show()); }

void Show::update(float /*t*/) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return detail::autoreleased(new (std::nothrow) Hide()); }

void Hide::update(float /*t*/) {
    if (_target) _target->setVisible(false);
}

RemoveSelf* RemoveSelf::create() { return detail::autoreleased(new (std::nothrow) RemoveSelf()); }

void RemoveSelf::update(float /*t*/) {
    // Keep this last: the cleanup stops this run, which clears _target.
    if (_target) _target->removeFromParentAndCleanup(true);
}

}  // namespace engine
