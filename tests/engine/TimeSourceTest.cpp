// The test and host clocks, and the main-thread queue they pace.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TimeSource.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::TimeSource;

// Test mode is already on when a test body starts, so expected times are written as the kit's
// start instants plus what the test has stepped.
class TimeSourceTest : public testkit::EngineTest {
protected:
    TimeSource* clock() { return TimeSource::getInstance(); }
    engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
};

TEST_F(TimeSourceTest, TestClocksStartAtTheInstantAndFollowFrames) {
    EXPECT_TRUE(clock()->isTestMode());
    EXPECT_EQ(clock()->getWallMicros(), testkit::kStartWallMicros);
    EXPECT_EQ(clock()->getMonotonicMillis(), testkit::kStartMonotonicMillis);

    // Frame lengths must not be cut to whole microseconds one by one: sixty times 16666 would give
    // 999960.
    step(60);  // sixty frames of 1/60 make exactly one second
    EXPECT_EQ(clock()->getWallMicros(), testkit::kStartWallMicros + 1000000);
    EXPECT_EQ(clock()->getMonotonicMillis(), testkit::kStartMonotonicMillis + 1000);

    // Three frames of 17 ms add 51 ms to the 1000 already run.
    step(3, 0.017f);
    EXPECT_EQ(clock()->getMonotonicMillis(), testkit::kStartMonotonicMillis + 1051);

    // Moves the clocks without a step: 1.051 s so far plus 2.5 s gives 3.551 s.
    clock()->advance(2.5);
    EXPECT_DOUBLE_EQ(clock()->getWallSeconds(), testkit::kStartWallMicros / 1e6 + 3.551);
}

TEST_F(TimeSourceTest, StepSecondsRunsWholeFramesOfASixtieth) {
    stepSeconds(0.5);
    EXPECT_EQ(clock()->getMonotonicMillis(), testkit::kStartMonotonicMillis + 500);
    // 0.51 s is 30.6 frames, rounded up to 31. With the 30 before, 61 frames make 1016.67 ms,
    // which reads as 1016 because milliseconds are cut, not rounded.
    stepSeconds(0.51);  // 31 frames
    EXPECT_EQ(clock()->getMonotonicMillis(), testkit::kStartMonotonicMillis + 500 + 516);
}

TEST_F(TimeSourceTest, HostModeReadsTheRealClocks) {
    clock()->setHostMode();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t realMicros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // One minute of tolerance, in microseconds, covers the time between the two readings.
    EXPECT_NEAR(static_cast<double>(clock()->getWallMicros()), static_cast<double>(realMicros), 60e6);
    const int64_t before = clock()->getMonotonicMillis();
    // Were the clocks still following frames, these would add 100 s, far over the 10 s allowed
    // below for real time passing.
    step(10, 10.f);  // frames no longer move the clocks
    EXPECT_LT(clock()->getMonotonicMillis() - before, 10000);
}

TEST_F(TimeSourceTest, FrameModeStartsAtTheRealClocksAndThenFollowsFrames) {
    clock()->setFrameMode();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t realMicros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    EXPECT_NEAR(static_cast<double>(clock()->getWallMicros()), static_cast<double>(realMicros), 60e6);
    // Both starting values are read before any step, so the differences below hold frame time
    // alone and can be compared exactly.
    const int64_t wall = clock()->getWallMicros();
    const int64_t monotonic = clock()->getMonotonicMillis();
    EXPECT_EQ(wall % 1000000, 0) << "on a whole second";
    EXPECT_EQ(monotonic % 1000, 0);
    step(10, 10.f);  // a hundred seconds of frames, whatever the wall clock did meanwhile
    EXPECT_EQ(clock()->getWallMicros() - wall, 100000000);
    EXPECT_EQ(clock()->getMonotonicMillis() - monotonic, 100000);
}

