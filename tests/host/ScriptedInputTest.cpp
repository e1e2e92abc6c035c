// The host's script player and frame loop driving a scene: touches in frame pixels reach a node through
// the real dispatcher, the back key reaches keyboard listeners, background and foreground the application.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/extensions/EditBox.h"
#include "engine/menu/MenuItem.h"
#include "host/FrameLoop.h"
#include "host/InputScript.h"
#include "host/ScriptPlayer.h"
#include "host/ThreadCpu.h"
#include "tests/host/HostEngineTest.h"

namespace host_test {

// A node a script taps "on" by its class, as it finds a walking toy.
class Walker : public engine::Node {
public:
    ENGINE_CREATE_FUNC(Walker)
};

// A node a walker may stand under, as one kind of object holds a balloon another kind shows too.
class Holder : public engine::Node {
public:
    ENGINE_CREATE_FUNC(Holder)
};

namespace {

using Code = engine::EventTouch::EventCode;

struct TouchSeen {
    Code code;
    engine::Vec2 at;  // points
    int finger;
    unsigned int frame;  // frames the script's loop had run when it arrived
};

class RecordingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { record("background"); }
    void applicationWillEnterForeground() override { record("foreground"); }
    std::vector<std::string> calls;

private:
    void record(const char* call) {
        calls.push_back(std::string(call) + "@" + std::to_string(engine::Director::getInstance()->getTotalFrames()));
    }
};

class ScriptedInput : public HostEngineTest {
protected:
    void SetUp() override {
        HostEngineTest::SetUp();
        engine::Scene* scene = engine::Scene::create();
        // Points 234..334 x 110..210: the design centre (284, 160), frame pixel (568, 320), is inside.
        _target = engine::Node::create();
        _target->setContentSize(engine::Size(100.f, 100.f));
        _target->setPosition(234.f, 110.f);
        scene->addChild(_target);
        listenToTouches();
        engine::Director::getInstance()->runWithScene(scene);
    }

    // Plays the script over `frames` fast frames; the player must have finished by then.
    void play(const std::string& scriptText, long frames) {
        _framesAtStart = engine::Director::getInstance()->getTotalFrames();
        host::InputScript script;
        std::string error;
        ASSERT_TRUE(script.parse(scriptText, error)) << error;
        host::ScriptPlayer player(std::move(script));
        host::FrameLoop loop(host::Pacing::Fast, host::FrameLimits{frames, -1.0});
        loop.setScriptPlayer(&player);
        EXPECT_EQ(loop.run().frames, frames);
        EXPECT_TRUE(player.isFinished());
    }

    std::vector<TouchSeen> touches;

private:
    void listenToTouches() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            if (!_target->getBoundingBox().containsPoint(touch->getLocation())) return false;
            record(Code::BEGAN, touch);
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { record(Code::MOVED, touch); };
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { record(Code::ENDED, touch); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                      _target);
    }

    void record(Code code, engine::Touch* touch) {
        touches.push_back({code, touch->getLocation(), touch->getID(),
                           engine::Director::getInstance()->getTotalFrames() - _framesAtStart});
    }

    engine::Node* _target = nullptr;
    unsigned int _framesAtStart = 0;
};

TEST_F(ScriptedInput, TapReachesTheNodeUnderItThroughTheDispatcherAtItsTime) {
    struct Case {
        const char* script;
        bool reaches;
        engine::Vec2 at;  // points
        unsigned int beganAfterFrames;
    };
    const Case cases[] = {
        {"at 0.5 tap 568 320", true, {284.f, 160.f}, 30},
        {"frame 3 tap 500 250  # inside, off centre", true, {250.f, 195.f}, 3},
        {"at 0.5 tap 100 100", false, {}, 0},  // point (50, 270): beside the node
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        touches.clear();
        play(c.script, 40);
        if (!c.reaches) {
            EXPECT_TRUE(touches.empty());
            continue;
        }
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_EQ(touches[0].code, Code::BEGAN);
        EXPECT_EQ(touches[1].code, Code::ENDED);
        EXPECT_EQ(touches[0].at, c.at);
        EXPECT_EQ(touches[1].at, c.at);
        EXPECT_EQ(touches[0].frame, c.beganAfterFrames);
        EXPECT_EQ(touches[1].frame, c.beganAfterFrames + 1);
    }
}

