#include "Util/WorkerThread.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "Util/GameReset.h"
#include "Util/WorkerSignal.h"
#include "tests/support/GameTest.h"

namespace {

using WorkerThreadTest = testkit::GameTest;

// A job that runs until told to go.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<int> passed{0};
    std::function<void()> job() {
        return [this] {
            while (!open.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            passed.fetch_add(1);
        };
    }
};

TEST_F(WorkerThreadTest, OwnerDestructionJoinsTheJob) {
    Gate gate;
    {
        WorkerThread worker;
        ASSERT_TRUE(worker.start("gate", gate.job()));
        EXPECT_TRUE(worker.isRunning());
        EXPECT_EQ(WorkerThread::runningCount(), 1);
        gate.open.store(true);
    }
    EXPECT_EQ(gate.passed.load(), 1);
    EXPECT_EQ(WorkerThread::runningCount(), 0);
}

TEST_F(WorkerThreadTest, SecondStartWhileRunningIsRefusedThenAllowedAfterTheEnd) {
    Gate gate;
    WorkerThread worker;
    ASSERT_TRUE(worker.start("gate", gate.job()));
    EXPECT_FALSE(worker.start("gate", gate.job()));
    gate.open.store(true);
    worker.join();
    EXPECT_FALSE(worker.isRunning());
    EXPECT_TRUE(worker.start("gate again", gate.job(), WorkerThread::Priority::BELOW_CALLER));
    worker.join();
    EXPECT_EQ(gate.passed.load(), 2);
}

// A long job watches its worker's flag: the owner's stop ends it, and the next start runs with it lowered.
TEST_F(WorkerThreadTest, TheOwnersStopEndsAJobWatchingItsFlagAndTheNextStartLowersIt) {
    WorkerThread worker;
    std::atomic<int> stoppedRuns{0};
    const std::atomic<bool>* stop = worker.stopFlag();
    const auto untilStopped = [stop, &stoppedRuns] {
        while (!stop->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stoppedRuns.fetch_add(1);
    };
    ASSERT_TRUE(worker.start("until stopped", untilStopped));
    worker.requestStop();
    worker.join();
    EXPECT_EQ(stoppedRuns.load(), 1);
    EXPECT_TRUE(stop->load()) << "raised until the next start";

    std::atomic<bool> loweredAtStart{false};
    ASSERT_TRUE(worker.start("next", [stop, &loweredAtStart] { loweredAtStart.store(!stop->load()); }));
    worker.join();
    EXPECT_TRUE(loweredAtStart.load());
}

TEST_F(WorkerThreadTest, GameResetJoinsWorkersStillStarted) {
    Gate gate;
    auto worker = std::make_unique<WorkerThread>();
    std::atomic<bool> captureGone{false};
    auto capture = std::shared_ptr<int>(new int(1), [&captureGone](int* p) {
        captureGone.store(true);
        delete p;
    });
    ASSERT_TRUE(worker->start("held", [job = gate.job(), capture] { job(); }));
    capture.reset();
    gate.open.store(true);
    GameReset::run();
    EXPECT_EQ(gate.passed.load(), 1);
    EXPECT_TRUE(captureGone.load());  // the job and what it held went at the join
    EXPECT_EQ(WorkerThread::joinAll(), 0);
}

// The reset's join runs on the main thread: a worker another thread started is that thread's to join.
TEST_F(WorkerThreadTest, JoinAllTakesOnlyTheCallingThreadsWorkers) {
    Gate gate;
    WorkerThread worker;
    ASSERT_TRUE(worker.start("main's", gate.job()));
    int joinedElsewhere = -1;
    std::thread other([&joinedElsewhere] { joinedElsewhere = WorkerThread::joinAll(); });
    other.join();
    EXPECT_EQ(joinedElsewhere, 0);
    EXPECT_TRUE(worker.isRunning());

    gate.open.store(true);
    worker.join();

    // A worker a job starts is joined by that job, also while the main thread's join takes the job.
    Gate inner;
    std::atomic<int> innerState{0};  // 1 started, -1 refused
    std::atomic<bool> release{false};
    ASSERT_TRUE(worker.start("outer", [&inner, &innerState, &release] {
        WorkerThread nested;
        innerState.store(nested.start("inner", inner.job()) ? 1 : -1);
        if (innerState.load() < 0) return;
        while (!release.load()) std::this_thread::yield();
        inner.open.store(true);
        nested.join();
    }));
    while (innerState.load() == 0) std::this_thread::yield();
    ASSERT_EQ(innerState.load(), 1);
    release.store(true);  // the inner job is still waiting as the join below looks at the workers
    EXPECT_EQ(WorkerThread::joinAll(), 1);
    EXPECT_EQ(inner.passed.load(), 1);
    EXPECT_EQ(WorkerThread::runningCount(), 0);
}

TEST_F(WorkerThreadTest, WaitUntilWakesAsJobsReturnAndGivesUpAtTheTimeOut) {
    Gate gate;
    WorkerThread first;
    WorkerThread second;
    ASSERT_TRUE(first.start("first", gate.job()));
    ASSERT_TRUE(second.start("second", [] {}));
    EXPECT_TRUE(WorkerThread::waitUntil([&second] { return !second.isRunning(); }, std::chrono::seconds(30)));
    EXPECT_FALSE(WorkerThread::waitUntil([&first] { return !first.isRunning(); }, std::chrono::milliseconds(1)));
    EXPECT_TRUE(first.isRunning());
    gate.open.store(true);
    EXPECT_TRUE(WorkerThread::waitUntil([] { return WorkerThread::runningCount() == 0; }, std::chrono::seconds(30)));
    EXPECT_EQ(gate.passed.load(), 1);
}

// What a host in lockstep with the workers waits for: a job is work under way from its start, but not while
// it sleeps on its signal with nothing to do; work handed over through the signal counts from the hand-over,
// before the job has woken, and while hand-overs are held it waits for their release; a pause before more
// work is busy, a pause nobody waits for is not.
TEST_F(WorkerThreadTest, WorkIsUnderWayFromTheHandOverUntilTheJobSleepsOrReturns) {
    std::mutex lock;  // guards the four below
    int handed = 0;
    int done = 0;
    bool end = false;
    bool pauseCut = false;
    WorkerSignal signal;
    WorkerThread worker;
    std::unique_lock<std::mutex> heldAtTheStart(lock);  // the job cannot go to sleep yet
    ASSERT_TRUE(worker.start("signalled", [&] {
        std::unique_lock<std::mutex> hold(lock);
        while (!end || done < handed) {
            if (done < handed) ++done;
            else signal.sleep(hold);
        }
        signal.waitFor(hold, std::chrono::seconds(30), [&pauseCut] { return pauseCut; });
        signal.sleepFor(hold, std::chrono::seconds(30), [&end, &pauseCut] { return !end || !pauseCut; });
    }));
    EXPECT_EQ(WorkerThread::busyCount(), 1) << "from the start on";
    heldAtTheStart.unlock();
    ASSERT_TRUE(WorkerThread::waitUntilIdle(std::chrono::seconds(30)));
    for (int round = 1; round <= 2; ++round) {
        {
            std::lock_guard<std::mutex> hold(lock);
            ++handed;
            signal.handOver();
            EXPECT_EQ(WorkerThread::busyCount(), 1) << "before the job could wake";
        }
        ASSERT_TRUE(WorkerThread::waitUntilIdle(std::chrono::seconds(30)));
        std::lock_guard<std::mutex> hold(lock);
        EXPECT_EQ(done, round);
    }
    // Held (a frame runs): the hand-over counts, and the job starts on it at the release.
    WorkerThread::holdHandOvers();
    {
        std::lock_guard<std::mutex> hold(lock);
        ++handed;
        signal.handOver();
    }
    EXPECT_FALSE(WorkerThread::waitUntilIdle(std::chrono::milliseconds(20)));
    {
        std::lock_guard<std::mutex> hold(lock);
        EXPECT_EQ(done, 2) << "held";
    }
    WorkerThread::releaseHandOvers();
    ASSERT_TRUE(WorkerThread::waitUntilIdle(std::chrono::seconds(30)));
    {
        std::lock_guard<std::mutex> hold(lock);
        EXPECT_EQ(done, 3);
    }
    {
        std::lock_guard<std::mutex> hold(lock);
        end = true;
        signal.wake();
    }
    EXPECT_FALSE(WorkerThread::waitUntilIdle(std::chrono::milliseconds(20))) << "a pause before more work";
    {
        std::lock_guard<std::mutex> hold(lock);
        pauseCut = true;
        signal.wake();
    }
    ASSERT_TRUE(WorkerThread::waitUntilIdle(std::chrono::seconds(30)));
    EXPECT_TRUE(worker.isRunning()) << "idle in the pause at its end";
    {
        std::lock_guard<std::mutex> hold(lock);
        end = false;  // cuts the last pause
        signal.wake();
    }
    worker.join();
    EXPECT_EQ(WorkerThread::busyCount(), 0);
}

TEST_F(WorkerThreadTest, JoinWithoutStartReturnsAtOnce) {
    WorkerThread worker;
    worker.join();
    EXPECT_FALSE(worker.isRunning());
}

}  // namespace
