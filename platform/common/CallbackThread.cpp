#include "platform/common/CallbackThread.h"

#include <utility>

namespace platform {

CallbackThread::~CallbackThread() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void CallbackThread::post(std::function<void()> task) {
    std::unique_lock<std::mutex> lock(_mutex);
    if (_synchronous) {
        lock.unlock();
        task();
        return;
    }
    _tasks.push_back(std::move(task));
    startIfNeeded();
    lock.unlock();
    _wake.notify_all();
}

void CallbackThread::setSynchronous(bool synchronous) {
    std::lock_guard<std::mutex> lock(_mutex);
    _synchronous = synchronous;
}

bool CallbackThread::isSynchronous() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _synchronous;
}

void CallbackThread::pause() {
    std::lock_guard<std::mutex> lock(_mutex);
    _paused = true;
}

void CallbackThread::resume() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _paused = false;
    }
    _wake.notify_all();
}

bool CallbackThread::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _idle.wait_for(lock, timeout, [this] { return _tasks.empty() && !_busy; });
}

void CallbackThread::startIfNeeded() {
    if (!_thread.joinable()) _thread = std::thread([this] { run(); });
}

void CallbackThread::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || (!_paused && !_tasks.empty()); });
        if (_paused || _tasks.empty()) return;  // stopping
        auto task = std::move(_tasks.front());
        _tasks.pop_front();
        _busy = true;
        lock.unlock();
        task();
        lock.lock();
        _busy = false;
        if (_tasks.empty()) _idle.notify_all();
    }
}

}  // namespace platform