// The tap waits while its node is hidden (itself or a parent), off the frame or under an enabled button
// drawn above it, then goes to the centre of the first one that stands clear on it, and says where.
TEST_F(ScriptedInput, TapOnAClassWaitsForAVisibleNodeOnTheFrameAndGoesToItsCentre) {
    play("", 1);  // the scene runs from its first frame
    engine::Director* director = engine::Director::getInstance();
    engine::Node* hiddenParent = engine::Node::create();
    hiddenParent->setVisible(false);
    Walker* underHidden = Walker::create();
    underHidden->setContentSize(engine::Size(20.f, 20.f));
    underHidden->setPosition(10.f, 10.f);
    hiddenParent->addChild(underHidden);
    director->getRunningScene()->addChild(hiddenParent);
    Walker* walker = Walker::create();
    walker->setContentSize(engine::Size(20.f, 10.f));
    walker->setPosition(-100.f, 150.f);  // off the frame's left edge
    walker->setVisible(false);
    director->getRunningScene()->addChild(walker);
    const auto step = [](float seconds, const std::function<void()>& change) {
        return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(change), nullptr);
    };
    walker->runAction(step(5.f / 60.f, [walker] { walker->setVisible(true); }));
    walker->runAction(step(10.f / 60.f, [walker] { walker->setPosition(274.f, 155.f); }));  // centre (284, 160)
    engine::MenuItem* button = engine::MenuItem::create();
    button->setContentSize(engine::Size(20.f, 20.f));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setScale(2.f);  // its box holds the walker's centre only at its scale
    button->setPosition(299.f, 160.f);
    director->getRunningScene()->addChild(button, 1);
    button->runAction(step(15.f / 60.f, [button] { button->setEnabled(false); }));
    engine::MenuItem* own = engine::MenuItem::create();  // the walker's own button does not hold it back
    own->setContentSize(engine::Size(20.f, 10.f));
    walker->addChild(own);

    play("frame 1 tap on host_test::Walker", 20);
    ASSERT_EQ(touches.size(), 2u) << "one tap, once the walker stood on the frame";
    EXPECT_EQ(touches[0].code, Code::BEGAN);
    EXPECT_EQ(touches[0].at, engine::Vec2(284.f, 160.f));
    EXPECT_EQ(touches[1].code, Code::ENDED);
    EXPECT_GE(touches[0].frame, 15u) << "the button over it took taps until it was disabled";
    EXPECT_TRUE(platform::androidLog().contains("script line 1: tap on host_test::Walker at (568, 320)"));
}

// Two walkers wait under an enabled button; meanwhile the second comes to be drawn first (its z lowered, so the
// scene's children are sorted anew, nothing added or hidden): once the button is disabled, the tap goes to the
// first walker in the order of that frame.
TEST_F(ScriptedInput, TapOnAClassTakesTheFirstNodeInTheOrderOfTheFrameItGoes) {
    play("", 1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const auto walkerAt = [scene](float x, float y) {
        Walker* walker = Walker::create();
        walker->setContentSize(engine::Size(20.f, 20.f));
        walker->setPosition(x, y);
        scene->addChild(walker);
        return walker;
    };
    walkerAt(240.f, 120.f);                    // centre (250, 130)
    Walker* second = walkerAt(300.f, 180.f);  // centre (310, 190)
    engine::MenuItem* button = engine::MenuItem::create();
    button->setContentSize(engine::Size(568.f, 320.f));  // the whole design area
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPosition(284.f, 160.f);
    scene->addChild(button, 1);
    const auto after = [](int frames, const std::function<void()>& change) {
        return engine::Sequence::create(engine::DelayTime::create(frames / 60.f), engine::CallFunc::create(change),
                                        nullptr);
    };
    second->runAction(after(5, [second] { second->setLocalZOrder(-1); }));
    button->runAction(after(10, [button] { button->setEnabled(false); }));

    play("frame 1 tap on host_test::Walker", 20);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].at, engine::Vec2(310.f, 190.f));
    EXPECT_GE(touches[0].frame, 10u);
}

