#include "Util/WorkerThread.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Util/GameReset.h"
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

TEST_F(WorkerThreadTest, JoinWithoutStartReturnsAtOnce) {
    WorkerThread worker;
    worker.join();
    EXPECT_FALSE(worker.isRunning());
}

}  // namespace
