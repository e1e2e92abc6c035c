#pragma once
// How a job sleeps until it is handed work, in place of a bare condition variable: while it sleeps it is
// no work under way (WorkerThread::busyCount), and whoever hands it work wakes it through the signal, under
// the lock that guards the work, so that it counts as busy from that moment on, before it has even woken.
// A host running frames in lockstep with the workers thus never meets a worker woken but not yet busy, and
// holds the hand-overs made during a frame until the frame has run, so that no answer lands inside it.
#include <chrono>
#include <condition_variable>
#include <mutex>

class WorkerSignal {
public:
    // Sleeps until woken; it may wake without a cause, so the caller asks for its work again.
    void sleep(std::unique_lock<std::mutex>& lock);
    // Sleeps until `done()` holds or the time passed; true when it holds. For a pause whose end nobody
    // waits for (the thread's work is done and handed over).
    template <class Predicate>
    bool sleepFor(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds duration, Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + duration;
        while (!done()) {
            if (!sleepUntil(lock, deadline)) return done();
        }
        return true;
    }
    // Waits busy until `done()` holds or the time passed: a pause before work that follows it (a retry).
    template <class Predicate>
    bool waitFor(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds duration, Predicate done) {
        return _wake.wait_for(lock, duration, done);
    }
    // With the caller's lock held, on handing the job work: the sleepers count as busy from now on, and
    // wake; while hand-overs are held (WorkerThread::holdHandOvers), at their release.
    void handOver();
    // With the caller's lock held, for anything else (a stop): the sleepers count as busy and wake now.
    void wake();

    WorkerSignal() = default;
    ~WorkerSignal();
    WorkerSignal(const WorkerSignal&) = delete;
    WorkerSignal& operator=(const WorkerSignal&) = delete;

private:
    friend class WorkerThread;  // notifies the held hand-overs at their release, on the holder's thread

    // False when the deadline passed.
    bool sleepUntil(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point deadline);
    void countSleepersBusy();
    void startSleeping();
    // Whether the sleeper was woken by wake() since `wakesBefore`; if not, it counts itself busy again.
    void stopSleeping(unsigned long wakesBefore);

    std::condition_variable _wake;
    int _sleepers = 0;          // the caller's lock: sleepers counted idle, not yet woken
    unsigned long _wakes = 0;   // the caller's lock
};