// The finder keeps what it found between changes: a walker that comes deep in a new tree, shows or hides with
// its parent, or goes (freed while the tap waits) is seen the frame it changes, the change the last before a
// button that held the tap back is disabled.
TEST_F(ScriptedInput, TapOnAClassFollowsNodesThatComeHideAndGoBetweenFrames) {
    const auto walkerAt = [](float x, float y) {
        Walker* walker = Walker::create();
        walker->setContentSize(engine::Size(20.f, 20.f));
        walker->setPosition(x, y);
        return walker;
    };
    // Each builds its nodes under the stage and gives the change that comes at frame 5.
    using Build = std::function<std::function<void()>(engine::Node& stage)>;
    // A walker drawn first under a parent, another on its own: the first is the one meant until it goes.
    const auto firstUnderAParent = [walkerAt](engine::Node& stage) {
        engine::Node* parent = engine::Node::create();
        Walker* first = walkerAt(240.f, 120.f);  // centre (250, 130)
        parent->addChild(first);
        stage.addChild(parent, -1);
        stage.addChild(walkerAt(274.f, 150.f));  // centre (284, 160)
        return std::make_pair(parent, first);
    };
    struct Case {
        const char* change;
        Build build;
        engine::Vec2 at;  // points
    };
    const Case cases[] = {
        {"comes deep in a new tree",
         [walkerAt](engine::Node& stage) {
             return std::function<void()>([&stage, walkerAt] {
                 engine::Node* deep = engine::Node::create();
                 deep->addChild(walkerAt(300.f, 180.f));
                 engine::Node* tree = engine::Node::create();
                 tree->addChild(deep);
                 stage.addChild(tree);
             });
         },
         {310.f, 190.f}},
        {"shows with its parent",
         [walkerAt](engine::Node& stage) {
             engine::Node* parent = engine::Node::create();
             parent->setVisible(false);
             parent->addChild(walkerAt(300.f, 180.f));
             stage.addChild(parent);
             return std::function<void()>([parent] { parent->setVisible(true); });
         },
         {310.f, 190.f}},
        {"hides with its parent",
         [firstUnderAParent](engine::Node& stage) {
             engine::Node* parent = firstUnderAParent(stage).first;
             return std::function<void()>([parent] { parent->setVisible(false); });
         },
         {284.f, 160.f}},
        {"goes",
         [firstUnderAParent](engine::Node& stage) {
             Walker* first = firstUnderAParent(stage).second;
             return std::function<void()>([first] { first->removeFromParent(); });
         },
         {284.f, 160.f}},
    };
    play("", 1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const auto after = [](int frames, const std::function<void()>& change) {
        return engine::Sequence::create(engine::DelayTime::create(frames / 60.f), engine::CallFunc::create(change),
                                        nullptr);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        touches.clear();
        engine::Node* stage = engine::Node::create();
        scene->addChild(stage);
        engine::MenuItem* button = engine::MenuItem::create();
        button->setContentSize(engine::Size(568.f, 320.f));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setPosition(284.f, 160.f);
        stage->addChild(button, 1);
        scene->runAction(after(5, c.build(*stage)));
        button->runAction(after(8, [button] { button->setEnabled(false); }));

        play("frame 1 tap on host_test::Walker", 12);
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_EQ(touches[0].at, c.at);
        EXPECT_GE(touches[0].frame, 8u);
        stage->removeFromParent();
    }
}

// A walker outside any holder first in the scene, then one in each of two holders, the second holder and
// its walker named: each selector takes the first node it names, passing the others.
TEST_F(ScriptedInput, TapOnAClassInAnotherOrByItsNamePassesTheOtherNodesOfTheClass) {
    struct Case {
        const char* target;
        engine::Vec2 at;  // points
        const char* pixel;
    };
    const Case cases[] = {
        {"host_test::Walker in host_test::Holder", {270.f, 150.f}, "(540, 340)"},
        {"host_test::Walker in host_test::Holder named \"second\"", {290.f, 180.f}, "(580, 280)"},
        {"host_test::Walker named \"east\"", {290.f, 180.f}, "(580, 280)"},
        {"host_test::Walker named \"east\" in host_test::Holder", {290.f, 180.f}, "(580, 280)"},
    };
    play("", 1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const auto walkerAt = [](float x, float y) {
        Walker* walker = Walker::create();
        walker->setContentSize(engine::Size(20.f, 20.f));
        walker->setPosition(x, y);
        return walker;
    };
    scene->addChild(walkerAt(40.f, 40.f));  // first in the scene, off the target and under no holder
    for (const engine::Vec2& at : {engine::Vec2(250.f, 120.f), engine::Vec2(270.f, 150.f)}) {
        Holder* holder = Holder::create();
        holder->setPosition(at);
        holder->addChild(walkerAt(10.f, 20.f));  // on the target
        scene->addChild(holder);
    }
    engine::Node* second = scene->getChildren().back();
    second->setName("second");
    second->getChildren().front()->setName("east");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        touches.clear();
        platform::androidLog().clear();
        play(std::string("frame 0 tap on ") + c.target, 3);
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_EQ(touches[0].at, c.at);
        EXPECT_TRUE(platform::androidLog().contains(std::string("script line 1: tap on ") + c.target + " at " + c.pixel));
    }
}

// A walker's part (its child) stands over the holder's centre until it walks off; a hidden walker there
// covers nothing.
TEST_F(ScriptedInput, TapOnANodeClearOfAClassWaitsUntilNoneOfItsNodesCoversTheCentre) {
    play("", 1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    Holder* holder = Holder::create();
    holder->setContentSize(engine::Size(40.f, 40.f));
    holder->setPosition(264.f, 140.f);  // centre (284, 160)
    scene->addChild(holder);
    Walker* hidden = Walker::create();
    hidden->setContentSize(engine::Size(100.f, 100.f));
    hidden->setPosition(234.f, 110.f);
    hidden->setVisible(false);
    scene->addChild(hidden);
    Walker* walker = Walker::create();
    walker->setPosition(270.f, 150.f);
    engine::Node* body = engine::Node::create();
    body->setContentSize(engine::Size(20.f, 20.f));
    walker->addChild(body);
    scene->addChild(walker);
    walker->runAction(engine::Sequence::create(engine::DelayTime::create(8.f / 60.f),
                                               engine::CallFunc::create([walker] { walker->setPosition(20.f, 20.f); }),
                                               nullptr));

    // The tap after it is timed from when it went.
    play("frame 0 tap on host_test::Holder clear of host_test::Walker\nthen +0.05 tap 570 322", 16);
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].at, engine::Vec2(284.f, 160.f));
    EXPECT_GE(touches[0].frame, 8u) << "not while the walker stood in front";
    EXPECT_TRUE(platform::androidLog().contains("script line 1: tap on host_test::Holder at (568, 320)"));
    EXPECT_EQ(touches[2].at, engine::Vec2(285.f, 159.f));  // frame y runs down
    EXPECT_EQ(touches[2].frame, touches[0].frame + 3) << "three fast frames after the first went";

    // A tap at a pixel waits the same while the walker stands there.
    touches.clear();
    walker->setPosition(270.f, 150.f);
    walker->runAction(engine::Sequence::create(engine::DelayTime::create(5.f / 60.f),
                                               engine::CallFunc::create([walker] { walker->setPosition(20.f, 20.f); }),
                                               nullptr));
    play("frame 0 tap 560 312 clear of engine::Label and host_test::Walker", 10);  // either class covers
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_GE(touches[0].frame, 5u) << "not while the walker stood there";
    EXPECT_TRUE(platform::androidLog().contains("script line 1: tap at (560, 312)"));

    // A holder under a walker (a toy's own balloon) is not covered by that walker.
    holder->removeFromParent();
    Holder* carried = Holder::create();
    carried->setContentSize(engine::Size(40.f, 40.f));
    carried->setPosition(234.f, 130.f);  // centre (284, 160) under the walker moved to (30, 10)
    walker->setPosition(30.f, 10.f);
    walker->addChild(carried);
    body->setContentSize(engine::Size(400.f, 300.f));
    touches.clear();
    play("frame 0 tap on host_test::Holder clear of host_test::Walker", 2);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].at, engine::Vec2(284.f, 160.f));
}

