#include "host/FrameLoop.h"

#include <thread>

#include "engine/core/Director.h"
#include "host/Lockstep.h"
#include "host/ScriptPlayer.h"
#include "host/ThreadCpu.h"

namespace host {
namespace {

constexpr double kTimeTolerance = 1e-6;

}  // namespace

LoopSummary FrameLoop::run() {
    engine::Director* director = engine::Director::getInstance();
    LoopSummary summary;
    _lastFrame = Clock::now();
    _nextFrame = _lastFrame;
    while (!limitReached(summary) && !director->isEnded()) {
        settle();
        if (_player) playInput(summary);
        if (_player && _player->endRequested()) {
            summary.scriptEnded = true;
            break;
        }
        settle();
        const float dt = nextDelta();
        // The game's handling of the input before the frame is the frame's, as a device's touches are.
        const double inputCpuMs = _player ? _player->takeInputCpuMs() : 0.0;
        const double cpuMs = inputCpuMs + runFrame(dt);
        if (cpuMs > summary.heaviestFrameCpuMs || summary.heaviestFrame < 0) {
            summary.heaviestFrameCpuMs = cpuMs;
            summary.heaviestFrame = summary.frames;
        }
        ++summary.frames;
        summary.seconds += dt;
    }
    summary.directorEnded = director->isEnded();
    return summary;
}

void FrameLoop::playInput(const LoopSummary& summary) {
    // What the input's handlers hand the threads waits for its end as a frame's does: a tap that queues two
    // requests sends them together, whatever the wall time.
    if (_lockstep) _lockstep->holdAnswers();
    _player->beforeFrame(summary.frames, summary.seconds);
    if (_lockstep) _lockstep->releaseAnswers();
}

void FrameLoop::settle() {
    if (_lockstep) _lockstep->settle();
}

double FrameLoop::runFrame(float dt) {
    if (_lockstep) _lockstep->holdAnswers();
    const double start = threadCpuMs();
    engine::Director::getInstance()->mainLoop(dt);
    const double cpuMs = threadCpuMs() - start;
    if (_lockstep) _lockstep->releaseAnswers();
    return cpuMs;
}

bool FrameLoop::limitReached(const LoopSummary& summary) const {
    if (_limits.frames >= 0 && summary.frames >= _limits.frames) return true;
    return _limits.seconds >= 0.0 && summary.seconds >= _limits.seconds - kTimeTolerance;
}

float FrameLoop::nextDelta() {
    // Read every frame: the game may change the interval.
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    const bool fast = _pacing == Pacing::Fast;
    const std::chrono::duration<double> wallStep(fast ? interval / _fastRatio : interval);
    const auto step = std::chrono::duration_cast<Clock::duration>(wallStep);
    _nextFrame += step;
    std::this_thread::sleep_until(_nextFrame);
    const Clock::time_point now = Clock::now();
    // Far behind (a slow frame): the schedule starts again from now instead of rushing to catch up.
    if (now - _nextFrame > step) _nextFrame = now;
    const std::chrono::duration<double> passed = now - _lastFrame;
    _lastFrame = now;
    return static_cast<float>(fast ? interval : passed.count());
}

}  // namespace host
