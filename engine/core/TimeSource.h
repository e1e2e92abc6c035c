#pragma once
// The clocks the engine and the game read. Host mode reads the real clocks; test mode starts both clocks
// at a set instant and moves them only by each frame's dt and by explicit advances; frame mode is test
// mode started at the real instant.
#include <atomic>
#include <cstdint>
#include <mutex>

namespace engine {

class TimeSource {
public:
    static TimeSource* getInstance();

    // Test mode from the given instant (wall clock in microseconds since the epoch, monotonic in ms).
    void setTestMode(int64_t wallMicrosAtStart, int64_t monotonicMillisAtStart);
    void setHostMode();
    // Frame mode: both clocks start at the real ones now, on the whole second, and then move as test mode's
    // do, so that a run faster than real time keeps the game's time in step with its frames.
    void setFrameMode();
    bool isTestMode() const;
    // Moves the test clocks forward; does nothing in host mode. The director calls it once per frame.
    void advance(double seconds);
    // Back to host mode.
    void reset();

    int64_t getMonotonicMillis() const;
    // The same clock in microseconds: spans measured on it in whole milliseconds do not depend on where
    // the clock's millisecond ticks fall.
    int64_t getMonotonicMicros() const;
    int64_t getWallMicros() const;
    double getWallSeconds() const;

private:
    TimeSource() = default;
    int64_t elapsedTestMicros() const;
    // Writes the test clocks' readings for the readers; under the lock.
    void publishTestReadings();

    // Clocks are read from worker threads too, and by many figures a frame: readers take the published
    // readings without a lock, and the writers, who hold it, publish each change whole per clock.
    std::mutex _mutex;
    std::atomic<bool> _testMode{false};
    std::atomic<int64_t> _testWallMicros{0};
    std::atomic<int64_t> _testMonotonicMillis{0};
    std::atomic<int64_t> _testMonotonicMicros{0};
    int64_t _wallMicrosAtStart = 0;
    int64_t _monotonicMillisAtStart = 0;
    double _elapsedSeconds = 0.0;  // kept in double so that 60 frames of 1/60 make one second
};

}  // namespace engine
