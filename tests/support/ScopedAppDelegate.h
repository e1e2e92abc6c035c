#pragma once
// The process's application delegate for one test of the game's code: made with the fixture, so that
// the game's restarts, re-logins and scene changes reach it; on destruction it terminates (its data
// managers go) and goes. Header only: the test kit itself does not link the game.
#include <memory>

#include "AppDelegate.h"

namespace testkit {

class ScopedAppDelegate {
public:
    ScopedAppDelegate() : _delegate(std::make_unique<AppDelegate>()) {}
    ~ScopedAppDelegate() { _delegate->applicationWillTerminate(); }
    ScopedAppDelegate(const ScopedAppDelegate&) = delete;
    ScopedAppDelegate& operator=(const ScopedAppDelegate&) = delete;

    AppDelegate* operator->() const { return _delegate.get(); }
    AppDelegate& operator*() const { return *_delegate; }

private:
    std::unique_ptr<AppDelegate> _delegate;
};

}  // namespace testkit
