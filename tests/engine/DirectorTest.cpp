// The frame loop: order of the frame's stages, scene switches, stop, pause and end, sizes and draws.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TimeSource.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Director;
using engine::Node;
using engine::Scene;

// Records its update, its draw (with the visiting camera) and its destruction into a shared trace.
class Recorder : public Node {
public:
    // The pool holds the only reference until a parent takes the node, so a recorder given to
    // nobody goes when the pool is next drained. The trace is set last, and update, draw and
    // onExit use it unchecked, so recorders have to be made here.
    static Recorder* create(const std::string& name, std::vector<std::string>* trace) {
        auto* node = new Recorder();
        node->init();
        node->autorelease();
        node->setName(name);
        node->_trace = trace;
        return node;
    }
    ~Recorder() override {
        if (_trace) _trace->push_back("destroyed:" + getName());
    }
    void update(float) override { _trace->push_back("update:" + getName()); }
    // The command carries the address of the node and of its transform, so whoever reads the
    // recorded commands after a frame needs the node to be still there. The camera is noted now
    // because outside the frame there is no visiting camera to ask for.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t) override {
        drawnWithCamera = engine::Camera::getVisitingCamera();
        _trace->push_back("draw:" + getName());
        engine::RenderCommand command;
        command.node = this;
        command.transform = &transform;
        command.globalZOrder = getGlobalZOrder();
        renderer->addCommand(command);
    }
    // The base class goes first, so "exit:" is written once the node has already left the running
    // state.
    void onExit() override {
        Node::onExit();
        _trace->push_back("exit:" + getName());
    }
    engine::Camera* drawnWithCamera = nullptr;

private:
    std::vector<std::string>* _trace = nullptr;
};

class DirectorTest : public testkit::EngineTest {
protected:
    Director* director() { return Director::getInstance(); }
    engine::Scheduler* scheduler() { return director()->getScheduler(); }
    int64_t clockMillis() { return engine::TimeSource::getInstance()->getMonotonicMillis(); }
    // Recorders write here; it outlives them, as they may go only at the kit's reset.
    Recorder* recorder(const std::string& name) { return Recorder::create(name, &trace); }

    std::vector<std::string> trace;
};

// Every stage writes its own word, so the trace is the order itself: actions, updates, timers,
// posted functions, the draw, and last the draining of the pool. The action is added after the
// update and the timer and still runs before both, so registration order does not decide between
// stages.
TEST_F(DirectorTest, OneFrameRunsItsStagesInOrder) {
    Recorder* node = recorder("n");
    scene()->addChild(node);
    node->scheduleUpdate();
    node->schedule([&](float) { trace.push_back("timer"); }, "timer");
    node->runAction(engine::CallFunc::create([&] { trace.push_back("action"); }));
    scheduler()->performFunctionInMainThread([&] { trace.push_back("posted"); });
    int64_t clockInUpdate = 0;
    // The target is the fixture, which is no node, so nothing takes this entry away when the scene
    // goes. It writes to a local variable by reference and has to be unscheduled before the test
    // returns.
    scheduler()->schedule([&](float) { clockInUpdate = clockMillis(); }, this, 0.f, false, "clock");
    recorder("pooled");  // only the pool holds it
    // The count is compared with a baseline, so frames run earlier do not matter.
    const unsigned int frames = director()->getTotalFrames();

    step();

    EXPECT_EQ(trace, (std::vector<std::string>{"action", "update:n", "timer", "posted", "draw:n",
                                               "destroyed:pooled"}));
    // A frame lasts 1/60 s, which is 16.67 ms, and the clock reads whole milliseconds, hence 16.
    EXPECT_EQ(clockInUpdate, testkit::kStartMonotonicMillis + 16);  // the clock moved before the step
    EXPECT_EQ(director()->getTotalFrames(), frames + 1);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), testkit::kFrameDt);
    scheduler()->unscheduleAllForTarget(this);
}

// The reset takes away the scene that the fixture had running. After it runWithScene merely names
// the first scene, and the scene starts running inside the next mainLoop.
TEST_F(DirectorTest, NoSceneRunsBeforeTheFirstFrame) {
    engine::resetEngine();
    Scene* first = Scene::create();
    director()->runWithScene(first);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    director()->mainLoop(testkit::kFrameDt);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
}