TEST_F(ScriptedInput, DragMovesTheClaimedTouchAlongItsLineOneStepAFrame) {
    // Frame pixels (500, 320) to (800, 320): points (250, 160) to (400, 160), leaving the node.
    play("frame 2 drag 500 320 800 320", 20);
    ASSERT_EQ(touches.size(), 2u + host::ScriptPlayer::kDragMoves);
    EXPECT_EQ(touches.front().code, Code::BEGAN);
    EXPECT_EQ(touches.front().at, engine::Vec2(250.f, 160.f));
    for (std::size_t i = 1; i + 1 < touches.size(); ++i) {
        EXPECT_EQ(touches[i].code, Code::MOVED);
        EXPECT_GT(touches[i].at.x, touches[i - 1].at.x);
        EXPECT_FLOAT_EQ(touches[i].at.y, 160.f);
    }
    EXPECT_EQ(touches[touches.size() - 2].at, engine::Vec2(400.f, 160.f));
    EXPECT_EQ(touches.back().code, Code::ENDED);
    EXPECT_EQ(touches.back().at, engine::Vec2(400.f, 160.f));
    for (std::size_t i = 0; i < touches.size(); ++i) EXPECT_EQ(touches[i].frame, 2u + i);
}

// A "then" without a delay starts with the command before it, as two fingers of a pinch do.
TEST_F(ScriptedInput, GesturesUnderWayTogetherUseTheirOwnFingers) {
    for (const char* script : {"frame 1 drag 500 320 520 320\nframe 2 tap 568 320",
                               "frame 1 drag 500 320 520 320\nthen tap 568 320"}) {
        SCOPED_TRACE(script);
        touches.clear();
        play(script, 20);
        std::vector<TouchSeen> began;
        for (const TouchSeen& seen : touches) {
            if (seen.code == Code::BEGAN) began.push_back(seen);
        }
        ASSERT_EQ(began.size(), 2u);
        EXPECT_NE(began[0].finger, began[1].finger);
        EXPECT_EQ(touches.size(), 4u + host::ScriptPlayer::kDragMoves);
        EXPECT_EQ(began[1].frame - began[0].frame, std::string(script).find("then") == std::string::npos ? 1u : 0u);
    }
}

