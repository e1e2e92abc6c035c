#pragma once
// Lets a server thread that waits on purpose (a delay fault) end its wait when the server stops.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace devserver {

class StopSignal {
public:
    void raise();
    // Waits `duration` unless the signal is raised first; false when it was.
    bool waitUnlessRaised(std::chrono::milliseconds duration);

private:
    std::mutex _mutex;  // guards _raised
    std::condition_variable _changed;
    bool _raised = false;
};

}  // namespace devserver
