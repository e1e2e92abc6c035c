// Launch finished, the background and foreground handlers, restart, quit, the quit prompt and the touch lock.
#include <string>
#include <vector>

#include "Frame/ScreenLog.h"
#include "Intro/Splash.h"
#include "SingletonManager.h"
#include "Title/Start.h"
#include "engine/actions/ActionInstant.h"  // MsgBox holds its callbacks
#include "UI/MsgBox.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/sprites/LayerColor.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/App/AppTest.h"
#include "tests/support/TouchInjector.h"

namespace app_test {
namespace {

// Flattens records into short strings so that a whole call sequence can be compared at once. A
// record with call "track" and event "te_splash" becomes "track te_splash"; one without an event,
// such as "init", stays a bare name. Without the isMember test it would gain a trailing space.
std::vector<std::string> callNames(const std::vector<Json::Value>& records) {
    std::vector<std::string> names;
    for (const Json::Value& record : records) {
        std::string name = record["call"].asString();
        if (record.isMember("event")) name += " " + record["event"].asString();
        names.push_back(name);
    }
    return names;
}

// The server client, which background and quit reach, runs its worker thread.
using AppDelegateLifeCycleThread = AppTest;

TEST_F(AppDelegateLifeCycleThread, LaunchSetsUpTheViewThenTheSdksInOrderAndShowsTheSplash) {
    EXPECT_TRUE(SingletonManager::checkInstance()) << "made with the delegate, before the launch";
    ASSERT_TRUE(delegate().applicationDidFinishLaunching());

    engine::Director* director = engine::Director::getInstance();
    // The host's frame is 1136 by 640, so 320 rows give a width of 1136 * 320 / 640 = 568.
    EXPECT_FLOAT_EQ(director->getOpenGLView()->getDesignResolutionSize().width, 568.f);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);

    const std::vector<std::string> analytics{"init", "trackFirst te_new_device", "track te_splash"};
    // The full list is compared, so an extra, missing or reordered analytics call during launch
    // fails here.
    EXPECT_EQ(callNames(platform::analyticsRecorder().entries()), analytics);
    const std::vector<Json::Value> attribution = platform::attributionRecorder().entries();
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0]["call"].asString(), "addSessionCallbackParameter");
    EXPECT_EQ(attribution[0]["key"].asString(), "ta_distinct_id");
    EXPECT_EQ(attribution[1]["call"].asString(), "start");
    EXPECT_EQ(attribution[1]["environment"].asString(), "production");
#ifdef NDEBUG
    // The expected level is picked by NDEBUG as this test is compiled, so the test and the
    // delegate have to be built in the same mode.
    EXPECT_EQ(attribution[1]["logLevel"].asString(), "error") << "a release build";
#else
    EXPECT_EQ(attribution[1]["logLevel"].asString(), "verbose") << "a debug build";
#endif
    // at() throws if the event was not recorded, where plain indexing would read past the end.
    const Json::Value newDevice = platform::analyticsRecorder().eventsNamed("te_new_device").at(0);
    EXPECT_TRUE(newDevice.isMember("firstCheckId"));
    EXPECT_TRUE(newDevice["properties"].isObject());

    // The test kit's scene runs already, so the splash could not become the first scene.
    EXPECT_TRUE(engineLogContains("showSplash"));
    EXPECT_NE(Splash::g_splash, nullptr);
}

TEST_F(AppDelegateLifeCycleThread, LaunchWithoutAViewMakesOneNamedForTheGame) {
    // Dropping the view and resetting the director takes away the scene that the test kit runs,
    // which leaves room for the splash to become the first scene.
    engine::Director::getInstance()->setOpenGLView(nullptr);
    engine::Director::getInstance()->reset();
    ASSERT_TRUE(delegate().applicationDidFinishLaunching());
    // The splash is expected as a child of the running scene once the engine has advanced a frame,
    // so the step comes before the parent is read.
    step();
    ASSERT_NE(engine::Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getViewName(), "Pellmoor");
    ASSERT_NE(Splash::g_splash, nullptr);
    EXPECT_EQ(Splash::g_splash->getParent(), scene()) << "the splash is the first scene";
}

TEST_F(AppDelegateLifeCycleThread, BackgroundPausesEverythingAndForegroundResumesInOrder) {
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    // Music has to be playing first, or there would be no change to PAUSED and back to PLAYING to
    // observe.
    audio->playBackgroundMusic("bgm_town.mp3", true);
    delegate().applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio->getMusicState(), engine::SimpleAudioEngine::State::PAUSED);
    // Counted before the return to the foreground, which shows that the pause was reported on
    // entering the background and not later.
    EXPECT_EQ(platform::attributionRecorder().callsNamed("onPause").size(), 1u);

    delegate().applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio->getMusicState(), engine::SimpleAudioEngine::State::PLAYING);
    EXPECT_EQ(callNames(platform::attributionRecorder().entries()), (std::vector<std::string>{"onPause", "onResume"}));
}