TEST_F(ScriptedInput, BackKeyIsPressedAndReleasedForKeyboardListeners) {
    std::vector<std::string> keys;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [&keys](engine::EventKeyboard::KeyCode code, engine::Event*) {
        keys.push_back("pressed " + std::to_string(static_cast<int>(code)));
    };
    listener->onKeyReleased = [&keys](engine::EventKeyboard::KeyCode code, engine::Event*) {
        keys.push_back("released " + std::to_string(static_cast<int>(code)));
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    play("at 0.1 back", 10);
    EXPECT_EQ(keys, (std::vector<std::string>{"pressed 6", "released 6"}));
}

TEST_F(ScriptedInput, LoggedTextStartsATapAfterItsDelayAndEndStopsTheRun) {
    play("", 1);  // the scene runs from its first frame
    engine::Director* director = engine::Director::getInstance();
    unsigned int loggedAt = 0;
    director->getRunningScene()->runAction(engine::Sequence::create(
        engine::DelayTime::create(10.f / 60.f), engine::CallFunc::create([&loggedAt, director] {
            loggedAt = director->getTotalFrames();
            engine::log("the target is ready");
        }),
        nullptr));
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("when \"target is ready\" +0.1 tap 568 320\nwhen \"target is ready\" +0.5 end", error))
        << error;
    host::ScriptPlayer player(std::move(script));
    host::FrameLoop loop(host::Pacing::Fast, host::FrameLimits{200, -1.0});
    loop.setScriptPlayer(&player);
    const host::LoopSummary summary = loop.run();
    EXPECT_TRUE(summary.scriptEnded);
    EXPECT_GT(loggedAt, 0u);
    ASSERT_EQ(touches.size(), 2u);
    // The tap starts 0.1 s after the text was seen and the run ends 0.5 s after it: 24 frames apart.
    const long tapFrameOfTheLoop = static_cast<long>(touches[0].frame) - 1;  // one frame ran before the loop
    EXPECT_EQ(summary.frames - tapFrameOfTheLoop, 24);
}

// The game's threads run on the wall clock: fast frames keep within their ratio of it, so that the
// threads' answers come among the same frames as in real time.
TEST_F(ScriptedInput, FastFramesEachOneIntervalRunAtMostTheirRatioAheadOfWallTime) {
    const auto start = std::chrono::steady_clock::now();
    host::FrameLoop loop(host::Pacing::Fast, host::FrameLimits{60, -1.0}, 10.0);
    const host::LoopSummary summary = loop.run();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(summary.frames, 60);
    EXPECT_NEAR(summary.seconds, 1.0, 1e-4);
    EXPECT_GE(wall.count(), 1.0 / 10.0) << "one second of frames ran more than ten times faster than real time";
}

using host::threadCpuMs;

// The summary names the costliest frame by the main thread's CPU time, as the script counts frames.
TEST_F(ScriptedInput, TheSummaryNamesTheFrameThatTookTheMostCpuTime) {
    constexpr long kHeavyFrame = 31;
    long frame = 0;
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->schedule(
        [&frame](float) {
            // Spins on CPU time, not wall time: a loaded machine gives the frame the same weight.
            const double start = threadCpuMs();
            while (frame == kHeavyFrame && threadCpuMs() - start < 30.0) {
            }
            ++frame;
        },
        director, 0.f, false, "heavy frame");
    host::FrameLoop loop(host::Pacing::Fast, host::FrameLimits{60, -1.0}, 1000.0);
    const host::LoopSummary summary = loop.run();
    director->getScheduler()->unschedule("heavy frame", director);
    EXPECT_EQ(summary.heaviestFrame, kHeavyFrame);
    EXPECT_GE(summary.heaviestFrameCpuMs, 30.0);
}