TEST_F(DirectorTest, ReplacedSceneSwitchesAfterTheStepWithExitAndCleanup) {
    Scene* old = scene();
    Recorder* oldNode = recorder("old");
    old->addChild(oldNode);
    oldNode->scheduleUpdate();
    Scene* next = Scene::create();
    // Filled from inside the scheduler step, the one place from which the test can see that the
    // switch has not happened yet.
    Scene* runningDuringStep = nullptr;
    oldNode->schedule([&](float) { runningDuringStep = director()->getRunningScene(); }, "probe");

    director()->replaceScene(next);
    EXPECT_EQ(director()->getRunningScene(), old);
    // The trace after this frame has "update:old" but no "draw:old": the switch falls between the
    // scheduler step and the draw. From here on old is just an address to compare, as the old
    // scene has been let go.
    step();

    EXPECT_EQ(runningDuringStep, old);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    // The old scene ran its step, exited, and went with its nodes (nothing else held them).
    EXPECT_EQ(trace, (std::vector<std::string>{"update:old", "exit:old", "destroyed:old"}));
}

// Only time goes on meanwhile, as it does for an application in the background.
TEST_F(DirectorTest, AStoppedAnimationRunsNothingUntilStarted) {
    Recorder* node = recorder("n");
    scene()->addChild(node);
    node->scheduleUpdate();
    step();
    // The first frame wrote an update and a draw; without clearing them the later check for an
    // empty trace would fail.
    trace.clear();
    const unsigned int frames = director()->getTotalFrames();
    const int64_t clock = clockMillis();

    director()->stopAnimation();
    // This recorder shows that a stopped loop does not drain the pool either: it outlives three
    // stopped frames and is destroyed in the first frame after the start.
    recorder("pooled");
    step(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(director()->getTotalFrames(), frames);
    EXPECT_EQ(clockMillis(), clock + 50) << "three frames of 1/60 s";

    director()->startAnimation();
    step();
    EXPECT_EQ(trace, (std::vector<std::string>{"update:n", "draw:n", "destroyed:pooled"}));
}

// Six paused frames give no update, six draws, one destruction of the pooled node and 100 ms on
// the clock (6 x 16.67). After resume a single frame brings a single update, so the skipped steps
// are not made up for.
TEST_F(DirectorTest, APausedDirectorSkipsOnlyTheSchedulerStep) {
    Recorder* node = recorder("n");
    scene()->addChild(node);
    node->scheduleUpdate();
    const int64_t clock = clockMillis();

    director()->pause();
    recorder("pooled");
    step(6);

    EXPECT_EQ(clockMillis(), clock + 100);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "update:n"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "draw:n"), 6);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "destroyed:pooled"), 1);
    director()->resume();
    step();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "update:n"), 1);
}

// A call to end just leaves a request. The next frame carries it out in place of its usual stages:
// the timer stays at 0 and the trace has no draw, just the exit and the destruction of the node.
TEST_F(DirectorTest, EndTearsDownOnTheNextFrame) {
    Recorder* node = recorder("n");
    scene()->addChild(node);
    int directorTimer = 0;
    // The director itself is the target, so this timer does not hang on any node and goes only if
    // the teardown empties the scheduler as well.
    scheduler()->schedule([&](float) { ++directorTimer; }, director(), 0.f, false, "build_map_objects_key0");
    auto* listener = engine::EventListenerCustom::create("event", [](engine::EventCustom*) {});
    // Our own reference keeps the listener valid for the question put to the dispatcher after the
    // teardown.
    engine::RefPtr<engine::EventListenerCustom> keep(listener);
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    director()->end();
    EXPECT_FALSE(director()->isEnded());
    step();

    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"exit:n", "destroyed:n"}));
    EXPECT_EQ(directorTimer, 0);
    EXPECT_FALSE(scheduler()->isScheduled("build_map_objects_key0", director()));
    EXPECT_FALSE(director()->getEventDispatcher()->hasEventListener(listener));
    // An ended director ignores further frames, so the count stays where the teardown left it.
    const unsigned int frames = director()->getTotalFrames();
    step();
    EXPECT_EQ(director()->getTotalFrames(), frames);
}

// By the tree alone the order would be back, overlay, under, front: a child below z 0 comes before
// its parent, the others after it. The global z of 5 moves overlay behind everything with global z
// 0, and the invisible node records nothing.
TEST_F(DirectorTest, DrawsAreRecordedByGlobalZThenTreeOrderWithTheVisitingCamera) {
    Recorder* back = recorder("back");
    Recorder* front = recorder("front");
    Recorder* overlay = recorder("overlay");
    Recorder* under = recorder("under");
    Recorder* hidden = recorder("hidden");
    scene()->addChild(back);
    scene()->addChild(front, 1);
    front->addChild(under, -1);
    back->addChild(overlay);
    overlay->setGlobalZOrder(5.f);
    scene()->addChild(hidden);
    hidden->setVisible(false);

    step();

    const std::vector<Node*> drawn = director()->getRenderer()->getDrawnNodes();
    EXPECT_EQ(drawn, (std::vector<Node*>{back, under, front, overlay}));
    EXPECT_EQ(front->drawnWithCamera, scene()->getDefaultCamera());
    EXPECT_EQ(engine::Camera::getVisitingCamera(), nullptr);
    // Index 1 is the node "under" in the order checked above. No node here was moved, so its
    // transform is the identity.
    const engine::RenderCommand& underCommand = director()->getRenderer()->getCommands()[1];
    EXPECT_TRUE(underCommand.transform->isIdentity());
}

