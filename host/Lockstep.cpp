/*
 * Settling drains the workers and both callback threads, while holding and releasing bracket code
 * whose hand-overs must wait. All three steps share _givenUp, which is set once the wait runs out.
 * Nothing here resets it, so later calls return at once.
 */
#include "host/Lockstep.h"

#include <algorithm>

#include "Util/WorkerThread.h"
#include "host/HostLog.h"
#include "platform/common/CallbackThread.h"
#include "platform/sdk/pennant/PennantStandIn.h"

namespace host {

void Lockstep::settle() {
    if (_givenUp) return;
    // One deadline covers all passes, so threads that keep handing each other work cannot restart
    // the wait.
    const auto deadline = std::chrono::steady_clock::now() + _longestWait;
    // A thread's answer may hand work to another: the look is repeated until one finds them all idle.
    while (!allIdle(deadline)) {
        if (std::chrono::steady_clock::now() < deadline) continue;
        _givenUp = true;
        __android_log_print(ANDROID_LOG_WARN, kLogTag,
                            "lockstep: the game's threads still had work after %lld ms of wall time; the frames "
                            "go on without waiting for them",
                            static_cast<long long>(_longestWait.count()));
        return;
    }
}

void Lockstep::holdAnswers() {
    if (_givenUp) return;
    WorkerThread::holdHandOvers();
    _activityThread.pause();
    sdkThread().pause();
}

void Lockstep::releaseAnswers() {
    if (_givenUp) return;
    sdkThread().resume();
    _activityThread.resume();
    WorkerThread::releaseHandOvers();
}

platform::CallbackThread& Lockstep::sdkThread() { return platform::PennantStandIn::instance().sdkThread(); }

bool Lockstep::allIdle(std::chrono::steady_clock::time_point deadline) {
    // Clamped at zero, since an earlier wait in the same pass may have used up the time.
    const auto left = [deadline] {
        return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          deadline - std::chrono::steady_clock::now()));
    };
    bool idle = WorkerThread::busyCount() == 0;
    if (!idle) WorkerThread::waitUntilIdle(left());
    for (platform::CallbackThread* thread : {&_activityThread, &sdkThread()}) {
        if (thread->waitUntilIdle(std::chrono::milliseconds(0))) continue;
        // Stays false even if the wait below succeeds, as the finished work may have reached a
        // thread already looked at: one busy thread costs at least a second pass.
        idle = false;
        thread->waitUntilIdle(left());
    }
    return idle;
}

}  // namespace host
