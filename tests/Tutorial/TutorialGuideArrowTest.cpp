/*
 * Shows the guide arrow at a fixed target and checks what a tap does to the tutorial and to the
 * sound log. A tap on the spot plays its sound at once but only queues the touch; the next step()
 * passes it to the registered sequence, which counts it in arrows. Tests therefore compare the
 * counters before and after a step. A tap elsewhere lands on the arrow's background and leaves the
 * tutorial alone.
 */
#include "Tutorial/TutorialGuideArrow.h"

#include <vector>

#include "Util/CommonUtil.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItemImage.h"
#include "tests/Tutorial/TutorialScreenFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace tutorial_test {
namespace {

class TutorialGuideArrowTest : public TutorialScreenFixture {
protected:
    // The arrow as the overlay shows it, its origin on a target at (300, 200).
    TutorialGuideArrow* showArrow() {
        TutorialGuideArrow* arrow = TutorialGuideArrow::createByCCB();
        // Lets the test stop at its ASSERT_NE instead of placing an arrow that was not made.
        if (!arrow) return nullptr;
        arrow->setPosition(kTarget);
        arrow->show();
        scene()->addChild(arrow, 256);
        return arrow;
    }
    static constexpr float kTargetX = 300.f;
    static constexpr float kTargetY = 200.f;
    // Serves both as the arrow's position and as the point to tap, so the two cannot drift apart.
    const engine::Vec2 kTarget{kTargetX, kTargetY};
};

TEST_F(TutorialGuideArrowTest, ATapOnTheSpotReachesTheTutorialAfterTheTapWithTheButtonSound) {
    CountingSeq* sequence = registerSequence();
    TutorialGuideArrow* arrow = showArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_STREQ(arrow->getAnimationManager()->getRunningSequenceName(), TutorialGuideArrow::kOpenTimeline);
    testkit::tapAt(kTarget);
    EXPECT_EQ(sequence->arrows, 0);
    // The sound is already in the log here, while the arrow count stays at 0 until the next frame.
    EXPECT_EQ(soundsPlayed(TutorialGuideArrow::kTapSound), 1);
    step();
    EXPECT_EQ(sequence->arrows, 1);
    EXPECT_EQ(sequence->clicks, 0);
}

TEST_F(TutorialGuideArrowTest, ATapBesideTheSpotOnlyLogs) {
    CountingSeq* sequence = registerSequence();
    TutorialGuideArrow* arrow = showArrow();
    ASSERT_NE(arrow, nullptr);
    auto* background = dynamic_cast<engine::MenuItemImage*>(CommonUtil::findNodeByNameRecursive(arrow, "bg"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getOpacity(), TutorialGuideArrow::kBackgroundOpacity);
    testkit::tapAt(engine::Vec2(40.f, 40.f));
    // Two frames, so that a touch wrongly queued by the background would have been delivered
    // before the counters are read.
    step(2);
    EXPECT_TRUE(engineLogContains("TutorialGuideArrow onBg do nothing..."));
    EXPECT_EQ(sequence->arrows, 0);
    EXPECT_EQ(soundsPlayed(TutorialGuideArrow::kTapSound), 0);
}

// Three taps in one frame count as one. A later tap shows whether the arrow is ready again: a
// closed arrow is gone and the count stays at 1, while one that stays takes the tap and the count
// becomes 2.
TEST_F(TutorialGuideArrowTest, TapsBeforeTheTutorialHearsOfTheFirstPerformThePointedActionOnce) {
    struct Case {
        const char* name;
        bool tutorialClosesTheArrow;  // else the pointed action stopped and the
                                      // arrow stays
        int arrowsAfterALaterTap;
    };
    for (const Case& c : std::vector<Case>{{"closed", true, 1}, {"stays", false, 2}}) {
        SCOPED_TRACE(c.name);
        // Registered anew for each case, since both expect the count to go from 0 to 1.
        CountingSeq* sequence = registerSequence();
        TutorialGuideArrow* arrow = showArrow();
        ASSERT_NE(arrow, nullptr);
        if (c.tutorialClosesTheArrow) sequence->onArrow = [arrow] { arrow->removeFromParent(); };
        for (int tap = 0; tap < 3; ++tap) testkit::tapAt(kTarget);
        EXPECT_TRUE(arrow->isTouchQueued());
        step(2);
        EXPECT_EQ(sequence->arrows, 1);
        testkit::tapAt(kTarget);
        step(2);
        EXPECT_EQ(sequence->arrows, c.arrowsAfterALaterTap);
        // In the closed case the callback has already removed the arrow, so the pointer is not
        // used again.
        if (!c.tutorialClosesTheArrow) arrow->removeFromParent();
    }
}

TEST_F(TutorialGuideArrowTest, WithoutATutorialSequenceATapOnlySounds) {
    TutorialGuideArrow* arrow = showArrow();
    ASSERT_NE(arrow, nullptr);
    testkit::tapAt(kTarget);
    // With nobody to tell, the touch is not queued, so the arrow does not remain waiting for a
    // delivery.
    EXPECT_FALSE(arrow->isTouchQueued());
    step();
    EXPECT_EQ(soundsPlayed(TutorialGuideArrow::kTapSound), 1);
}

TEST_F(TutorialGuideArrowTest, TheTapIsSilentWhileAResultTutorialPlays) {
    struct Case {
        const char* category;
        int sounds;
    };
    for (const Case& c : std::vector<Case>{{"RESULT", 0}, {"GUIDE_POPUP", 1}}) {
        SCOPED_TRACE(c.category);
        // Drops the tutorial started by the previous case, so that the category under test is the
        // one playing.
        TutorialMgr::instance()->clear();
        Json::Value definitions = testkit::json(R"([{"category": "", "tutorial_id": 50, "save_type": 0,
                                                         "list": [{"type": "ARROW"}, {"type": "GUIDE"}]}])");
        // Both cases share one definition and differ in the category alone, which ties the
        // difference in sound to it.
        definitions[0]["category"] = c.category;
        ASSERT_TRUE(TutorialMgr::instance()->setData(TutorialMgr::TUTORIAL_TUTORIAL, definitions));
        ASSERT_TRUE(TutorialMgr::instance()->excuteTutorial(c.category, 50, {}));
        // soundsPlayed() works from the call log, so calls from starting the tutorial or from the
        // previous case are cleared before the tap.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        TutorialGuideArrow* arrow = showArrow();
        ASSERT_NE(arrow, nullptr);
        testkit::tapAt(kTarget);
        // The "RESULT" category silences the tap but does not block it: the touch is queued in
        // both cases.
        EXPECT_TRUE(arrow->isTouchQueued());
        step();
        EXPECT_EQ(soundsPlayed(TutorialGuideArrow::kTapSound), c.sounds);
        arrow->removeFromParent();
    }
}

TEST_F(TutorialGuideArrowTest, ALayoutOfAnotherClassGivesNoArrow) {
    // The root has no class entry, so what loads is a plain layer and not an arrow; creation then
    // logs the failure and returns null.
    testkit::addLayoutFile(TutorialGuideArrow::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(TutorialGuideArrow::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load TutorialGuideArrow"));
}

}  // namespace
}  // namespace tutorial_test
