#pragma once
// Where a stand-in's late answers run: on its own thread, as the activity's Java thread or an SDK's
// thread would (the default; started by the first answer), or at once on the calling thread when a
// test asks for synchronous answers.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class CallbackThread {
public:
    CallbackThread() = default;
    // Runs what is queued (unless paused), then stops the thread.
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void post(std::function<void()> task);

    void setSynchronous(bool synchronous);
    bool isSynchronous() const;

    // Holds queued answers back until resume(), so that a test can see that none arrives early.
    void pause();
    void resume();

    // Blocks until everything posted has run. False when that takes longer than the time-out, which
    // only a stuck answer (or a pause) causes.
    bool waitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    void startIfNeeded();  // with _mutex held
    void run();

    mutable std::mutex _mutex;  // guards everything below
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _tasks;
    std::thread _thread;
    bool _synchronous = false;
    bool _paused = false;
    bool _busy = false;
    bool _stopping = false;
};

}  // namespace platform
