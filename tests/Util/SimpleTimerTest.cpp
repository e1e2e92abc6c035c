/*
 * Drives the timer singleton through frames and checks which callbacks ran and in what order.
 * Timers fire by whole seconds of server time, and only during an update of the scene that holds
 * the singleton. The callbacks write labels into a list that the tests compare. The last group
 * lets callbacks change the timers while due ones are being fired: removing, adding, refreshing,
 * cleaning and even destroying the singleton.
 */
#include "Util/SimpleTimer.h"

#include <limits>
#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Scene.h"
#include "tests/support/GameTest.h"

namespace {

class SimpleTimerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        // The singleton gets its updates as a node of the running scene, so without this no timer
        // would fire.
        scene()->addChild(SimpleTimer::instance());
    }
    static SimpleTimer* timers() { return SimpleTimer::instance(); }
    // A call-function that notes its label when it runs.
    engine::CallFunc* note(const std::string& label) {
        // The label is captured by value because the action runs long after this call has
        // returned, while the list belongs to the test object.
        return engine::CallFunc::create([this, label] { fired.push_back(label); });
    }
    engine::CallFunc* doing(std::function<void()> work) { return engine::CallFunc::create(std::move(work)); }
    // Whole seconds of server time, one frame each.
    void seconds(int count) {
        for (int i = 0; i < count; ++i) step(1, 1.f);
    }

    std::vector<std::string> fired;
};

TEST_F(SimpleTimerTest, ShortDelaysFireAtTheNextUpdateNotAtOnce) {
    // Half a second is cut to nothing, so both timers are due at once. They still wait for an
    // update, and a frame of no length is enough.
    timers()->addTimer(0.f, note("zero"), "");
    timers()->addTimer(0.5f, note("half"), "");
    EXPECT_TRUE(fired.empty());
    step(1, 0.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "half"}));
    step(1, 1.f);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_TRUE(engineLogContains("SimpleTimer : 1704067200 + 0.50 = 1704067200, "));
}

TEST_F(SimpleTimerTest, DelaysAreCutToWholeServerSeconds) {
    // Cut to 2, this falls due together with the one added after it.
    timers()->addTimer(2.9f, note("late"), "");
    timers()->addTimer(2.f, note("early"), "");
    seconds(1);
    EXPECT_TRUE(fired.empty());
    seconds(1);
    // Both due in the same frame: in the order they were added.
    EXPECT_EQ(fired, (std::vector<std::string>{"late", "early"}));
}

TEST_F(SimpleTimerTest, ServerTimeDecides) {
    timers()->addTimer(100.f, note("x"), "x");
    // The clock jumps while the frame takes no time, so a timer that summed up frame times would
    // not fire here.
    EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + 100);
    step(1, 0.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"x"}));
}

TEST_F(SimpleTimerTest, ANameIsOnlyBroughtForward) {
    // A second add under a name in use can only move the target earlier, and the first action
    // stays. Here 10 becomes 5, the later 8 is turned down, and "a" runs once at second 5.
    timers()->addTimer(10.f, note("a"), "x");
    timers()->addTimer(5.f, note("b"), "x");
    EXPECT_TRUE(engineLogContains("SimpleTimer Refresh : 1704067200 + 5.00 = 1704067205"));
    timers()->addTimer(8.f, note("c"), "x");
    EXPECT_TRUE(engineLogContains("SimpleTimer Refresh not work : before target : 1704067205, new target : "
                                  "1704067208"));
    seconds(4);
    EXPECT_TRUE(fired.empty());
    seconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
    seconds(10);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SimpleTimerTest, RefusedAddsKeepNothing) {
    engine::CallFunc* action = note("never");
    const unsigned int references = action->getReferenceCount();
    // Cutting -0.001 to whole seconds would make it 0 and thus valid, so the sign has to be tested
    // before the cut. NaN and infinity have no whole-second value at all.
    for (float delay : {-1.f, -0.001f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()}) {
        timers()->addTimer(delay, action, "");
        timers()->addTimer(delay, action, "named");
    }
    timers()->addTimer(1.f, nullptr, "");
    // An unchanged count shows that a refused add has not kept a reference to the action.
    EXPECT_EQ(action->getReferenceCount(), references);
    seconds(3);
    EXPECT_TRUE(fired.empty());
}

TEST_F(SimpleTimerTest, HugeDelayStaysInRange) {
    // The largest float is far beyond any integer time, so the target has to be limited. A wrapped
    // target could lie in the past, and the timer would then fire at once or refuse to be brought
    // forward.
    timers()->addTimer(std::numeric_limits<float>::max(), note("far"), "far");
    timers()->addTimer(1.f, note("near"), "far");
    seconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"far"}));
}

