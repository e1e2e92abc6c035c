// Walking figures: actions played by name, and path steps played in turn with their delays, speeds,
// repeats and turns, on frames stepped by hand.
#include "Town/ActionLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Town/ActionInPath.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/GameTest.h"

using engine::Vec2;

namespace {

constexpr float kDt = 0.25f;  // exact in binary, so times and positions add up without drift

// A bare figure: a top node to mirror and no touch handling of its own.
class Walker : public ActionLayer {
public:
    ENGINE_CREATE_FUNC(Walker)
    bool initWithTopNode(engine::Node* node) override {
        m_topNode = node;
        if (node) addChild(node);
        return ActionLayer::initWithTopNode(node);
    }
    bool quonTouchBegan(engine::Touch*) override { return false; }
    bool quonTouchMoved(engine::Touch*) override { return false; }
    bool quonTouchEnded(engine::Touch*) override { return false; }
    bool quonTouchCancelled(engine::Touch*) override { return false; }
};

struct Step {
    Vec2 target;
    float speed = 0.f;
    float delay = 0.f;
    std::string action{};
    bool noWait = false;
    bool repeat = false;
};

class ActionLayerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        top = engine::Node::create();
        walker = Walker::create();
        walker->initWithTopNode(top);
        scene()->addChild(walker);
        // Turns a tenth of a degree per 0.25 s frame and never ends within a test: its angle shows
        // whether and for how long it has been playing.
        walker->insertAction("spin", engine::RotateBy::create(1000.0, 400.f));
    }

    void queue(const Step& s) {
        ActionInPath* step = ActionInPath::create();
        step->m_position = s.target;
        step->m_speed = s.speed;
        step->m_delay = s.delay;
        step->m_actionName = s.action;
        step->m_noWait = s.noWait;
        step->m_repeat = s.repeat;
        walker->insertPath(step);
    }
    void play(const std::vector<Step>& steps) {
        for (const Step& s : steps) queue(s);
        walker->startPath();
    }
    // Seconds the spin has been playing.
    float spinSeconds() const { return walker->getRotation() / 0.4f; }
    void expectAt(Vec2 expected) const {
        EXPECT_NEAR(walker->getPositionX(), expected.x, 1e-3f);
        EXPECT_NEAR(walker->getPositionY(), expected.y, 1e-3f);
    }

    engine::Node* top = nullptr;
    Walker* walker = nullptr;
};

}  // namespace

TEST_F(ActionLayerTest, NamedActionsRunByNameStopTheCurrentOneAndKeepTheFirstOfAName) {
    walker->insertAction("rise", engine::MoveBy::create(2.0, Vec2(0.f, 100.f)));
    walker->insertAction("rise", engine::MoveBy::create(2.0, Vec2(0.f, -100.f)));

    walker->doAction("spin");
    step(4, kDt);
    walker->doAction("rise");
    step(4, kDt);
    EXPECT_NEAR(spinSeconds(), 1.f, 1e-3f) << "the spin stopped when the rise started";
    expectAt({0.f, 50.f});  // the first "rise" kept

    // The same action object runs again from its start.
    walker->doAction("spin");
    step(2, kDt);
    EXPECT_NEAR(spinSeconds(), 1.5f, 1e-3f);
    EXPECT_NEAR(walker->getPositionY(), 50.f, 1e-3f) << "the rise stopped";

    // A name never registered logs and leaves the current action playing.
    walker->doAction("dance");
    step(2, kDt);
    EXPECT_TRUE(engineLogContains("no action named \"dance\""));
    EXPECT_NEAR(spinSeconds(), 2.f, 1e-3f);
}