TEST_F(TimeSourceTest, AWorkerThreadReadsTheTestClocksAsTheFramesMoveThem) {
    constexpr int kFrames = 2000;
    std::atomic<bool> done{false};
    // This flag and lastWall are plain variables: the worker writes them, and this thread reads
    // them only after the join.
    bool backwards = false;
    int64_t lastWall = 0;
    std::thread worker([&] {
        int64_t wall = 0;
        int64_t monotonic = 0;
        while (!done.load()) {
            const int64_t readWall = clock()->getWallMicros();
            const int64_t readMonotonic = clock()->getMonotonicMicros();
            // Each clock is compared with its own last reading only, as an advance may fall
            // between the two reads.
            backwards = backwards || readWall < wall || readMonotonic < monotonic;
            wall = readWall;
            monotonic = readMonotonic;
        }
        // Read once done is seen as true, which is set after the last advance, so this must show
        // all 2000 steps of 1000 microseconds.
        lastWall = clock()->getWallMicros();
    });
    for (int frame = 0; frame < kFrames; ++frame) clock()->advance(0.001);
    done.store(true);
    worker.join();
    EXPECT_FALSE(backwards);
    EXPECT_EQ(lastWall, testkit::kStartWallMicros + kFrames * 1000);
    EXPECT_EQ(clock()->getMonotonicMillis(), testkit::kStartMonotonicMillis + kFrames);
}

TEST_F(TimeSourceTest, PostedFunctionsRunInTheNextFrameInOrder) {
    std::vector<int> ran;
    scheduler()->performFunctionInMainThread([&] { ran.push_back(1); });
    scheduler()->performFunctionInMainThread([&] { ran.push_back(2); });
    // Posting only queues the function; nothing runs until a frame is stepped, even when the post
    // comes from the main thread.
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(scheduler()->getPendingMainThreadFunctionCount(), 2u);
    step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(scheduler()->getPendingMainThreadFunctionCount(), 0u);
}

TEST_F(TimeSourceTest, APostMadeWhileTheQueueDrainsRunsAFrameLater) {
    std::vector<int> ran;
    scheduler()->performFunctionInMainThread([&] {
        ran.push_back(1);
        // The inner post must wait for the next frame. If the drain also took posts made during
        // it, a function that posts itself again would never let the frame end.
        scheduler()->performFunctionInMainThread([&] { ran.push_back(2); });
    });
    step();
    EXPECT_EQ(ran, std::vector<int>{1});
    step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(TimeSourceTest, PostsFromSeveralThreadsKeepEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 250;
    std::vector<std::pair<int, int>> ran;  // (thread, sequence); written on this thread only
    // Fetched once on this thread, so the workers share a plain pointer and do not go through the
    // director.
    engine::Scheduler* queue = scheduler();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&ran, queue, t] {
            for (int i = 0; i < kPosts; ++i) queue->performFunctionInMainThread([&ran, t, i] { ran.emplace_back(t, i); });
        });
    }
    // All 1000 posts are queued before the step, so a single frame must run every one of them.
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(ran.empty());

    step();

    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPosts));
    // Holds the sequence number due next from each thread. Threads may interleave freely: (0,0),
    // (2,0), (0,1) passes, while (0,1) ahead of (0,0) fails.
    std::vector<int> next(kThreads, 0);
    for (const auto& [thread, sequence] : ran) EXPECT_EQ(sequence, next[thread]++);
}

TEST_F(TimeSourceTest, WaitingForAPostFromAnotherThread) {
    int ran = 0;
    engine::Scheduler* queue = scheduler();
    std::thread worker([queue, &ran] { queue->performFunctionInMainThread([&ran] { ++ran; }); });
    // The worker may post before or after this wait begins; it must report the post either way.
    EXPECT_TRUE(waitForPost());
    worker.join();
    // The posted function runs here on the test's thread, so ran needs no lock.
    EXPECT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(ran, 1);
    // With the queue drained and no time to wait, there is no post to report.
    EXPECT_FALSE(waitForPost(std::chrono::milliseconds(0)));
}

}  // namespace
