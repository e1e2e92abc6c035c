#include "engine/core/TimeSource.h"

#include <chrono>
#include <cmath>

namespace engine {

TimeSource* TimeSource::getInstance() {
    static TimeSource instance;
    return &instance;
}

void TimeSource::setTestMode(int64_t wallMicrosAtStart, int64_t monotonicMillisAtStart) {
    std::lock_guard<std::mutex> lock(_mutex);
    _testMode = true;
    _wallMicrosAtStart = wallMicrosAtStart;
    _monotonicMillisAtStart = monotonicMillisAtStart;
    _elapsedSeconds = 0.0;
}

void TimeSource::setHostMode() {
    std::lock_guard<std::mutex> lock(_mutex);
    _testMode = false;
}

void TimeSource::setFrameMode() {
    // On the whole second: which frame a second of the clocks ends in must not depend on the instant of the start.
    const auto wall = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto monotonic = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch());
    setTestMode(std::chrono::duration_cast<std::chrono::microseconds>(wall).count(),
                std::chrono::duration_cast<std::chrono::milliseconds>(monotonic).count());
}

bool TimeSource::isTestMode() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _testMode;
}

void TimeSource::advance(double seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_testMode && seconds > 0.0) _elapsedSeconds += seconds;
}

void TimeSource::reset() { setHostMode(); }

int64_t TimeSource::elapsedTestMicros() const { return std::llround(_elapsedSeconds * 1e6); }

int64_t TimeSource::getMonotonicMillis() const {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_testMode) return _monotonicMillisAtStart + elapsedTestMicros() / 1000;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int64_t TimeSource::getMonotonicMicros() const {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_testMode) return _monotonicMillisAtStart * 1000 + elapsedTestMicros();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

int64_t TimeSource::getWallMicros() const {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_testMode) return _wallMicrosAtStart + elapsedTestMicros();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

double TimeSource::getWallSeconds() const { return static_cast<double>(getWallMicros()) / 1e6; }

}  // namespace engine