TEST_F(SimpleTimerTest, RemoveAndClean) {
    timers()->addTimer(2.f, note("x"), "x");
    timers()->addTimer(2.f, note("unnamed"), "");
    timers()->addTimer(2.f, note("y"), "y");
    timers()->removeTimer("x");
    timers()->removeTimer("");  // never the unnamed ones
    seconds(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"unnamed", "y"}));
    // The name is no longer known once its timer has fired, so this changes nothing.
    timers()->removeTimer("y");  // already fired: nothing

    timers()->addTimer(1.f, note("cleaned"), "z");
    timers()->addTimer(1.f, note("cleaned too"), "");
    timers()->clean();
    seconds(3);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SimpleTimerTest, OnlyWhileInTheRunningScene) {
    timers()->addTimer(1.f, note("x"), "x");
    // Removed without cleanup, the singleton keeps its timers, but time passing outside the scene
    // fires none of them. Once it is back, the overdue one fires at the next update.
    timers()->removeFromParentAndCleanup(false);
    seconds(3);
    EXPECT_TRUE(fired.empty());
    scene()->addChild(timers());
    step(1, 0.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"x"}));
}

// --- callbacks that change the timers --------------------------------------------------------------------

TEST_F(SimpleTimerTest, CallbackRemovesADueTimerBeforeItFires) {
    // All three fall due in the same frame. The removal has to reach a timer that is already due
    // but has not fired yet, without disturbing the one after it.
    timers()->addTimer(1.f, doing([this] {
                           fired.push_back("first");
                           timers()->removeTimer("second");
                       }),
                       "first");
    timers()->addTimer(1.f, note("second"), "second");
    timers()->addTimer(1.f, note("third"), "third");
    seconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "third"}));
}

TEST_F(SimpleTimerTest, CallbackAddsTimersForTheNextFrame) {
    timers()->addTimer(1.f, doing([this] {
                           fired.push_back("first");
                           timers()->addTimer(0.f, note("added"), "");
                           // Its own name is free again while it runs.
                           timers()->addTimer(0.f, note("again"), "first");
                       }),
                       "first");
    // The timers added by the callback are already due, yet they must wait a frame. Otherwise a
    // callback that re-adds itself with no delay would never let the update end.
    seconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    step(1, 0.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "added", "again"}));
}

TEST_F(SimpleTimerTest, CallbackRefreshesADueTimer) {
    // The second timer is due but still waiting when its name is added again. It has to fire
    // exactly once, with its own action, and the extra frame would reveal a repeat.
    timers()->addTimer(1.f, doing([this] {
                           fired.push_back("first");
                           timers()->addTimer(0.f, note("ignored"), "second");
                       }),
                       "");
    timers()->addTimer(1.f, note("second"), "second");
    seconds(1);
    step(1, 0.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SimpleTimerTest, CallbackCleansEverything) {
    timers()->addTimer(1.f, doing([this] {
                           fired.push_back("first");
                           timers()->clean();
                       }),
                       "");
    timers()->addTimer(1.f, note("second"), "");
    timers()->addTimer(5.f, note("later"), "");
    // Six seconds reach past the 5-second timer, so its absence shows that cleaning also dropped
    // timers that were not yet due.
    seconds(6);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
}

TEST_F(SimpleTimerTest, CallbackCleansThenArms) {
    timers()->addTimer(1.f, doing([this] {
                           // Cleaning drops what was there before the call, not what is added
                           // after it. The new timer counts from second 1 and fires at second 2.
                           timers()->clean();
                           timers()->addTimer(1.f, note("re-armed"), "");
                       }),
                       "");
    timers()->addTimer(1.f, note("dropped"), "");
    seconds(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"re-armed"}));
}

TEST_F(SimpleTimerTest, CallbackDestroysTheTimers) {
    timers()->addTimer(1.f, doing([this] {
                           fired.push_back("first");
                           // The singleton goes away in the middle of its own update, so the rest
                           // of that update must not touch its timers again. The second one,
                           // though due, is dropped with it.
                           SimpleTimer::destroyInstance();
                       }),
                       "");
    timers()->addTimer(1.f, note("second"), "");
    seconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    // A fresh one works as the first did.
    scene()->addChild(timers());
    // The new singleton had to be put into the scene first, since the one added during set-up is
    // gone.
    timers()->addTimer(0.f, note("fresh"), "");
    step(1, 0.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "fresh"}));
}

}  // namespace