TEST_F(AppDelegateLifeCycleThread, RestartClearsTheLoginAndLandsOnATitleShowingTheMessage) {
    // Login and user id get different non-zero values, so each one's return to 0 is visible on its
    // own.
    EnvMgr::instance()->setLoginId(41);
    EnvMgr::instance()->setUserId(42);
    delegate().restartWithMsg("SESSION_DISCONNECTED");
    // The scene change is given one step to take effect before the new title is looked up.
    step();
    EXPECT_EQ(EnvMgr::instance()->getLoginId(), 0);
    EXPECT_EQ(EnvMgr::instance()->getUserId(), 0);
    EXPECT_TRUE(engineLogContains("restartWithMsg replaceScene."));
    ASSERT_NE(Start::g_start, nullptr);
    EXPECT_EQ(Start::g_start->getRestartMessage(), "SESSION_DISCONNECTED");
    EXPECT_FALSE(Start::g_start->isFirstShow());
}

TEST_F(AppDelegateLifeCycleThread, QuitEndsTheEngine) {
    delegate().quit();
    step();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(AppDelegateLifeCycleThread, BackPressedTwiceShowsOneQuitPromptAndAgainAfterItClosed) {
    // Two calls without a step between them stand for a double press. The second must find the
    // prompt by its tag and do nothing, which is why one message box and one log line are
    // expected.
    delegate().showMsgToQuit();
    delegate().showMsgToQuit();
    // The cast yields null both when no child has the tag and when the child is of another class,
    // so the one assertion below covers both.
    auto* prompt = dynamic_cast<MsgBox*>(scene()->getChildByTag(AppDelegate::kQuitPromptTag));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(childrenOfType<MsgBox>(), 1);
    EXPECT_EQ(prompt->getType(), MsgBox::TYPE_OK_CANCEL);
    EXPECT_EQ(loggedCount("showMsgToQuit"), 1);

    prompt->close();
    // Closing is given 30 steps to finish. The prompt must have left the scene by then, because
    // the next call can show a new one only when the tag is free.
    step(30);
    EXPECT_EQ(scene()->getChildByTag(AppDelegate::kQuitPromptTag), nullptr);
    delegate().showMsgToQuit();
    EXPECT_NE(scene()->getChildByTag(AppDelegate::kQuitPromptTag), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded()) << "only OK quits";
}

TEST_F(AppDelegateLifeCycleThread, TwoTouchLocksNeedTwoRemovalsBeforeTouchesReachTheScene) {
    int reached = 0;
    engine::LayerColor* target = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 568.f, 320.f);
    scene()->addChild(target);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and returns true in one expression, as the count is at least 1 after the
    // increment. Returning true claims the touch.
    listener->onTouchBegan = [&reached](engine::Touch*, engine::Event*) { return ++reached > 0; };
    target->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, target);

    // The locks go on after the target, and they are counted: adding twice must not collapse into
    // a lock that one removal lifts.
    delegate().addTouchLockToRunningScene();
    delegate().addTouchLockToRunningScene();
    // Indexed by the number of removals made before the tap. With two locks the tap is blocked
    // (0), with one it is still blocked (0), and with none it arrives (1).
    const int expectedAfterTap[] = {0, 0, 1};
    for (int removals = 0; removals < 3; ++removals) {
        SCOPED_TRACE(removals);
        // Reset every round, so that the expectation speaks of this tap alone and not of a running
        // total.
        reached = 0;
        // The centre of the 568 by 320 target, so a tap that no lock swallows surely hits it.
        testkit::tapAt(engine::Vec2(284.f, 160.f));
        step();
        EXPECT_EQ(reached, expectedAfterTap[removals]);
        // Removal follows the tap, so the third round calls it with no lock left. That extra call
        // must be harmless, and afterwards no lock node may remain.
        delegate().removeTouchLockFromRunningScene();
    }
    EXPECT_EQ(scene()->getChildByName(AppDelegate::kTouchLockName), nullptr);
}

TEST_F(AppDelegateLifeCycleThread, TheScreenLogOverlayGoesOnTheRunningScene) {
    delegate().attachScreenLog();
    EXPECT_TRUE(engineLogContains("ScreenLog enabled."));
    // The overlay is a singleton node, so its parent shows which scene it was attached to.
    EXPECT_EQ(ScreenLog::instance()->getParent(), scene());
    EXPECT_EQ(ScreenLog::instance()->getFontFile(), AppDelegate::kScreenLogFont);
}

}  // namespace
}  // namespace app_test
