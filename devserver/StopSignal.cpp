/*
 * Once raised, the flag stays raised, so a wait that begins after raise() returns false without
 * waiting.
 */
#include "devserver/StopSignal.h"

namespace devserver {

void StopSignal::raise() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _raised = true;
    }
    _changed.notify_all();
}

bool StopSignal::waitUnlessRaised(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(_mutex);
    return !_changed.wait_for(lock, duration, [this] { return _raised; });
}

}  // namespace devserver
