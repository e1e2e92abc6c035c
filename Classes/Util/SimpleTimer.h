#pragma once
// Named one-shot timers counted in server seconds: each runs its call-function once when the server time
// reaches its target. A name lets a timer be brought forward or cancelled. The singleton is a node: its
// update runs only while it is in the running scene (the stage takes it under itself). Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "Util/LazySingleton.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace engine {
class CallFunc;
}

class SimpleTimer : public engine::Node, public LazySingleton<SimpleTimer> {
    friend class LazySingleton<SimpleTimer>;

public:
    // One armed timer.
    struct TimerData {
        TimerData(int64_t targetTime, float delaySeconds, engine::CallFunc* action, std::string timerName);
        int64_t target;  // server time at which it fires
        float delay;     // as given to addTimer
        engine::RefPtr<engine::CallFunc> callback;
        std::string name;  // may be empty
    };

    // Arms a timer `delay` seconds (cut to whole seconds) from now. A name already waiting is only
    // brought forward, to the earlier of the two targets, and the new action is not kept. A negative or
    // non-finite delay, or a new timer without an action, arms nothing.
    void addTimer(float delay, engine::CallFunc* action, const std::string& name);
    // Cancels the waiting timer of that name without running it; an empty name cancels nothing.
    void removeTimer(const std::string& name);
    // Cancels every waiting timer and stops the update.
    void clean();

    ~SimpleTimer() override;

private:
    using TimerList = std::deque<std::unique_ptr<TimerData>>;

    SimpleTimer() = default;
    static SimpleTimer* createInstance();
    // Drops every waiting timer unfired; the next instance() starts afresh.
    static void deleteInstance(SimpleTimer* ending);
    // Fires every timer whose target has come, in the order they were added.
    void updateFrame(float dt);
    // The waiting timer of that name, wherever it waits; null when none.
    TimerData* findNamed(const std::string& name) const;
    bool takeNamed(TimerList& list, const std::string& name);
    void refresh(TimerData& timer, float delay, int64_t now);

    // Not yet due, in the order added. Callbacks may add, remove or clean at any time, so the timers due
    // in a frame move to _firing first and fire from there.
    TimerList _waiting;
    TimerList _firing;
};