TEST_F(ActionLayerTest, StepsWaitTheirDelayThenMoveAtTheirSpeedWithTheirActionThenTheNext) {
    // 1 s wait, 100 points at 50/s (2 s) spinning, then 100 points at 100/s (1 s).
    play({{{100.f, 0.f}, 50.f, 1.f, "spin"}, {{100.f, 100.f}, 100.f, 0.f, ""}});
    const struct {
        double at;
        Vec2 position;
        float spun;
    } samples[] = {
        {1.0, {0.f, 0.f}, 0.f},        // still waiting: no move, no action
        {1.25, {12.5f, 0.f}, 0.25f},   // move and action start together
        {3.0, {100.f, 0.f}, 2.f},      // first target reached
        {3.25, {100.f, 25.f}, 2.25f},  // the next step runs at once; the spin goes on
        {4.0, {100.f, 100.f}, 3.f},
        {5.0, {100.f, 100.f}, 4.f},    // queue done: nothing moves
    };
    double now = 0.0;
    for (const auto& sample : samples) {
        SCOPED_TRACE(testing::Message() << "at " << sample.at << " s");
        step(static_cast<int>((sample.at - now) / kDt + 0.5), kDt);
        now = sample.at;
        expectAt(sample.position);
        EXPECT_NEAR(spinSeconds(), sample.spun, 1e-3f);
    }
}

TEST_F(ActionLayerTest, NoWaitStepLetsTheNextStartAtOnceAndStillPlaysItsAction) {
    play({{{0.f, 0.f}, 0.f, 1.f, "spin", true}, {{10.f, 0.f}, 10.f, 0.f, ""}});
    step(2, kDt);
    expectAt({5.f, 0.f});
    EXPECT_EQ(walker->getRotation(), 0.f);
    // The first step has left the queue; its pending action still plays after its delay.
    step(3, kDt);
    EXPECT_NEAR(spinSeconds(), 0.25f, 1e-3f);
}

TEST_F(ActionLayerTest, RepeatingStepGoesToTheQueueEnd) {
    play({{{10.f, 0.f}, 10.f, 0.5f, "", false, true}, {{20.f, 0.f}, 10.f, 0.f, ""}});
    const struct {
        double at;
        float x;
    } samples[] = {
        {1.5, 10.f},   // wait 0.5, move 1 s
        {2.5, 20.f},   // the second step, which leaves the queue
        {3.0, 20.f},   // the first step again: its wait
        {4.0, 10.f},   // and its move back
        {5.5, 10.f},   // alone now: wait, no move (already there), wait again
    };
    double now = 0.0;
    for (const auto& sample : samples) {
        SCOPED_TRACE(testing::Message() << "at " << sample.at << " s");
        step(static_cast<int>((sample.at - now) / kDt + 0.5), kDt);
        now = sample.at;
        expectAt({sample.x, 0.f});
    }
}

TEST_F(ActionLayerTest, RepeatNeedsAPositiveDelayAndNoWaitCannotRepeat) {
    const struct {
        float delay;
        bool noWait;
        bool failedCheck;
        bool queued;
    } cases[] = {
        {0.f, false, true, true},
        {-1.f, false, true, true},
        {0.5f, false, false, true},
        {0.5f, true, false, false},  // would restart the queue from within itself without end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << (c.noWait ? " no-wait" : ""));
        walker->removeAllPath();
        walker->setPosition(0.f, 0.f);
        engine::engineLog().clear();
        play({{{10.f, 0.f}, 10.f, c.delay, "", c.noWait, true}});
        EXPECT_EQ(engineLogContains("Assert failed: repeat delay cannot be 0."), c.failedCheck);
        EXPECT_EQ(engineLogContains("a no-wait step cannot repeat"), !c.queued);
        step(8, kDt);  // 2 s: past the wait and the 1 s move
        EXPECT_NEAR(walker->getPositionX(), c.queued ? 10.f : 0.f, 1e-3f);
    }
}

TEST_F(ActionLayerTest, StepWithoutSpeedMakesNoMove) {
    // Away from its target, the step plays its action and holds the queue until it is cleared.
    play({{{50.f, 0.f}, 0.f, 0.f, "spin"}, {{0.f, 80.f}, 80.f, 0.f, ""}});
    step(40, kDt);
    expectAt({0.f, 0.f});
    // Run from the step's first frame, the action plays from the next one.
    EXPECT_NEAR(spinSeconds(), 9.75f, 1e-3f);

    // At its target ("pause"), it plays its action and hands on at once.
    walker->removeAllPath();
    walker->setRotation(0.f);
    play({{{0.f, 0.f}, 0.f, 0.f, "spin"}, {{0.f, 80.f}, 80.f, 0.f, ""}});
    step(5, kDt);  // one frame for the step, one second for the next one's move
    expectAt({0.f, 80.f});
    EXPECT_NEAR(spinSeconds(), 1.f, 1e-3f);
}

