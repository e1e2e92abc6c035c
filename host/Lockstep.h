#pragma once
// Fast frames in lockstep with the game's threads: before each frame, the work handed to the workers
// (the server client, downloads, extraction) and the answers of the activity's and the platform SDK's
// threads are waited for until none is under way, so that every answer is queued for the main thread
// before the frame that takes it; what a frame hands them waits for the frame's end. The same seed and
// script then give the same frames and draws whatever the wall time of that work. A wait longer than any answer takes (a thread that never goes idle) is
// logged and ends the lockstep for the rest of the run, which then goes on paced by its ratio alone.
#include <chrono>

namespace platform {
class CallbackThread;
}

namespace host {

constexpr std::chrono::seconds kLongestLockstepWait{60};

class Lockstep {
public:
    // Not owned; it outlives the frames.
    explicit Lockstep(platform::CallbackThread& activityThread,
                      std::chrono::milliseconds longestWait = kLongestLockstepWait)
        : _activityThread(activityThread), _longestWait(longestWait) {}

    // Blocks until no thread has work under way.
    void settle();
    // Around a frame and around the input played before it: the work they hand the threads waits for their
    // end, so that no answer lands while the frame that asked for it runs (the frame's later steps would take
    // it or not by the wall clock), and requests handed over together go together.
    void holdAnswers();
    void releaseAnswers();
    bool isGivenUp() const { return _givenUp; }

private:
    // One look at every thread, each waited for in turn; true when none had work.
    bool allIdle(std::chrono::steady_clock::time_point deadline);
    platform::CallbackThread& sdkThread();

    platform::CallbackThread& _activityThread;
    std::chrono::milliseconds _longestWait;
    bool _givenUp = false;
};

}  // namespace host
