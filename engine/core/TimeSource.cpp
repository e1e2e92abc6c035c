/*
 * Answers every clock query either from the real system and steady clocks or from a simulated pair
 * that stands still until it is advanced. The mode setters and the advance take the mutex, change
 * the start values, elapsed time or mode flag, and publish simulated readings into atomics.
 * Readers take no lock: they test the flag, then load one atomic or ask the real clock. Simulated
 * readings are computed afresh from start plus total elapsed, so rounding never adds up.
 */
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
    _wallMicrosAtStart = wallMicrosAtStart;
    _monotonicMillisAtStart = monotonicMillisAtStart;
    // Entering test mode again restarts from the new instant, so readings may step backwards here,
    // which an advance cannot cause.
    _elapsedSeconds = 0.0;
    publishTestReadings();
    // After the readings, so that a reader who sees test mode sees them too.
    _testMode.store(true, std::memory_order_release);
}

void TimeSource::setHostMode() {
    std::lock_guard<std::mutex> lock(_mutex);
    _testMode.store(false, std::memory_order_release);
}

void TimeSource::setFrameMode() {
    // On the whole second: which frame a second of the clocks ends in must not depend on the instant of the start.
    const auto wall = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto monotonic = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch());
    // No lock is held at this point because setTestMode takes the mutex itself, and std::mutex
    // must not be locked twice by one thread.
    setTestMode(std::chrono::duration_cast<std::chrono::microseconds>(wall).count(),
                std::chrono::duration_cast<std::chrono::milliseconds>(monotonic).count());
}

bool TimeSource::isTestMode() const { return _testMode.load(std::memory_order_acquire); }

void TimeSource::advance(double seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Relaxed is enough: the flag is written only under this same mutex.
    if (!_testMode.load(std::memory_order_relaxed) || seconds <= 0.0) return;
    _elapsedSeconds += seconds;
    publishTestReadings();
}

void TimeSource::reset() { setHostMode(); }

// Rounds instead of truncating: a sum of frame times a hair below 1.0 still gives 1000000, not
// 999999.
int64_t TimeSource::elapsedTestMicros() const { return std::llround(_elapsedSeconds * 1e6); }

void TimeSource::publishTestReadings() {
    const int64_t elapsed = elapsedTestMicros();
    _testWallMicros.store(_wallMicrosAtStart + elapsed, std::memory_order_release);
    _testMonotonicMillis.store(_monotonicMillisAtStart + elapsed / 1000, std::memory_order_release);
    _testMonotonicMicros.store(_monotonicMillisAtStart * 1000 + elapsed, std::memory_order_release);
}

int64_t TimeSource::getMonotonicMillis() const {
    if (isTestMode()) return _testMonotonicMillis.load(std::memory_order_acquire);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int64_t TimeSource::getMonotonicMicros() const {
    if (isTestMode()) return _testMonotonicMicros.load(std::memory_order_acquire);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

int64_t TimeSource::getWallMicros() const {
    if (isTestMode()) return _testWallMicros.load(std::memory_order_acquire);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

double TimeSource::getWallSeconds() const { return static_cast<double>(getWallMicros()) / 1e6; }

}  // namespace engine