TEST_F(ActionLayerTest, RemoveAllPathStopsWhereItIsAndEmptiesTheQueue) {
    play({{{100.f, 0.f}, 100.f, 0.f, "spin"}, {{100.f, 100.f}, 100.f, 0.f, ""}});
    step(2, kDt);
    walker->removeAllPath();
    step(8, kDt);
    expectAt({50.f, 0.f});
    EXPECT_NEAR(spinSeconds(), 0.25f, 1e-3f) << "the step's action stopped too";
    walker->startPath();
    step(8, kDt);
    expectAt({50.f, 0.f});

    // A step's own action may clear the queue ("reset"): the step after it never runs.
    walker->insertAction("reset", engine::Sequence::create(
                                      engine::CallFunc::create([this] { walker->removeAllPath(); }), nullptr));
    play({{{50.f, 0.f}, 0.f, 0.f, "reset"}, {{0.f, 0.f}, 100.f, 0.f, ""}});
    step(8, kDt);
    expectAt({50.f, 0.f});
}

TEST_F(ActionLayerTest, AutoFlipMirrorsTheTopNodeTowardsTheDirectionOfTravel) {
    // From (100, 100): left, further left, straight up, right; 50 points each at 100/s, two frames. One
    // frame into each step shows the turn made at the move's start.
    const std::vector<Vec2> route = {{50.f, 100.f}, {0.f, 100.f}, {0.f, 150.f}, {50.f, 150.f}};
    const struct {
        const char* name;
        bool autoFlip;
        std::vector<float> scales;
    } cases[] = {
        {"on", true, {-1.f, -1.f, -1.f, 1.f}},
        {"off", false, {1.f, 1.f, 1.f, 1.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        walker->removeAllPath();
        walker->setPosition(100.f, 100.f);
        top->setScaleX(1.f);
        walker->setAutoFlip(c.autoFlip);
        std::vector<Step> steps;
        for (const Vec2& target : route) steps.push_back({target, 100.f});
        play(steps);
        for (std::size_t i = 0; i < route.size(); ++i) {
            step(1, kDt);
            EXPECT_EQ(top->getScaleX(), c.scales[i]) << "step " << i;
            step(1, kDt);
            expectAt(route[i]);
        }
    }
}

TEST_F(ActionLayerTest, WithoutATopNodeNothingMirrors) {
    Walker* bare = Walker::create();
    bare->initWithTopNode(nullptr);
    scene()->addChild(bare);
    bare->setPosition(100.f, 0.f);
    ActionInPath* left = ActionInPath::create();
    left->m_position = Vec2(50.f, 0.f);
    left->m_speed = 100.f;
    bare->insertPath(left);
    bare->startPath();
    step(2, kDt);
    EXPECT_EQ(bare->getPositionX(), 50.f);
    EXPECT_EQ(bare->getScaleX(), 1.f);
}

namespace {

// The same steps composed from the engine's general actions, as a sequence of the wait, then the turn, the
// move and the named action spawned together, then a call that starts the next step: the timing a figure's
// walk has always had, which its one action per step must keep to the bit.
class ComposedWalker : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ComposedWalker)
    bool init() override {
        top = engine::Node::create();
        addChild(top);
        spin = engine::RotateBy::create(1000.0, 400.f);
        return engine::Node::init();
    }
    void play(const std::vector<Step>& steps) {
        queue.assign(steps.begin(), steps.end());
        startPath();
    }

    engine::Node* top = nullptr;

private:
    void startPath() {
        if (queue.empty()) return;
        const Step s = queue.front();
        std::vector<engine::FiniteTimeAction*> outer;
        std::vector<engine::FiniteTimeAction*> parallel;
        if (s.delay > 0.f) outer.push_back(engine::DelayTime::create(s.delay));
        if (getPositionX() > s.target.x && top->getScaleX() > 0.f) {
            parallel.push_back(engine::CallFunc::create([this] { top->setScaleX(-top->getScaleX()); }));
        } else if (getPositionX() < s.target.x && top->getScaleX() < 0.f) {
            parallel.push_back(engine::CallFunc::create([this] { top->setScaleX(-top->getScaleX()); }));
        }
        if (!(getPosition() == s.target)) parallel.push_back(engine::MoveTo::create(getPosition().distance(s.target) / s.speed, s.target));
        engine::CallFunc* playNamed = engine::CallFunc::create([this, s] {
            if (s.action != "spin") return;
            stopAction(spin.get());
            runAction(spin.get());
        });
        if (parallel.empty()) {
            outer.push_back(playNamed);
        } else {
            parallel.push_back(playNamed);
            outer.push_back(engine::Spawn::create(parallel));
        }
        if (s.noWait) {
            runAction(engine::Sequence::create(outer));
            next(s.repeat);
            return;
        }
        outer.push_back(engine::CallFunc::create([this, repeat = s.repeat] { next(repeat); }));
        runAction(engine::Sequence::create(outer));
    }
    void next(bool repeat) {
        const Step done = queue.front();
        queue.erase(queue.begin());
        if (repeat) queue.push_back(done);
        startPath();
    }

    std::vector<Step> queue;
    engine::RefPtr<engine::RotateBy> spin;
};

}  // namespace

