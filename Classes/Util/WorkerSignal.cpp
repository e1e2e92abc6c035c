/*
 * Keeps the count of busy workers right while jobs sleep on a condition variable. A sleeper takes
 * itself off the count, and whoever wakes it puts it back before notifying.
 */
#include "Util/WorkerSignal.h"

#include "Util/WorkerThread.h"

void WorkerSignal::sleep(std::unique_lock<std::mutex>& lock) {
    const unsigned long wakesBefore = _wakes;
    startSleeping();
    _wake.wait(lock);
    stopSleeping(wakesBefore);
}

bool WorkerSignal::sleepUntil(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point deadline) {
    const unsigned long wakesBefore = _wakes;
    startSleeping();
    const bool woken = _wake.wait_until(lock, deadline) == std::cv_status::no_timeout;
    stopSleeping(wakesBefore);
    return woken;
}

WorkerSignal::~WorkerSignal() { WorkerThread::forgetHandOver(this); }

void WorkerSignal::handOver() {
    countSleepersBusy();
    if (!WorkerThread::holdHandOver(this)) _wake.notify_all();
}

void WorkerSignal::wake() {
    countSleepersBusy();
    _wake.notify_all();
}

void WorkerSignal::countSleepersBusy() {
    WorkerThread::countWork(_sleepers);
    _sleepers = 0;
    ++_wakes;
}

void WorkerSignal::startSleeping() {
    ++_sleepers;
    WorkerThread::countWork(-1);
}

void WorkerSignal::stopSleeping(unsigned long wakesBefore) {
    // A changed _wakes means countSleepersBusy() has already counted this sleeper and zeroed
    // _sleepers; doing it again would count it twice. After a time-out or spurious wake it is
    // unchanged.
    if (_wakes != wakesBefore) return;  // wake() counted it
    --_sleepers;
    WorkerThread::countWork(1);
}
