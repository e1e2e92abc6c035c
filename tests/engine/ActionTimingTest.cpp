// When actions run: the frame after runAction, on the summed dt, several instants in one frame,
// restarts, endless durations, paused targets and the quiet stretches the manager leaves out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::MoveBy;
using engine::MoveTo;
using engine::Node;
using engine::Sequence;
using engine::Vec2;

// Callbacks made by record() write "name@frame" into `calls`, so one comparison checks what ran,
// in which order and in which frame.
class ActionTiming : public testkit::EngineTest {
protected:
    Node* addNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }

    // Steps one frame at a time; `frame` is the number of the frame being stepped (1 = the first).
    void stepFrames(int frames, float dt = testkit::kFrameDt) {
        // Stepping singly and counting up before each step keeps `frame` right while the callbacks
        // of that frame run.
        for (int i = 0; i < frames; ++i) {
            ++frame;
            step(1, dt);
        }
    }

    // The frame number is read when the callback runs, not when it is made.
    CallFunc* record(const std::string& name) {
        return CallFunc::create([this, name] { calls.push_back(name + "@" + std::to_string(frame)); });
    }

    int frame = 0;
    std::vector<std::string> calls;
};

TEST_F(ActionTiming, CallFunctionRunsInTheFrameAfterItWasRun) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(CallFunc*)> wrap;
    };
    const std::vector<Case> cases = {
        {"alone", [](CallFunc* call) { return call; }},
        {"after a zero delay", [](CallFunc* call) { return Sequence::create(DelayTime::create(0.0), call, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        frame = 0;
        Node* node = addNode();
        node->runAction(c.wrap(record("call")));
        // runAction alone runs nothing, not even an instant action; the first step does.
        EXPECT_TRUE(calls.empty());
        // The two extra frames show that the call is not made again.
        stepFrames(3);
        EXPECT_EQ(calls, std::vector<std::string>{"call@1"});
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTiming, ActionRunFromACallbackStartsInTheNextFrame) {
    Node* caller = addNode();
    Node* other = addNode();
    // Both inner actions wait for frame 2, whether they go to the node being stepped or to one
    // whose turn in frame 1 is still to come.
    caller->runAction(CallFunc::create([this, caller, other] {
        calls.push_back("outer@" + std::to_string(frame));
        caller->runAction(record("own"));
        other->runAction(record("other"));
    }));
    // Already running something, and stepped after the caller.
    other->runAction(DelayTime::create(10.0));
    stepFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer@1", "own@2", "other@2"}));
}

TEST_F(ActionTiming, DelayFiresInTheFirstFrameWhereTheSummedDtReachesIt) {
    struct Case {
        double delay;
        float dt;
        int expectedFrame;
    };
    // The expected frame is the first whose sum reaches the delay: 0.25 at 0.1 needs three frames
    // (0.3), 0.033 at 1/60 needs two. Twice 0.35f is slightly below 0.7, yet frame 2 is expected,
    // so the end test has to allow for rounding; an exact comparison would fire one frame late.
    const std::vector<Case> cases = {
        {0.05, 1.f / 60.f, 3}, {0.1, 1.f / 60.f, 6},  {0.3, 1.f / 60.f, 18}, {0.5, 1.f / 60.f, 30},
        {1.0, 1.f / 60.f, 60}, {0.033, 1.f / 60.f, 2}, {0.1, 0.1f, 1},       {0.3, 0.1f, 3},
        {1.0, 0.25f, 4},       {0.25, 0.1f, 3},       {0.7, 0.35f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + " at dt " + std::to_string(c.dt));
        calls.clear();
        frame = 0;
        Node* node = addNode();
        node->runAction(Sequence::create(DelayTime::create(c.delay), record("fired"), nullptr));
        // Stops one frame short, which is no frame at all where the delay fits into a single step.
        stepFrames(c.expectedFrame - 1, c.dt);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // One frame to fire and two more to show that it fires once.
        stepFrames(3, c.dt);
        EXPECT_EQ(calls, std::vector<std::string>{"fired@" + std::to_string(c.expectedFrame)});
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionTiming, InstantsDueInTheSameFrameAllRunThereInOrder) {
    struct Case {
        float dt;
        std::vector<std::string> expected;
    };
    // The delays end at 0.3 s and 0.5 s. At 0.1 a frame that is frames 3 and 5; at 0.25 the sum
    // jumps from 0.25 to 0.5, so both ends fall into frame 2.
    const std::vector<Case> cases = {
        {1.f / 60.f, {"lock@18", "open@30", "unlock@30"}},
        {0.1f, {"lock@3", "open@5", "unlock@5"}},
        // The first delay ends mid-frame and hands the rest of that frame to the second.
        {0.25f, {"lock@2", "open@2", "unlock@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        calls.clear();
        frame = 0;
        Node* node = addNode();
        node->runAction(Sequence::create(DelayTime::create(0.3), record("lock"), DelayTime::create(0.2),
                                         record("open"), record("unlock"), nullptr));
        // The slowest case needs 30 frames; the rest would reveal a second run.
        stepFrames(40, c.dt);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(ActionTiming, FinishedOrStoppedActionRestartsFromZeroWhenRunAgain) {
    Node* node = addNode();
    // The reference keeps the sequence alive between its runs, when no node is running it.
    const engine::RefPtr<Sequence> walk(Sequence::create(MoveBy::create(0.5, Vec2(10.f, 0.f)), record("arrived"),
                                                         nullptr));
    node->runAction(walk.get());
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(calls, std::vector<std::string>{"arrived@30"});

    // The move starts from where the node stands now, 10, so half of its 30 frames brings it to
    // 15.
    node->runAction(walk.get());
    stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 15.f, 1e-3);
    node->stopAction(walk.get());
    stepFrames(5);
    EXPECT_NEAR(node->getPositionX(), 15.f, 1e-3);

    // A fresh start from 15, not a continuation of the stopped run: it takes the full 30 frames
    // after frame 50, so it ends at 25 in frame 80.
    node->runAction(walk.get());
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"arrived@30", "arrived@80"}));
}

TEST_F(ActionTiming, EndlessMoveNeverMovesAndNeverFinishes) {
    // A move at speed 0 takes distance / 0 seconds.
    const std::vector<double> endless = {std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()};
    // A distance divided by 0 is infinite, and no distance divided by 0 is NaN. NaN is the harder
    // one: carried into the position it would spoil it, and comparisons with it are false.
    for (double duration : endless) {
        SCOPED_TRACE(std::to_string(duration));
        calls.clear();
        Node* node = addNode();
        node->setPosition(Vec2(5.f, 6.f));
        node->runAction(Sequence::create(MoveTo::create(duration, Vec2(100.f, 0.f)), record("arrived"), nullptr));
        // Ten seconds at 1/60, with the action still counted as running afterwards.
        stepFrames(600);
        EXPECT_EQ(node->getPosition(), Vec2(5.f, 6.f));
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    }
}

TEST_F(ActionTiming, PausedOrDetachedTargetDoesNotAdvance) {
    // beforeRun and afterRun put the hold in place on either side of runAction, and release lifts
    // it.
    struct Case {
        const char* name;
        std::function<void(Node*)> beforeRun;
        std::function<void(Node*)> afterRun;
        std::function<void(Node*)> release;
    };
    auto nothing = [](Node*) {};
    // Pausing through the manager holds the target's actions without going through the node's own
    // pause().
    engine::ActionManager* manager = engine::Director::getInstance()->getActionManager();
    const std::vector<Case> cases = {
        {"paused node", [this](Node* n) { scene()->addChild(n); n->pause(); }, nothing,
         [](Node* n) { n->resume(); }},
        {"node paused after the run", [this](Node* n) { scene()->addChild(n); }, [](Node* n) { n->pause(); },
         [](Node* n) { n->resume(); }},
        {"node outside the running scene", nothing, nothing, [this](Node* n) { scene()->addChild(n); }},
        {"target paused in the manager", [this](Node* n) { scene()->addChild(n); },
         [manager](Node* n) { manager->pauseTarget(n); }, [manager](Node* n) { manager->resumeTarget(n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held here because one case leaves the node outside the scene, where no parent keeps it
        // alive while the frames pass.
        const engine::RefPtr<Node> node(Node::create());
        c.beforeRun(node.get());
        node->runAction(MoveBy::create(1.0, Vec2(60.f, 0.f)));
        c.afterRun(node.get());
        // Held frames must not count towards the duration. After the release the one-second move
        // still needs 60 frames: 30 units after the first 30, 60 after the rest.
        stepFrames(30);
        EXPECT_EQ(node->getPositionX(), 0.f);
        c.release(node.get());
        stepFrames(30);
        EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3);
        stepFrames(30);
        EXPECT_FLOAT_EQ(node->getPositionX(), 60.f);
        node->removeFromParent();
    }
}

// The manager closes its list up behind targets that lost their actions; a pause set before or after
// stays with its own target.
TEST_F(ActionTiming, APauseStaysWithItsTargetWhenRemovedTargetsAreClosedUp) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 12; ++i) {
        nodes.push_back(addNode());
        nodes.back()->runAction(MoveBy::create(1.0, Vec2(60.f, 0.f)));
    }
    // Three targets ahead of this one are about to lose their actions (0, 1 and 3), which moves
    // its place from 10 to 7 once the list is closed up. A pause tied to the old place would then
    // miss it.
    nodes[10]->pause();
    nodes[0]->stopAllActions();
    nodes[1]->stopAllActions();
    // and one during an update
    nodes[2]->runAction(CallFunc::create([&nodes] { nodes[3]->stopAllActions(); }));

    stepFrames(30);
    EXPECT_EQ(nodes[10]->getPositionX(), 0.f);
    EXPECT_NEAR(nodes[11]->getPositionX(), 30.f, 1e-3);
    EXPECT_NEAR(nodes[3]->getPositionX(), 0.f, 1e-3);

    nodes[10]->resume();
    // This pause is set after the list has closed up, the one on nodes[10] was set before; both
    // must land on their own target.
    nodes[11]->pause();
    stepFrames(30);
    // nodes[10] moved only in the second half and nodes[11] only in the first, so both stand at
    // 30, while the undisturbed nodes[9] did the full 60.
    EXPECT_NEAR(nodes[10]->getPositionX(), 30.f, 1e-3);
    EXPECT_NEAR(nodes[11]->getPositionX(), 30.f, 1e-3);
    EXPECT_FLOAT_EQ(nodes[9]->getPositionX(), 60.f);
}

TEST_F(ActionTiming, SpawnRunsItsPartsTogetherForTheLongestDuration) {
    Node* node = addNode();
    // The move is over after 30 frames, but the sequence goes on only when the one-second fade is
    // over too. Halfway the opacity is 127.5, hence the tolerance of 1.
    node->runAction(Sequence::create(
        engine::Spawn::create(MoveBy::create(0.5, Vec2(10.f, 0.f)), engine::FadeOut::create(1.0), nullptr),
        record("done"), nullptr));
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    EXPECT_TRUE(calls.empty());
    stepFrames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"done@60"});
}

TEST_F(ActionTiming, RepeatRunsItsPartTheGivenTimesAndRepeatForeverKeepsGoing) {
    Node* node = addNode();
    // At 0.1 a frame this ticks in frames 1 to 3 and is then gone, leaving one action. In frame 2,
    // where both are due, the tick comes first because it was run first.
    node->runAction(engine::Repeat::create(Sequence::create(DelayTime::create(0.1), record("tick"), nullptr), 3));
    node->runAction(engine::RepeatForever::create(Sequence::create(DelayTime::create(0.2), record("beat"), nullptr)));
    stepFrames(6, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"tick@1", "tick@2", "beat@2", "tick@3", "beat@4", "beat@6"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // A part of zero length repeats once a frame, not without end.
    calls.clear();
    node->stopAllActions();
    node->runAction(engine::RepeatForever::create(record("every frame")));
    stepFrames(2);
    // The frame count runs on from the six above, so the two new frames are 7 and 8.
    EXPECT_EQ(calls, (std::vector<std::string>{"every frame@7", "every frame@8"}));
}

TEST_F(ActionTiming, ActionsAreFoundAndStoppedByTag) {
    Node* node = addNode();
    auto tagged = [](int tag) {
        engine::Action* action = DelayTime::create(10.0);
        action->setTag(tag);
        return action;
    };
    engine::Action* first = node->runAction(tagged(1));
    // Two actions share tag 2. A search gives the one run first, and stopping by tag takes away
    // just that one, so the other is found next.
    engine::Action* second = node->runAction(tagged(2));
    node->runAction(tagged(2));
    EXPECT_EQ(node->getActionByTag(1), first);
    EXPECT_EQ(node->getActionByTag(2), second);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    node->stopActionByTag(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // Only the pointer values are compared; `second` may already be destroyed and must not be
    // dereferenced.
    EXPECT_NE(node->getActionByTag(2), second);
    node->stopAllActionsByTag(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Three tickers stepping once a frame, A's first action a callback that changes things in frame 1.
TEST_F(ActionTiming, ChangesFromACallbackTakeEffectForTheTargetsNotYetStepped) {
    struct Nodes {
        Node* a;
        Node* b;
        Node* c;
        Node* d;  // in the scene, no actions
        engine::Action* aTicker;
    };
    // frame1 and frame2 list the tickers expected in each of the two frames, in stepping order;
    // the frame number is added when they are compared.
    struct Case {
        const char* name;
        std::function<void(const Nodes&)> change;
        std::vector<std::string> frame1;
        std::vector<std::string> frame2;
    };
    // A callback of zero length repeated forever leaves one entry a frame, which makes the
    // stepping order of the targets visible.
    auto ticker = [this](const std::string& name) { return engine::RepeatForever::create(record(name)); };
    const std::vector<Case> cases = {
        {"nothing", [](const Nodes&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
        {"a later target stopped", [](const Nodes& n) { n.b->stopAllActions(); }, {"A", "C"}, {"A", "C"}},
        // B lost all its actions, so it comes last from now on.
        {"a later target stopped and run again",
         [ticker](const Nodes& n) {
             n.b->stopAllActions();
             n.b->runAction(ticker("B"));
         },
         {"A", "C"}, {"A", "C", "B"}},
        {"a later target removed with cleanup", [](const Nodes& n) { n.b->removeFromParent(); }, {"A", "C"},
         {"A", "C"}},
        {"a later target paused", [](const Nodes& n) { n.b->pause(); }, {"A", "C"}, {"A", "C"}},
        {"the caller's next action stopped", [](const Nodes& n) { n.a->stopAction(n.aTicker); }, {"B", "C"},
         {"B", "C"}},
        // A never lost all its actions, so it keeps its place; the new run first steps in frame 2.
        {"the caller's next action stopped and run again",
         [](const Nodes& n) {
             // The stop may drop the last reference to the ticker, so it is held here until
             // runAction has it again.
             const engine::RefPtr<engine::Action> keep(n.aTicker);
             n.a->stopAction(n.aTicker);
             n.a->runAction(n.aTicker);
         },
         {"B", "C"}, {"A", "B", "C"}},
        {"the caller paused", [](const Nodes& n) { n.a->pause(); }, {"B", "C"}, {"B", "C"}},
        {"a new target", [ticker](const Nodes& n) { n.d->runAction(ticker("D")); }, {"A", "B", "C"},
         {"A", "B", "C", "D"}},
        {"every action of the manager stopped",
         [](const Nodes&) { engine::Director::getInstance()->getActionManager()->removeAllActions(); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nodes nodes{addNode(), addNode(), addNode(), addNode(), nullptr};
        // `nodes` is captured by reference because aTicker is filled in on the next line. This
        // callback has to be A's first action, so that it can still stop A's ticker before that
        // ticker's turn in frame 1.
        nodes.a->runAction(CallFunc::create([&c, &nodes] { c.change(nodes); }));
        nodes.aTicker = nodes.a->runAction(ticker("A"));
        nodes.b->runAction(ticker("B"));
        nodes.c->runAction(ticker("C"));
        calls.clear();
        frame = 0;
        stepFrames(1);
        std::vector<std::string> expected;
        for (const std::string& name : c.frame1) expected.push_back(name + "@1");
        for (const std::string& name : c.frame2) expected.push_back(name + "@2");
        stepFrames(1);
        EXPECT_EQ(calls, expected);
        // The tickers do not end by themselves; left in place, they would write into the next
        // case's record.
        scene()->removeAllChildren();
    }
}

// The sequence stops and reruns itself from its last part, while the manager is still stepping the
// old run. Ending that old run must not take the new one away with it.
TEST_F(ActionTiming, ActionRunAgainFromItsOwnLastStepKeepsRunning) {
    Node* node = addNode();
    int runs = 0;
    engine::Action* again = nullptr;
    again = Sequence::create(record("tick"), CallFunc::create([node, &again, &runs] {
                                 // The third run returns without restarting and ends normally. The
                                 // runs fall into frames 1, 2 and 3, so one action is left after
                                 // two frames and none after four.
                                 if (++runs == 3) return;
                                 // Keeps the sequence, and with it this very callback, alive
                                 // between the stop and the new run.
                                 const engine::RefPtr<engine::Action> keep(again);
                                 node->stopAction(again);
                                 node->runAction(again);
                             }),
                             nullptr);
    node->runAction(again);
    stepFrames(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"tick@1", "tick@2", "tick@3"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Records the times it is brought to; quiet (nothing changes) until `quiet` seconds into its run.
class QuietFirst : public engine::ActionInterval {
public:
    // `times` is written to at each step, so the vector must outlive the action.
    static QuietFirst* create(double duration, double quiet, std::vector<double>* times) {
        auto* action = new QuietFirst(duration);
        action->m_quiet = quiet;
        action->m_times = times;
        action->autorelease();
        return action;
    }
    // Notes the time before the base class acts on it, so each step that really happens leaves one
    // entry.
    void advanceTo(double time) override {
        m_times->push_back(time);
        FiniteTimeAction::advanceTo(time);
    }

protected:
    using engine::ActionInterval::ActionInterval;
    // Where the manager learns how long it may leave this action's steps out; 0 means no quiet
    // stretch.
    double quietUntil() const override { return m_quiet; }

private:
    double m_quiet = 0.0;
    std::vector<double>* m_times = nullptr;
};

// The steps of a quiet stretch are left out; the step that ends it sees the very time the steps would have
// summed, in the same frame, and a paused target's stretch waits as its steps would.
TEST_F(ActionTiming, QuietStretchEndsInTheFrameAndAtTheTimeItsStepsWouldHaveReached) {
    struct Case {
        const char* name;
        double quiet;
        float dt;
        int pausedFrom;  // frames stepped before the pause (0: no pause), then 40 paused
        bool stopped;       // stopped in the stretch
        int companionFrom;  // frames stepped before another action runs on the same target (-1: none)
        double companionFor;
    };
    const std::vector<Case> cases = {
        {"a second's stretch", 1.0, 1.f / 60.f, 0, false, -1, 0.0},
        {"a stretch shorter than the first step", 0.01, 1.f / 60.f, 0, false, -1, 0.0},
        {"a stretch of uneven steps", 0.7, 0.35f, 0, false, -1, 0.0},
        {"paused in the stretch", 1.0, 1.f / 60.f, 20, false, -1, 0.0},
        {"an endless stretch", std::numeric_limits<double>::infinity(), 1.f / 60.f, 0, false, -1, 0.0},
        {"stopped in the stretch", 1.0, 1.f / 60.f, 0, true, -1, 0.0},
        {"beside another action", 1.0, 1.f / 60.f, 0, false, 0, 1.5},
        {"beside another action, paused", 1.0, 1.f / 60.f, 20, false, 0, 1.5},
        {"beside another action that ends in the stretch", 1.0, 1.f / 60.f, 0, false, 0, 0.3},
        {"joined by another action in the stretch", 1.0, 1.f / 60.f, 0, false, 10, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> quietTimes;
        std::vector<double> loudTimes;
        Node* quiet = addNode();
        Node* loud = addNode();
        // Moves the quiet node by 30 in all. A second action on the same target must step
        // normally, without changing when the quiet one wakes.
        auto runCompanion = [&] { quiet->runAction(MoveBy::create(c.companionFor, Vec2(30.f, 0.f))); };
        if (c.companionFrom == 0) runCompanion();
        engine::Action* quietAction = quiet->runAction(QuietFirst::create(2.0, c.quiet, &quietTimes));
        // The reference: the same duration but no quiet stretch, so its times are those that
        // stepping in every frame gives.
        loud->runAction(QuietFirst::create(2.0, 0.0, &loudTimes));
        if (c.companionFrom > 0) {
            stepFrames(c.companionFrom, c.dt);
            runCompanion();
            stepFrames(6, c.dt);
            // For the joining case this is 30 * 6 * (1/60) / 0.3 = 10: the newcomer gets all six
            // frames although its target was in a quiet stretch.
            EXPECT_NEAR(quiet->getPositionX(), 30.0 * 6 * c.dt / c.companionFor, 1e-3) << "it steps at once";
        }
        if (c.pausedFrom > 0) {
            stepFrames(c.pausedFrom, c.dt);
            // Both are paused over the same 40 frames, so the times of the loud one remain a valid
            // reference.
            quiet->pause();
            loud->pause();
            stepFrames(40, c.dt);
            quiet->resume();
            loud->resume();
        }
        if (c.stopped) {
            stepFrames(5, c.dt);
            quiet->stopAction(quietAction);
        }
        // At 1/60 this is more than three seconds, enough for the two-second actions to end
        // despite the frames used above.
        stepFrames(200, c.dt);
        // The first step comes before the action can tell it is quiet.
        std::vector<double> expected;
        for (std::size_t i = 0; i < loudTimes.size(); ++i) {
            // Uses the engine's own end test, so rounding decides here as it does there. A stretch
            // of 1.0 at 1/60 leaves the first time and those from the 60th step on; a stretch of
            // 0.01 is over by the first step and leaves them all.
            if (i == 0 || (!c.stopped && FiniteTimeAction::reachesEnd(loudTimes[i], c.quiet))) expected.push_back(loudTimes[i]);
        }
        // Compared exactly, with no tolerance: the time after a stretch has to carry the same
        // rounding as a frame-by-frame sum, so frames * dt would not do.
        EXPECT_EQ(quietTimes, expected);
        // An endless stretch that is not stopped never lets the action reach its end, so it is
        // still running.
        EXPECT_EQ(quiet->getNumberOfRunningActions(), std::isfinite(c.quiet) || c.stopped ? 0u : 1u);
        EXPECT_FLOAT_EQ(quiet->getPositionX(), c.companionFrom >= 0 ? 30.f : 0.f);
        quiet->removeFromParent();
        loud->removeFromParent();
    }
}

}  // namespace