// The game's handling of a tap delivered before a frame is that frame's, as a device's touches are.
TEST_F(ScriptedInput, TheHandlingOfATapCountsWithTheFrameAfterIt) {
    constexpr long kTappedFrame = 20;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* heavy = engine::EventListenerTouchOneByOne::create();
    heavy->onTouchBegan = [](engine::Touch*, engine::Event*) {
        const double start = threadCpuMs();
        while (threadCpuMs() - start < 30.0) {
        }
        return false;
    };
    dispatcher->addEventListenerWithFixedPriority(heavy, -1);
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("frame " + std::to_string(kTappedFrame) + " tap 568 320", error)) << error;
    host::ScriptPlayer player(std::move(script));
    host::FrameLoop loop(host::Pacing::Fast, host::FrameLimits{40, -1.0}, 1000.0);
    loop.setScriptPlayer(&player);
    const host::LoopSummary summary = loop.run();
    dispatcher->removeEventListener(heavy);
    EXPECT_EQ(summary.heaviestFrame, kTappedFrame);
    EXPECT_GE(summary.heaviestFrameCpuMs, 30.0);
}

TEST_F(ScriptedInput, BackgroundAndForegroundReachTheApplicationSlots) {
    RecordingApplication application;
    play("at 0.1 background\nframe 12 foreground", 20);
    EXPECT_EQ(application.calls, (std::vector<std::string>{"background@6", "foreground@12"}));
}

// What a text field's delegate hears, in order.
class FieldEvents : public engine::EditBoxDelegate {
public:
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override { events.push_back("changed " + text); }
    void editBoxEditingDidEnd(engine::EditBox*) override { events.push_back("ended"); }
    void editBoxReturn(engine::EditBox*) override { events.push_back("return"); }
    std::vector<std::string> events;
};

TEST_F(ScriptedInput, TypedTextWaitsForAnOpenKeyboardAndGoesToThatFieldThenDone) {
    play("", 1);  // the scene runs from its first frame
    FieldEvents closedEvents;
    FieldEvents openEvents;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::EditBox* closed = engine::EditBox::create(engine::Size(100.f, 20.f), nullptr);
    engine::EditBox* open = engine::EditBox::create(engine::Size(100.f, 20.f), nullptr);
    closed->setDelegate(&closedEvents);
    open->setDelegate(&openEvents);
    scene->addChild(closed);
    scene->addChild(open);
    // The keyboard opens 0.5 s after the text comes due.
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                              engine::CallFunc::create([open] { open->openKeyboard(); }), nullptr));
    play("at 0.1 type \"ab\"", 60);
    EXPECT_EQ(open->getText(), "ab");
    EXPECT_EQ(openEvents.events, (std::vector<std::string>{"changed ab", "ended", "return"}));
    EXPECT_FALSE(open->isKeyboardOpen());
    EXPECT_TRUE(closedEvents.events.empty());
    EXPECT_TRUE(platform::androidLog().contains("script line 1: type \"ab\", then Done"));
}

TEST_F(ScriptedInput, TextWithNoKeyboardEverOpenIsNeverTypedAndTheScriptStaysUnfinished) {
    play("", 1);
    FieldEvents events;
    engine::EditBox* field = engine::EditBox::create(engine::Size(100.f, 20.f), nullptr);
    field->setDelegate(&events);
    engine::Director::getInstance()->getRunningScene()->addChild(field);
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("at 0 type \"ab\"", error)) << error;
    host::ScriptPlayer player(std::move(script));
    host::FrameLoop loop(host::Pacing::Fast, host::FrameLimits{10, -1.0});
    loop.setScriptPlayer(&player);
    loop.run();
    EXPECT_FALSE(player.isFinished());
    EXPECT_EQ(field->getText(), "");
    EXPECT_TRUE(events.events.empty());
}

TEST_F(ScriptedInput, LifecycleWithoutAnApplicationIsLoggedAndSkipped) {
    play("at 0 background", 2);
    EXPECT_TRUE(platform::androidLog().contains("no application to send background to"));
}

}  // namespace
}  // namespace host_test
