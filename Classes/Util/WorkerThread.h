#pragma once
// The one way the game starts a thread: a named, joinable thread that owns its job. The owner's
// destruction joins it, and so does the game reset (a safety net after the owners have ended theirs), so
// no job outlives the state it reports to. A job that may run long (a transfer, an extraction, a pause)
// watches its worker's stop flag, handed down as `stopFlag()` to what it calls; the owner raises it with
// `requestStop()` in its own teardown, before the join. Joining alone never interrupts a job.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <pthread.h>

class WorkerSignal;

class WorkerThread {
public:
    enum class Priority {
        DEFAULT,
        BELOW_CALLER,  // one step below the starting thread's, where the system allows it
    };

    WorkerThread() = default;
    ~WorkerThread();  // joins
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the job on a new thread, joining a finished earlier one first. False, with the failure
    // logged, when a job is still running or the thread could not be made.
    bool start(const std::string& name, std::function<void()> job, Priority priority = Priority::DEFAULT);
    // Waits for the job to end; at once when none was started. Never from the job itself.
    void join();

    // Started and not yet returned.
    bool isRunning() const { return _running.load(); }

    // The job's stop flag: raised here (owner's thread), read by the job; start() lowers it again.
    void requestStop() { _stop.store(true); }
    const std::atomic<bool>* stopFlag() const { return &_stop; }

    // Joins every worker still started on the calling thread (the game reset's part, on the main thread);
    // returns how many were joined. A worker is started, joined and destroyed on its owner's thread; one
    // that a job starts is that job's to join before it returns.
    static int joinAll();
    // Workers whose job has not returned: tests wait for zero.
    static int runningCount();
    // Until done() holds, asked again whenever a job returns, or the time-out passed; true when it holds.
    static bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

    // Work under way, for a host that runs its frames in lockstep with the workers: a job counts from its
    // start until it returns, but not while it sleeps on a WorkerSignal (Util/WorkerSignal.h). A job hands
    // its results to the main thread's queues before it returns or sleeps, so with none under way every
    // answer is there.
    static int busyCount();
    // Until no work is under way, or the time-out passed; true when none is.
    static bool waitUntilIdle(std::chrono::milliseconds timeout);
    // While held (the host running a frame), work handed over through a WorkerSignal waits for the
    // release, so that no answer is made while the frame that asked for it runs.
    static void holdHandOvers();
    static void releaseHandOvers();

private:
    friend class WorkerSignal;
    static void countWork(int change);
    // False when hand-overs are not held: the signal notifies at once.
    static bool holdHandOver(WorkerSignal* signal);
    static void forgetHandOver(WorkerSignal* signal);

    static void* run(void* self);
    static void joinAllAtReset();

    std::string _name;
    std::function<void()> _job;
    pthread_t _thread{};
    pthread_t _owner{};      // the thread that started it; guarded by the workers' list lock
    bool _joinable = false;  // owner's thread only
    std::atomic<bool> _running{false};
    std::atomic<bool> _stop{false};
};
