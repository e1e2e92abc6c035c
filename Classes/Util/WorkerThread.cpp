#include "Util/WorkerThread.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "Frame/GameLog.h"
#include "Util/GameReset.h"
#include "Util/WorkerSignal.h"

namespace {

std::mutex g_workersLock;  // guards g_workers
std::vector<WorkerThread*> g_workers;  // every worker with a thread to join
std::atomic<int> g_running{0};
// Told of every job's return and of the work under way going down, for waitUntil and waitUntilIdle.
std::mutex g_endLock;
std::condition_variable g_ended;
int g_busy = 0;  // g_endLock
bool g_handOversHeld = false;  // g_endLock
std::vector<WorkerSignal*> g_heldHandOvers;  // g_endLock: signals to notify at the release


void untrack(WorkerThread* worker) {
    std::lock_guard<std::mutex> hold(g_workersLock);
    g_workers.erase(std::remove(g_workers.begin(), g_workers.end(), worker), g_workers.end());
}

// Attributes for a thread one step below the caller's priority; false when the system refuses them.
bool belowCallerAttributes(pthread_attr_t& attributes) {
    int policy = 0;
    sched_param parameters{};
    if (pthread_getschedparam(pthread_self(), &policy, &parameters) != 0) return false;
    parameters.sched_priority = std::max(parameters.sched_priority - 1, sched_get_priority_min(policy));
    return pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED) == 0 &&
           pthread_attr_setschedpolicy(&attributes, policy) == 0 &&
           pthread_attr_setschedparam(&attributes, &parameters) == 0;
}

}  // namespace

WorkerThread::~WorkerThread() { join(); }

bool WorkerThread::start(const std::string& name, std::function<void()> job, Priority priority) {
    if (_running.load()) {
        GameLog::info("%s is still running.", _name.c_str());
        return false;
    }
    join();
    _stop.store(false);
    _name = name;
    _job = std::move(job);
    _running.store(true);
    g_running.fetch_add(1);
    countWork(1);

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    bool started = priority == Priority::BELOW_CALLER && belowCallerAttributes(attributes) &&
                   pthread_create(&_thread, &attributes, &WorkerThread::run, this) == 0;
    pthread_attr_destroy(&attributes);
    // Without the right to choose a scheduling, the thread runs with the default one.
    if (!started) started = pthread_create(&_thread, nullptr, &WorkerThread::run, this) == 0;
    if (!started) {
        _running.store(false);
        g_running.fetch_sub(1);
        countWork(-1);
        _job = nullptr;
        GameLog::info("Failed to create thread %s.", name.c_str());
        return false;
    }
    pthread_setname_np(_thread, name.substr(0, 15).c_str());  // the system keeps 15 characters
    _joinable = true;
    {
        std::lock_guard<std::mutex> hold(g_workersLock);
        _owner = pthread_self();
        g_workers.push_back(this);
    }
    GameReset::atResetEnd(&WorkerThread::joinAllAtReset);
    return true;
}

void* WorkerThread::run(void* self) {
    WorkerThread* worker = static_cast<WorkerThread*>(self);
    worker->_job();
    worker->_running.store(false);
    g_running.fetch_sub(1);
    countWork(-1);
    return nullptr;
}

void WorkerThread::join() {
    if (!_joinable) return;
    if (pthread_equal(_thread, pthread_self())) {
        GAME_FAILED_CHECK("A worker cannot join itself.");
        return;
    }
    pthread_join(_thread, nullptr);
    _joinable = false;
    _job = nullptr;  // what the job captured goes on the owner's thread
    untrack(this);
}

int WorkerThread::joinAll() {
    std::vector<WorkerThread*> workers;
    {
        std::lock_guard<std::mutex> hold(g_workersLock);
        const pthread_t self = pthread_self();
        for (WorkerThread* worker : g_workers) {
            if (pthread_equal(worker->_owner, self)) workers.push_back(worker);
        }
    }
    for (WorkerThread* worker : workers) worker->join();
    return static_cast<int>(workers.size());
}

void WorkerThread::joinAllAtReset() { joinAll(); }

int WorkerThread::runningCount() { return g_running.load(); }

bool WorkerThread::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> hold(g_endLock);
    return g_ended.wait_for(hold, timeout, done);
}

int WorkerThread::busyCount() {
    std::lock_guard<std::mutex> hold(g_endLock);
    return g_busy;
}

bool WorkerThread::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> hold(g_endLock);
    return g_ended.wait_for(hold, timeout, [] { return g_busy == 0; });
}

void WorkerThread::countWork(int change) {
    if (change == 0) return;
    {
        // Through the lock, so that a waiter between its look and its sleep cannot miss the change.
        std::lock_guard<std::mutex> hold(g_endLock);
        g_busy += change;
    }
    if (change < 0) g_ended.notify_all();
}

void WorkerThread::holdHandOvers() {
    std::lock_guard<std::mutex> hold(g_endLock);
    g_handOversHeld = true;
}

void WorkerThread::releaseHandOvers() {
    std::vector<WorkerSignal*> held;
    {
        std::lock_guard<std::mutex> hold(g_endLock);
        g_handOversHeld = false;
        held.swap(g_heldHandOvers);
    }
    // Their sleepers were counted busy at the hand-over, under the lock that guards their work: a late
    // notify finds them waiting. The holder's thread is the one that ends the signals' owners.
    for (WorkerSignal* signal : held) signal->_wake.notify_all();
}

bool WorkerThread::holdHandOver(WorkerSignal* signal) {
    std::lock_guard<std::mutex> hold(g_endLock);
    if (!g_handOversHeld) return false;
    if (std::find(g_heldHandOvers.begin(), g_heldHandOvers.end(), signal) == g_heldHandOvers.end()) {
        g_heldHandOvers.push_back(signal);
    }
    return true;
}

void WorkerThread::forgetHandOver(WorkerSignal* signal) {
    std::lock_guard<std::mutex> hold(g_endLock);
    g_heldHandOvers.erase(std::remove(g_heldHandOvers.begin(), g_heldHandOvers.end(), signal), g_heldHandOvers.end());
}
