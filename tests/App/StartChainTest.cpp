// Splash, permission check and intro: the activity's answers arrive through the natives.
#include <string>

#include "Intro/EndNode.h"
#include "Intro/IntroLayer.h"
#include "Intro/Splash.h"
#include "Setting/AosPermissionPopup.h"
#include "Title/Start.h"
#include "UI/LayersAndTags.h"
#include "engine/video/VideoPlayer.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/App/AppTest.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace app_test {
namespace {

// Looks at the node itself first, then goes depth first through its children, and returns the
// first match in that order, or null when the name occurs nowhere below.
const engine::Node* findByName(const engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (const engine::Node* child : node->getChildren()) {
        if (const engine::Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

// Quitting reaches the server client, which runs its worker thread.
class StartChainThread : public AppTest {
protected:
    // The splash over the running scene, its second run out, and the activity's answer handled.
    void passTheSplash() {
        // The activity answers the permission request with whatever was set before, so a test that
        // needs a certain answer has to set it before calling passTheSplash.
        delegate().showSplash(true);
        step();  // the splash replaces the running scene
        // The splash asks for the permissions only when its time is up, so this wait comes before
        // the frames that handle the answer.
        stepSeconds(Splash::kShowSeconds);
        step(4);  // the answer's re-post, its next-frame step and the scene change
    }
    // Null covers every way of not being in the intro: no running scene, no child with the tag, or
    // a child of another type.
    static IntroLayer* introLayer() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running ? dynamic_cast<IntroLayer*>(running->getChildByTag(IntroLayer::kTag)) : nullptr;
    }
    static AosPermissionPopup* permissionPopup() {
        return testkit::firstChildOf<AosPermissionPopup>(engine::Director::getInstance()->getRunningScene());
    }
    // Counts since the calls were last cleared, so one pass through the splash that has to ask
    // gives 1.
    std::size_t permissionRequests() const { return activity->calls().callsNamed("requestPermission").size(); }
};

TEST_F(StartChainThread, GrantedPermissionsStartTheIntroAFrameLater) {
    activity->setPermissionAnswer(platform::PermissionAnswer::AllGranted);
    passTheSplash();
    EXPECT_EQ(permissionRequests(), 1u);
    EXPECT_TRUE(delegate().isPermissionGranted());
    IntroLayer* intro = introLayer();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->getVideoPlayer(), nullptr);
    // The player must already have its file and be playing when the layer first appears; no
    // further call from the test starts it.
    EXPECT_EQ(intro->getVideoPlayer()->getFileName(), IntroLayer::kVideoFile);
    EXPECT_TRUE(intro->getVideoPlayer()->isPlaying());
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_intro_start").size(), 1u);
}

TEST_F(StartChainThread, RefusedPermissionsExplainThenOkAsksAgainOrQuits) {
    struct Case {
        const char* name;
        platform::PermissionAnswer answer;
        bool cancelShown;
        bool pressCancel;
        std::size_t requestsAfterPress;
        bool quits;
    };
    // The first request always counts as 1. OK with the answer Needed sends a second one, giving
    // 2, and the game goes on. Cancel leaves it at 1 and quits, and so does OK when the answer was
    // NeededOkOnly, because asking again is no longer possible.
    const Case cases[] = {
        {"may ask again, OK", platform::PermissionAnswer::Needed, true, false, 2, false},
        {"may ask again, cancel", platform::PermissionAnswer::Needed, true, true, 1, true},
        {"refused for good, OK", platform::PermissionAnswer::NeededOkOnly, false, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A round may have ended the director, so each one begins with a reset and an empty scene
        // for the splash to replace. The cleared calls let the request counts start from zero.
        engine::Director::getInstance()->reset();
        activity->clearCalls();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        step();
        activity->setPermissionAnswer(c.answer);
        passTheSplash();
        AosPermissionPopup* popup = permissionPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kTop);
        const engine::Node* cancel = findByName(popup, "btn_cancel");
        EXPECT_EQ(cancel == nullptr || cancel->isVisible(), c.cancelShown);

        if (c.pressCancel) {
            popup->onCancel(nullptr);
        } else {
            popup->onOk(nullptr);
        }
        // Read before any frame passes: the second request is sent within the press itself.
        EXPECT_EQ(permissionRequests(), c.requestsAfterPress);
        // After OK the activity gives the same refusal again, so even the round with two requests
        // reaches neither the intro nor a granted state in these frames.
        step(3);
        EXPECT_EQ(engine::Director::getInstance()->isEnded(), c.quits);
        EXPECT_EQ(introLayer(), nullptr);
        EXPECT_FALSE(delegate().isPermissionGranted());
    }
}

TEST_F(StartChainThread, ATapAndTheVideosEndTogetherShowTheTitleOnce) {
    passTheSplash();
    IntroLayer* intro = introLayer();
    ASSERT_NE(intro, nullptr);
    // Fetched before the tap, because an intro that has ended no longer hands out its player.
    engine::VideoPlayer* video = intro->getVideoPlayer();
    testkit::tapAt(engine::Vec2(284.f, 160.f));
    ASSERT_NE(Start::g_start, nullptr) << "the title goes over the intro at once";
    EXPECT_TRUE(Start::g_start->isFirstShow());
    // The tap has already ended the intro. The end of the video and a direct call now arrive in
    // the same frame, and both must be ignored: a second pass would log videoEnd twice, show a
    // second title and record te_intro_end again.
    video->complete();
    intro->videoEnd();
    step(3);
    EXPECT_EQ(loggedCount("IntroLayer::videoEnd()"), 1);
    EXPECT_EQ(loggedCount("showTitle"), 1);
    EXPECT_EQ(introLayer(), nullptr) << "the intro layer removed itself";
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_intro_end").size(), 1u);
}

TEST_F(StartChainThread, TheLayoutsEndMarkerEndsTheIntro) {
    passTheSplash();
    IntroLayer* intro = introLayer();
    ASSERT_NE(intro, nullptr);
    auto* marker = dynamic_cast<EndNode*>(intro->getChildByName("end_node"));
    ASSERT_NE(marker, nullptr);
    // Becoming visible is the whole signal. The marker ends the intro inside this call, so the
    // checks follow without a frame between, and the player is already released.
    marker->setVisible(true);
    EXPECT_TRUE(intro->isEnded());
    EXPECT_EQ(intro->getVideoPlayer(), nullptr);
}

TEST_F(StartChainThread, BackgroundPausesTheIntroAndForegroundAsksItToResumeAFrameLater) {
    passTheSplash();
    IntroLayer* intro = introLayer();
    ASSERT_NE(intro, nullptr);
    engine::VideoPlayer* video = intro->getVideoPlayer();
    // The pause takes effect within the call, whereas the return to the foreground leaves the
    // video paused for the rest of the current frame.
    delegate().applicationDidEnterBackground();
    EXPECT_FALSE(video->isPlaying());
    delegate().applicationWillEnterForeground();
    EXPECT_FALSE(video->isPlaying()) << "not before the next frame";
}

TEST_F(StartChainThread, ASecondPassThroughTheSplashGoesStraightToTheTitle) {
    passTheSplash();
    ASSERT_NE(introLayer(), nullptr);
    introLayer()->videoEnd();
    step(3);
    // The first pass has already shown a title through the end of its intro, so the second pass is
    // measured against this count.
    const int titlesBefore = loggedCount("showTitle");

    passTheSplash();
    EXPECT_EQ(introLayer(), nullptr);
    EXPECT_EQ(loggedCount("showTitle"), titlesBefore + 1);
    // The total stays at 1 over both passes: the second one finds the permission granted and skips
    // both the request and the intro. The splash event is still recorded each time, which makes 2.
    EXPECT_EQ(permissionRequests(), 1u) << "granted once for the process";
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_splash").size(), 2u);
}

}  // namespace
}  // namespace app_test
