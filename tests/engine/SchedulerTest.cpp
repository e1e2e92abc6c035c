// Timers, per-frame updates and their life with the node they belong to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionTween.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Director;
using engine::Node;
using engine::RefPtr;
using engine::Scheduler;

// A node that records its selector fires and its per-frame updates.
class Probe : public Node {
public:
    ENGINE_CREATE_FUNC(Probe)
    void tick(float dt) { ticks.push_back(dt); }
    void update(float dt) override { updates.push_back(dt); }

    std::vector<float> ticks;
    std::vector<float> updates;
};

// A node whose teardown calls the scheduler, as a game object's destructor does: it drops one timer and
// adds another.
class CallsSchedulerWhenGone : public Node {
public:
    ENGINE_CREATE_FUNC(CallsSchedulerWhenGone)
    ~CallsSchedulerWhenGone() override {
        Scheduler* scheduler = Director::getInstance()->getScheduler();
        scheduler->unschedule("dropped", dropTarget);
        scheduler->schedule([fires = addedFires](float) { ++*fires; }, addedFires, 0.f, false, "added");
    }
    int* dropTarget = nullptr;
    int* addedFires = nullptr;
};

class SchedulerTest : public testkit::EngineTest {
protected:
    Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

    // A probe running in the scene.
    Probe* addProbe() {
        Probe* probe = Probe::create();
        scene()->addChild(probe);
        return probe;
    }

    // Steps frames one by one and gives the numbers (1-based) of those in which `count` grew.
    template <class Count>
    std::vector<int> framesWhereCountGrows(int frames, float dt, Count count) {
        std::vector<int> out;
        for (int frame = 1; frame <= frames; ++frame) {
            const std::size_t before = count();
            step(1, dt);
            if (count() > before) out.push_back(frame);
        }
        return out;
    }
};

struct TimerCase {
    float interval;
    float dt;
    int frames;
    int fires;
    int firstFireFrame;
};

class SchedulerTimerTable : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SchedulerTimerTable, FiresWhenElapsedReachesTheInterval) {
    const TimerCase c = GetParam();
    Probe* probe = addProbe();
    probe->schedule(schedule_selector(Probe::tick), c.interval);

    const std::vector<int> fired = framesWhereCountGrows(c.frames, c.dt, [&] { return probe->ticks.size(); });

