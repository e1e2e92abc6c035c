// Fast frames in lockstep with the game's threads: an answer that takes wall time, from a worker or from
// the activity's thread, reaches the frame after the one that asked for it, as an instant one would; a
// thread that never goes idle ends the lockstep with a warning, and the frames go on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "Util/WorkerThread.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "host/FrameLoop.h"
#include "host/Lockstep.h"
#include "platform/common/CallbackThread.h"
#include "tests/host/HostEngineTest.h"

namespace host_test {
namespace {

constexpr double kUnpacedRatio = 1e6;  // frames as fast as they go: only the lockstep holds them

class LockstepThread : public HostEngineTest {
protected:
    void SetUp() override {
        HostEngineTest::SetUp();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }
    void TearDown() override {
        worker.join();
        activity.waitUntilIdle();
        HostEngineTest::TearDown();
    }
    // Runs fast frames in lockstep; on the third, `ask` is called on the main thread.
    void runFrames(long frames, const std::function<void()>& ask, std::chrono::milliseconds longestWait) {
        host::Lockstep lockstep(activity, longestWait);
        engine::Director* director = engine::Director::getInstance();
        director->getScheduler()->schedule(
            [this, ask, director](float) {
                askedInFrame = director->getTotalFrames();
                ask();
            },
            this, 0.f, 0, 2.5f / 60.f, false, "ask");
        host::FrameLoop loop(host::Pacing::Fast, host::FrameLimits{frames, -1.0}, kUnpacedRatio);
        loop.setLockstep(&lockstep);
        EXPECT_EQ(loop.run().frames, frames);
        givenUp = lockstep.isGivenUp();
    }
    // Posts the answer to the main thread after `wallTime`, as a network answer arrives.
    std::function<void()> slowAnswer(std::chrono::milliseconds wallTime) {
        return [this, wallTime] {
            std::this_thread::sleep_for(wallTime);
            engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
                [this] { answeredInFrame = engine::Director::getInstance()->getTotalFrames(); });
        };
    }

    WorkerThread worker;
    platform::CallbackThread activity;
    unsigned int askedInFrame = 0;
    unsigned int answeredInFrame = 0;
    bool givenUp = false;
};

TEST_F(LockstepThread, ASlowAnswerReachesTheFrameAfterTheAsking) {
    struct Case {
        const char* thread;
        bool onWorker;
    };
    for (const Case c : {Case{"a worker", true}, Case{"the activity's thread", false}}) {
        SCOPED_TRACE(c.thread);
        answeredInFrame = 0;
        runFrames(10, [this, c] {
            if (c.onWorker) worker.start("slow answer", slowAnswer(std::chrono::milliseconds(50)));
            else activity.post(slowAnswer(std::chrono::milliseconds(50)));
        }, host::kLongestLockstepWait);
        EXPECT_FALSE(givenUp);
        EXPECT_EQ(answeredInFrame, askedInFrame + 1) << "asked in frame " << askedInFrame;
        worker.join();
    }
}

TEST_F(LockstepThread, AThreadThatNeverGoesIdleEndsTheLockstepAndTheFramesGoOn) {
    std::atomic<bool> release{false};
    runFrames(10, [this, &release] {
        worker.start("stuck", [&release] {
            while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }, std::chrono::milliseconds(30));
    EXPECT_TRUE(givenUp);
    EXPECT_TRUE(platform::androidLog().contains(
        "lockstep: the game's threads still had work after 30 ms of wall time; the frames go on without waiting for them"));
    EXPECT_TRUE(worker.isRunning());
    release.store(true);
    worker.join();
    EXPECT_EQ(WorkerThread::busyCount(), 0);
}

}  // namespace
}  // namespace host_test