TEST_F(ActionLayerTest, EachStepKeepsTheTimingOfTheComposedWalkFrameByFrame) {
    const float sixtieth = 1.f / 60.f;
    struct Case {
        const char* what;
        Vec2 from;
        float topScale;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a toy's walk: idle, tiles left and right, a pause", {3.f, 7.f}, 1.f,
         {{{3.f, 7.f}, 30.f, 0.37f, "spin"}, {{-13.f, 15.f}, 31.f, 0.f, ""}, {{-13.f, 15.f}, 31.f, 0.f, "spin"},
          {{3.f, 23.f}, 27.5f, 0.f, ""}, {{19.f, 15.f}, 27.5f, 0.f, "spin"}, {{19.f, 15.f}, 27.5f, 7.3f, ""}}},
        {"waits ending mid-frame before each move", {0.f, 0.f}, -1.f,
         {{{-40.f, 0.f}, 33.f, 0.011f, "spin"}, {{-40.f, 31.f}, 17.f, 1.2345f, ""}, {{5.f, 5.f}, 90.f, 0.05f, "spin"}}},
        {"a no-wait step beside the next", {10.f, 10.f}, 1.f,
         {{{10.f, 10.f}, 0.f, 0.4f, "spin", true}, {{-20.f, 10.f}, 15.f, 0.f, ""}, {{0.f, 40.f}, 60.f, 0.2f, ""}}},
        {"a repeating round", {0.f, 0.f}, 1.f,
         {{{24.f, 0.f}, 36.f, 0.3f, "", false, true}, {{0.f, 0.f}, 36.f, 0.25f, "spin", false, true}}},
        {"a step without speed holds the queue", {0.f, 0.f}, 1.f,
         {{{-8.f, 0.f}, 20.f, 0.f, ""}, {{30.f, 0.f}, 0.f, 0.1f, "spin"}, {{0.f, 0.f}, 20.f, 0.f, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walker->removeAllPath();
        walker->setPosition(c.from);
        walker->setRotation(0.f);
        walker->setAutoFlip(true);
        top->setScaleX(c.topScale);
        ComposedWalker* composed = ComposedWalker::create();
        scene()->addChild(composed);
        composed->setPosition(c.from);
        composed->top->setScaleX(c.topScale);
        play(c.steps);
        composed->play(c.steps);
        // A steady frame rate and an uneven one.
        for (int frame = 0; frame < 900; ++frame) {
            const float dt = frame < 450 ? sixtieth : (frame % 3 == 0 ? 0.031f : 0.0049f);
            step(1, dt);
            ASSERT_EQ(walker->getPositionX(), composed->getPositionX()) << "frame " << frame;
            ASSERT_EQ(walker->getPositionY(), composed->getPositionY()) << "frame " << frame;
            ASSERT_EQ(top->getScaleX(), composed->top->getScaleX()) << "frame " << frame;
            ASSERT_EQ(walker->getRotation(), composed->getRotation()) << "frame " << frame;
        }
        composed->removeFromParent();
    }
}
