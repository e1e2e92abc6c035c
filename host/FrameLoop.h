#pragma once
// Runs the director's frames until a limit is reached or the director has ended. Real time paces the
// frames by the director's animation interval and gives each the time that really passed; fast gives
// each exactly one interval and runs them at most `fastRatio` times faster than real time, so that the
// game's threads (network, downloads, extraction) keep their place among the frames as in real time.
// A script player gets the gap before every frame; a lockstep, when set, waits for the game's threads
// before the player looks at the log and again before the frame runs what the player delivered, and holds
// what the frame hands them until it has run.
#include <chrono>

namespace host {

class Lockstep;
class ScriptPlayer;

enum class Pacing { RealTime, Fast };

constexpr double kDefaultFastRatio = 50.0;

struct FrameLimits {
    long frames = -1;       // negative: none
    double seconds = -1.0;  // of the frame clock; negative: none
};

struct LoopSummary {
    long frames = 0;
    double seconds = 0.0;  // the frame clock: the sum of the frames' dt
    bool directorEnded = false;
    bool scriptEnded = false;  // an "end" command stopped the run
    double heaviestFrameCpuMs = 0.0;  // the main thread's CPU time in the costliest frame, with its input's handling
    long heaviestFrame = -1;          // its number, as the script counts frames; -1: no frame ran
};

class FrameLoop {
public:
    // `fastRatio` (at least 1) bounds how far the frame clock of a fast run gets ahead of wall time.
    FrameLoop(Pacing pacing, FrameLimits limits, double fastRatio = kDefaultFastRatio)
        : _pacing(pacing), _limits(limits), _fastRatio(fastRatio) {}

    // Not owned; may be null.
    void setScriptPlayer(ScriptPlayer* player) { _player = player; }
    // Not owned; may be null.
    void setLockstep(Lockstep* lockstep) { _lockstep = lockstep; }

    LoopSummary run();

private:
    bool limitReached(const LoopSummary& summary) const;
    // Waits for the frame's turn on the wall clock; the frame's dt.
    float nextDelta();

    Pacing _pacing;
    FrameLimits _limits;
    double _fastRatio;
    void settle();
    // The script's input of the gap before a frame, in lockstep as a frame is.
    void playInput(const LoopSummary& summary);
    // The main thread's CPU time the frame took, in milliseconds.
    double runFrame(float dt);

    ScriptPlayer* _player = nullptr;
    Lockstep* _lockstep = nullptr;
    using Clock = std::chrono::steady_clock;
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;  // frames keep to a fixed schedule, so oversleeping does not add up
};

}  // namespace host