TEST_F(DirectorTest, SizesComeFromTheViewAndSettingsStartFresh) {
    // The view is 1136 x 640 pixels and sizes are given in points, here two pixels each, which
    // makes 568 x 320.
    EXPECT_EQ(director()->getWinSize(), engine::Size(568.f, 320.f));
    EXPECT_EQ(director()->getWinSizeInPixels(), engine::Size(1136.f, 640.f));
    EXPECT_EQ(director()->getVisibleSize(), engine::Size(568.f, 320.f));
    EXPECT_EQ(director()->getVisibleOrigin(), engine::Vec2());

    // Both settings are moved off their defaults first, otherwise the checks after the reset would
    // pass without it doing anything.
    director()->setLanguageCode("zh-tw");
    director()->setClearColor(engine::Color4F(1.f, 0.f, 0.f, 1.f));
    engine::resetEngine();

    // The reset drops the view too, and with no view the sizes read as zero instead of failing.
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getWinSize(), engine::Size());
    EXPECT_EQ(director()->getVisibleSize(), engine::Size());
    EXPECT_EQ(director()->getContentScaleFactor(), 1.f);
    EXPECT_EQ(director()->getLanguageCode(), "");
    EXPECT_EQ(director()->getClearColor(), engine::Color4F(0.f, 0.f, 0.f, 1.f));
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
}

TEST_F(DirectorTest, TextureCacheCanBeTurnedOff) {
    EXPECT_NE(director()->getTextureCache(), nullptr);
    // With the cache off the getter returns null, so callers have to be ready for that.
    director()->setTextureCacheEnabled(false);
    EXPECT_EQ(director()->getTextureCache(), nullptr);
}

// Threads post to the main thread through the director's scheduler and may be the first to ask for it, as
// an SDK's answer does while the game starts. The main thread, asking for its facilities at the same
// moment, gets them whole (never a scheduler without its dispatcher), there is one set, and nothing
// posted is lost. Many rounds from no facilities, so that the askers meet inside the making.
TEST_F(DirectorTest, FacilitiesFirstAskedForFromOtherThreadsAreMadeOnceAndWholeThread) {
    constexpr int kRounds = 200;
    constexpr int kPosters = 3;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from no facilities, so the making is raced again every time.
        director()->reset();
        // The gate holds the posters until all of them exist; without it the first could be done
        // before the last is started.
        std::atomic<bool> go{false};
        std::atomic<int> ran{0};
        // Sized in advance, with one slot for each thread, so the threads write without a lock and
        // the vector never moves. The slots are read after the join.
        std::vector<engine::Scheduler*> seen(kPosters, nullptr);
        std::vector<std::thread> posters;
        for (int i = 0; i < kPosters; ++i) {
            // The index is captured by value because the loop goes on changing it. The rest is
            // captured by reference, which holds as the threads are joined within the same round.
            posters.emplace_back([&, i] {
                while (!go.load()) std::this_thread::yield();
                seen[i] = director()->getScheduler();
                seen[i]->performFunctionInMainThread([&ran] { ++ran; });
            });
        }
        go.store(true);
        engine::EventDispatcher* dispatcher = director()->getEventDispatcher();
        engine::ActionManager* actions = director()->getActionManager();
        // Join before the first ASSERT: a failed ASSERT returns from the test, and destroying a
        // thread that is still joinable terminates the process.
        for (std::thread& poster : posters) poster.join();

        ASSERT_NE(dispatcher, nullptr);
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(dispatcher, director()->getEventDispatcher());
        EXPECT_EQ(actions, director()->getActionManager());
        for (engine::Scheduler* scheduler : seen) ASSERT_EQ(scheduler, director()->getScheduler());
        // This frame runs the posted functions. They refer to this round's counter, so they have
        // to run before the round ends.
        step();
        ASSERT_EQ(ran.load(), kPosters) << "a posted function went to a scheduler the frames do not run";
    }
}

}  // namespace