    ASSERT_EQ(static_cast<int>(fired.size()), c.fires);
    EXPECT_EQ(fired.front(), c.firstFireFrame);
    // Each fire is given the time elapsed since the previous one.
    for (float dt : probe->ticks) EXPECT_NEAR(dt, c.firstFireFrame * c.dt, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Intervals, SchedulerTimerTable,
                         ::testing::Values(TimerCase{0.05f, 1.f / 60, 60, 20, 3},
                                           TimerCase{0.1f, 1.f / 60, 60, 10, 6},
                                           TimerCase{1.0f, 1.f / 60, 120, 2, 60},
                                           TimerCase{0.033f, 1.f / 60, 60, 30, 2},
                                           TimerCase{0.05f, 0.05f, 10, 10, 1},
                                           TimerCase{0.1f, 0.05f, 10, 5, 2},
                                           TimerCase{1.0f, 0.25f, 8, 2, 4},
                                           TimerCase{0.033f, 0.033f, 5, 5, 1},
                                           // three float tenths fall short of 0.3f by a few 1e-9 s
                                           TimerCase{0.3f, 0.1f, 9, 3, 3}));

TEST_F(SchedulerTest, FiresAtMostOncePerFrameWithTheWholeElapsedTime) {
    Probe* probe = addProbe();
    probe->schedule(schedule_selector(Probe::tick), 0.01f);
    step(5, 0.05f);
    ASSERT_EQ(probe->ticks.size(), 5u);
    for (float dt : probe->ticks) EXPECT_FLOAT_EQ(dt, 0.05f);
}

TEST_F(SchedulerTest, IntervalZeroFiresEveryFrameWithTheFrameDt) {
    Probe* probe = addProbe();
    probe->schedule(schedule_selector(Probe::tick));
    step(1, 0.02f);
    step(1, 0.03f);
    EXPECT_EQ(probe->ticks, (std::vector<float>{0.02f, 0.03f}));
}

TEST_F(SchedulerTest, IntervalZeroAfterADelayARepeatCountOrACountedStretchFiresAsTheCountSays) {
    Probe* delayed = addProbe();
    delayed->schedule(schedule_selector(Probe::tick), 0.f, Scheduler::REPEAT_FOREVER, 0.05f);
    Probe* repeated = addProbe();
    repeated->schedule(schedule_selector(Probe::tick), 0.f, 2, 0.f);
    Probe* rescheduled = addProbe();
    rescheduled->schedule(schedule_selector(Probe::tick), 1.f);
    step(2, 0.02f);
    rescheduled->schedule(schedule_selector(Probe::tick), 0.f);
    step(3, 0.02f);

    // The delay's frames counted whole in the first fire, then every frame.
    ASSERT_EQ(delayed->ticks.size(), 3u);
    EXPECT_NEAR(delayed->ticks[0], 0.06f, 1e-6);
    EXPECT_FLOAT_EQ(delayed->ticks[2], 0.02f);
    EXPECT_EQ(repeated->ticks, (std::vector<float>{0.02f, 0.02f, 0.02f}));
    EXPECT_FALSE(repeated->isScheduled(schedule_selector(Probe::tick)));
    // The time counted under the old interval goes with the first fire of the new one.
    ASSERT_EQ(rescheduled->ticks.size(), 3u);
    EXPECT_NEAR(rescheduled->ticks[0], 0.06f, 1e-6);
    EXPECT_FLOAT_EQ(rescheduled->ticks[1], 0.02f);
}

TEST_F(SchedulerTest, RepeatDelayAndOnce) {
    Probe* repeated = addProbe();
    repeated->schedule(schedule_selector(Probe::tick), 0.1f, 2, 0.5f);
    Probe* once = addProbe();
    once->scheduleOnce(schedule_selector(Probe::tick), 0.25f);

    const std::vector<int> repeatedFires =
        framesWhereCountGrows(120, 1.f / 60, [&] { return repeated->ticks.size(); });

    // A repeat count of 2 is three fires: the first after the delay, then every interval.
    EXPECT_EQ(repeatedFires, (std::vector<int>{30, 36, 42}));
    EXPECT_FALSE(repeated->isScheduled(schedule_selector(Probe::tick)));
    ASSERT_EQ(once->ticks.size(), 1u);
    EXPECT_NEAR(once->ticks[0], 0.25f, 1e-5);
    EXPECT_FALSE(once->isScheduled(schedule_selector(Probe::tick)));
}

TEST_F(SchedulerTest, ReschedulingKeepsOneTimerAndItsElapsedTime) {
    Probe* probe = addProbe();
    int keyed = 0;
    probe->schedule(schedule_selector(Probe::tick), 1.0f);
    probe->schedule([&](float) { ++keyed; }, 1.0f, "key");
    step(30);
    probe->schedule(schedule_selector(Probe::tick), 0.6f);
    probe->schedule([&](float) { keyed += 100; }, 1.0f, "key");

    step(5);
    EXPECT_TRUE(probe->ticks.empty());
    step(1);  // 36 frames = 0.6 s since the first scheduling
    EXPECT_EQ(probe->ticks.size(), 1u);
    step(24);  // one second in all: the keyed timer fires once, with its first callback
    EXPECT_EQ(keyed, 1);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistrationBeforeTimers) {
    std::vector<std::string> order;
    Node* target = addProbe();
    Scheduler* s = scheduler();
    s->schedule([&](float) { order.push_back("timer"); }, target, 0.f, false, "timer");
    struct Recorder : engine::Ref {
        std::vector<std::string>* order;
        std::string name;
        void update(float) { order->push_back(name); }
    };
    Recorder high, low, firstZero, secondZero;
    high.order = low.order = firstZero.order = secondZero.order = &order;
    high.name = "10000";
    low.name = "-5";
    firstZero.name = "0a";
    secondZero.name = "0b";
    s->scheduleUpdate(&high, 10000, false);
    s->scheduleUpdate(&firstZero, 0, false);
    s->scheduleUpdate(&low, -5, false);
    s->scheduleUpdate(&secondZero, 0, false);

    step();

    EXPECT_EQ(order, (std::vector<std::string>{"-5", "0a", "0b", "10000", "timer"}));
    for (Recorder* r : {&high, &low, &firstZero, &secondZero}) s->unscheduleUpdate(r);
}

TEST_F(SchedulerTest, EntriesAddedDuringAStepStartInTheNextFrameWithFreshElapsedTime) {
    Probe* probe = addProbe();
    std::vector<int> lateFires;
    int frame = 0;
    probe->schedule(
        [&](float) {
            ++frame;
            if (frame == 2) {
                probe->schedule([&](float) { lateFires.push_back(frame); }, 0.05f, "late");
                probe->scheduleUpdate();
            }
        },
        "counter");

    step(2);
    EXPECT_TRUE(probe->updates.empty());
    step(3);
    EXPECT_EQ(probe->updates.size(), 3u);
    EXPECT_EQ(lateFires, std::vector<int>{5});  // three frames after the one that scheduled it
}

TEST_F(SchedulerTest, EntriesRemovedDuringAStepNeverRunAgain) {
    Probe* probe = addProbe();
    std::vector<std::string> calls;
    probe->schedule(
        [&](float) {
            calls.push_back("first");
            probe->unschedule("second");
            probe->unschedule("first");
        },
        "first");
    probe->schedule([&](float) { calls.push_back("second"); }, "second");

    step(3);

    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(probe->isScheduled("first"));
}

TEST_F(SchedulerTest, ATargetDestroyedInsideItsOwnCallbackIsSafe) {
    Probe* probe = addProbe();
    int fires = 0;
    int neighbourFires = 0;
    probe->schedule(
        [&, probe](float) {
            ++fires;
            probe->removeFromParent();  // the scene held the last reference
        },
        "suicide");
    probe->schedule([&](float) { ++neighbourFires; }, "neighbour");
    probe->scheduleUpdate();

    step(3);

    EXPECT_EQ(fires, 1);
    EXPECT_EQ(neighbourFires, 0);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, ExitPausesNodeLevelEntriesAndEnterResumesThemWithElapsedKept) {
    RefPtr<Probe> probe(addProbe());
    probe->schedule(schedule_selector(Probe::tick), 0.1f);  // six frames
    probe->scheduleUpdate();
    step(3);
    probe->removeFromParentAndCleanup(false);

    step(10);
    EXPECT_TRUE(probe->ticks.empty());
    EXPECT_EQ(probe->updates.size(), 3u);

    scene()->addChild(probe.get());
    step(2);
    EXPECT_TRUE(probe->ticks.empty());
    step(1);
    EXPECT_EQ(probe->ticks.size(), 1u);
    EXPECT_EQ(probe->updates.size(), 6u);
}

TEST_F(SchedulerTest, NodePauseStopsNodeLevelEntriesOnly) {
    Probe* probe = addProbe();
    int schedulerLevel = 0;
    probe->scheduleUpdate();
    scheduler()->schedule([&](float) { ++schedulerLevel; }, probe, 0.f, false, "log");

    probe->pause();
    step(2);
    EXPECT_TRUE(probe->updates.empty());
    EXPECT_EQ(schedulerLevel, 2);

    probe->resume();
    step(1);
    EXPECT_EQ(probe->updates.size(), 1u);
}

TEST_F(SchedulerTest, SchedulerLevelEntryOfADetachedNodeRunsUntilItsTargetIsPaused) {
    RefPtr<Probe> detached(Probe::create());
    int fires = 0;
    scheduler()->schedule([&](float) { ++fires; }, detached.get(), 0.f, false, "screen_log");
    scheduler()->scheduleUpdate(detached.get(), 10000, false);

    step(2);
    EXPECT_EQ(fires, 2);
    EXPECT_EQ(detached->updates.size(), 2u);

    scheduler()->pauseTarget(detached.get());
    step(2);
    EXPECT_TRUE(scheduler()->isTargetPaused(detached.get()));
    EXPECT_EQ(fires, 2);

    scheduler()->resumeTarget(detached.get());
    step(1);
    EXPECT_EQ(fires, 3);
    EXPECT_EQ(detached->updates.size(), 3u);
}

TEST_F(SchedulerTest, RegisteringPausedWaitsForResume) {
    int fires = 0;
    int owner = 0;  // a target that is not an engine object
    scheduler()->schedule([&](float) { ++fires; }, &owner, 0.f, true, "paused");
    step(2);
    EXPECT_EQ(fires, 0);
    scheduler()->resumeTarget(&owner);
    step(1);
    EXPECT_EQ(fires, 1);
    scheduler()->unscheduleAllForTarget(&owner);
}

TEST_F(SchedulerTest, CleanupRemovesNodeLevelEntriesAndDestructionRemovesTheRest) {
    int schedulerLevel = 0;
    RefPtr<Probe> probe(addProbe());
    probe->schedule(schedule_selector(Probe::tick), 0.f);
    scheduler()->schedule([&](float) { ++schedulerLevel; }, probe.get(), 0.f, false, "kept");

    probe->removeFromParent();
    EXPECT_FALSE(probe->isScheduled(schedule_selector(Probe::tick)));
    step(1);
    EXPECT_EQ(schedulerLevel, 1);

    probe.reset();
    step(1);
    EXPECT_EQ(schedulerLevel, 1);
}

// A cleanup skips nodes with nothing scheduled: the count behind that must follow entries added during a
// step, removed one by one, and added again after a cleanup.
TEST_F(SchedulerTest, CleanupFindsNodeLevelEntriesHoweverTheyCameAndWent) {
    RefPtr<Probe> first(addProbe());
    RefPtr<Probe> second(addProbe());
    int secondFires = 0;
    // Added while the step runs: pending, merged after it.
    first->schedule([&](float) { second->schedule([&](float) { ++secondFires; }, "late"); }, "adder");
    step(1);
    first->unschedule("adder");
    first->schedule(schedule_selector(Probe::tick), 0.f);
    first->unschedule(schedule_selector(Probe::tick));
    first->scheduleUpdate();

    second->removeFromParent();
    EXPECT_FALSE(second->isScheduled("late")) << "an entry merged after the step";
    first->removeFromParent();
    step(2);
    EXPECT_EQ(secondFires, 0);
    EXPECT_TRUE(first->updates.empty()) << "the update left after other entries of the node went";

    scene()->addChild(first.get());
    first->schedule(schedule_selector(Probe::tick), 0.f);
    step(1);
    EXPECT_EQ(first->ticks.size(), 1u);
    first->removeFromParent();
    EXPECT_FALSE(first->isScheduled(schedule_selector(Probe::tick))) << "scheduled again after a cleanup";
}

TEST_F(SchedulerTest, ATeardownCallingTheSchedulerWhileItDropsAnEntryFindsItsListsWhole) {
    int dropped = 0;
    int kept = 0;
    int added = 0;
    int holder = 0;
    scheduler()->schedule([&dropped](float) { ++dropped; }, &dropped, 0.f, false, "dropped");
    {
        RefPtr<CallsSchedulerWhenGone> node(CallsSchedulerWhenGone::create());
        node->dropTarget = &dropped;
        node->addedFires = &added;
        // The timer's capture ends up the node's only holder.
        scheduler()->schedule([node](float) {}, &holder, 0.f, false, "holder");
    }
    scheduler()->schedule([&kept](float) { ++kept; }, &kept, 0.f, false, "kept");
    step(1);
    ASSERT_EQ(kept, 1);

    scheduler()->unschedule("holder", &holder);
    step(2);
    EXPECT_EQ(dropped, 1) << "dropped by the node's teardown";
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(added, 2);
    scheduler()->unschedule("added", &added);
}

TEST_F(SchedulerTest, UnscheduleAllKeepsTheActionManager) {
    Probe* probe = addProbe();
    probe->scheduleUpdate();
    probe->schedule(schedule_selector(Probe::tick));
    probe->runAction(engine::MoveBy::create(1.0, engine::Vec2(60.f, 0.f)));

    scheduler()->unscheduleAll();
    step(1);

    EXPECT_TRUE(probe->updates.empty());
    EXPECT_TRUE(probe->ticks.empty());
    EXPECT_NEAR(probe->getPositionX(), 1.f, 1e-3);
}

// Two running nodes, a and b, each with a node-level update and an every-frame timer, and a
// scheduler-level timer on a: what runs in a frame, in order, when they are paused, resumed, taken off the
// stage or given entries around a step.
class NamedProbe : public Node {
public:
    ENGINE_CREATE_FUNC(NamedProbe)
    void tick(float) { log->push_back(getName() + ".tick"); }
    void update(float) override {
        log->push_back(getName() + ".update");
        if (!onNextUpdate) return;
        const std::function<void()> once = std::move(onNextUpdate);
        onNextUpdate = nullptr;
        once();
    }
    std::vector<std::string>* log = nullptr;
    std::function<void()> onNextUpdate;
};

struct SteppingScene {
    Scheduler* scheduler;
    Node* stage;
    NamedProbe* a;
    RefPtr<NamedProbe> b;
};

struct SteppingCase {
    const char* name;
    std::function<void(SteppingScene&)> beforeFirst;
    std::vector<std::string> first;
    std::function<void(SteppingScene&)> beforeSecond;
    std::vector<std::string> second;
};

TEST_F(SchedulerTest, EntriesFollowTheirNodesSteppingWhateverChangesItAndWhen) {
    const std::vector<std::string> all = {"a.update", "b.update", "a.tick", "a.log", "b.tick"};
    const std::vector<std::string> withoutB = {"a.update", "a.tick", "a.log"};
    auto nothing = [](SteppingScene&) {};
    auto resumeB = [](SteppingScene& s) { s.b->resume(); };
    const std::vector<SteppingCase> cases = {
        {"b paused during a's update: its entries after a's miss this frame",
         [](SteppingScene& s) { s.a->onNextUpdate = [&s] { s.b->pause(); }; }, withoutB, resumeB, all},
        {"a paused during b's update: a's timer after it misses this frame",
         [](SteppingScene& s) { s.b->onNextUpdate = [&s] { s.a->pause(); }; },
         {"a.update", "b.update", "a.log", "b.tick"}, [](SteppingScene& s) { s.a->resume(); }, all},
        {"b paused and resumed during a's update",
         [](SteppingScene& s) { s.a->onNextUpdate = [&s] { s.b->pause(); s.b->resume(); }; }, all, nothing, all},
        {"paused b resumed during a's update: its later entries run this frame",
         [](SteppingScene& s) { s.b->pause(); s.a->onNextUpdate = [&s] { s.b->resume(); }; }, all, nothing, all},
        {"pauseTarget holds a's scheduler-level timer too",
         [](SteppingScene& s) { s.scheduler->pauseTarget(s.a); }, {"b.update", "b.tick"},
         [](SteppingScene& s) { s.scheduler->resumeTarget(s.a); }, all},
        {"a target pause outlasts the node's resume",
         [](SteppingScene& s) { s.b->pause(); s.scheduler->pauseTarget(s.b.get()); s.b->resume(); }, withoutB,
         [](SteppingScene& s) { s.scheduler->resumeTarget(s.b.get()); }, all},
        {"a node pause outlasts the target's resume",
         [](SteppingScene& s) {
             s.scheduler->pauseTarget(s.b.get());
             s.b->pause();
             s.scheduler->resumeTarget(s.b.get());
         },
         withoutB, resumeB, all},
        {"b leaves the stage while paused and enters again resumed",
         [](SteppingScene& s) { s.b->pause(); s.b->removeFromParentAndCleanup(false); }, withoutB,
         [](SteppingScene& s) { s.stage->addChild(s.b.get()); }, all},
        {"a timer added during the step on paused b waits for its resume",
         [](SteppingScene& s) {
             s.b->pause();
             s.a->onNextUpdate = [&s] {
                 s.b->schedule([&s](float) { s.b->log->push_back("b.late"); }, "late");
             };
         },
         withoutB, resumeB, {"a.update", "b.update", "a.tick", "a.log", "b.tick", "b.late"}},
        {"a timer removed during the step while b is paused never runs again",
         [](SteppingScene& s) {
             s.b->pause();
             s.a->onNextUpdate = [&s] { s.b->unschedule(schedule_selector(NamedProbe::tick)); };
         },
         withoutB, resumeB, {"a.update", "b.update", "a.tick", "a.log"}},
        {"b's scheduler-level entry first, then node-level ones while b is paused",
         [](SteppingScene& s) {
             s.b->unscheduleAllCallbacks();
             s.b->pause();
             s.scheduler->schedule([&s](float) { s.b->log->push_back("b.log"); }, s.b.get(), 0.f, false, "log");
             s.b->scheduleUpdate();
         },
         {"a.update", "a.tick", "a.log", "b.log"}, resumeB, {"a.update", "b.update", "a.tick", "a.log", "b.log"}},
    };
    for (const SteppingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Node* stage = Node::create();
        scene()->addChild(stage);
        SteppingScene s{scheduler(), stage, NamedProbe::create(), RefPtr<NamedProbe>(NamedProbe::create())};
        for (NamedProbe* probe : {s.a, s.b.get()}) {
            probe->log = &log;
            stage->addChild(probe);
            probe->scheduleUpdate();
        }
        s.a->setName("a");
        s.b->setName("b");
        s.a->schedule(schedule_selector(NamedProbe::tick));
        s.scheduler->schedule([&log](float) { log.push_back("a.log"); }, s.a, 0.f, false, "log");
        s.b->schedule(schedule_selector(NamedProbe::tick));

        c.beforeFirst(s);
        step();
        EXPECT_EQ(log, c.first);
        log.clear();
        c.beforeSecond(s);
        step();
        EXPECT_EQ(log, c.second);

        s.scheduler->unscheduleAllForTarget(s.a);
        s.scheduler->unscheduleAllForTarget(s.b.get());
        stage->removeFromParent();
        s.b->removeFromParent();
    }
}

}  // namespace
