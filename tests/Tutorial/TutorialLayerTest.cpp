// The tutorial overlay on a real town stage: the one curtain it comes with, the touches it takes, its screen
// slots (each holding one screen, replaced and released once) and the guide arrow's place and sound.
#include <gtest/gtest.h>

#include <string>

#include "Town/StageTown.h"
#include "Tutorial/StoryEventFadeAction.h"
#include "Tutorial/StoryEventUI.h"
#include "Tutorial/TutorialClueFoundUI.h"
#include "Tutorial/TutorialCutscene.h"
#include "Tutorial/TutorialEventUI.h"
#include "Tutorial/TutorialGuideArrow.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/ScreenLockCutton.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "Util/CommonUtil.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"
#include "tests/Tutorial/TutorialStepProbe.h"

namespace {

// Built by hand, so the type is given twice, as the text and as the enum value, and the two have
// to agree.
sTutorialEventProgress guideStep() {
    sTutorialEventProgress step;
    step.type = "GUIDE";
    step.eventType = TUTORIAL_EVENT_GUIDE;
    step.comment = "TUTORIAL_TEXT_1";
    return step;
}

sTutorialEventProgress cutsceneStep() {
    sTutorialEventProgress step;
    step.type = "CUTSCENE";
    step.eventType = TUTORIAL_EVENT_CUTSCENE;
    step.ccb_name = "tutorial_cutscene_01.ccbi";
    step.custom_valf = 5.f;
    return step;
}

// The fade layer's timelines, a tenth of a second each.
constexpr const char* kFadeLayout = R"({"layout": 1, "root": {"kind": "Layer", "class": "StoryEventFadeAction"},
    "timelines": [{"name": "fade_in", "duration": 0.1}, {"name": "fade_out", "duration": 0.1}]})";

class TutorialLayerTest : public town_test::StageFixture {
protected:
    // Each test starts with the overlay already on the stage. The assertion ends the setup on a
    // null overlay, and googletest then skips the test body, so the tests use the pointer without
    // checking it again.
    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(false);
        overlay = stage->createTutorialLayer();
        ASSERT_NE(overlay, nullptr);
    }

    // Curtains are looked up on the stage and hosted screens on the overlay, because the curtain
    // is not one of the overlay's own screens.
    int curtains() const { return static_cast<int>(testkit::childrenOf<ScreenLockCutton>(stage).size()); }
    template <class Screen>
    int shown() const { return static_cast<int>(testkit::childrenOf<Screen>(overlay).size()); }
    // Counts the log entries that contain both "playEffect" and the file name. The match is on
    // part of the text, so a path in front of the name does not matter. The count runs over the
    // whole log, not from the last call.
    static int effectsPlayed(const std::string& file) {
        int count = 0;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
            if (call.find("playEffect") != std::string::npos && call.find(file) != std::string::npos) ++count;
        return count;
    }

    StageTown* stage = nullptr;
    TutorialLayer* overlay = nullptr;
};

TEST_F(TutorialLayerTest, TheStageMakesOneOverlayOverOneCurtainAndTakesBothAway) {
    // Creating is repeatable: the second call hands back the same overlay, and the curtain count
    // below shows that it adds no second curtain either.
    EXPECT_EQ(stage->createTutorialLayer(), overlay) << "a second call finds the first";
    EXPECT_EQ(curtains(), 1);
    EXPECT_EQ(overlay->getTag(), StageTag::kTutorial);
    EXPECT_EQ(overlay->getLocalZOrder(), ZLayer::kTutorial);
    stage->removeTutorialLayer();
    EXPECT_EQ(stage->getTutorialLayer(), nullptr);
    EXPECT_EQ(curtains(), 0);
    // The stage has let go of the overlay and the curtain already; the log lines of its exit and
    // destruction are looked for after one more frame.
    step();
    EXPECT_TRUE(engineLogContains("tutorial layer onExit"));
    EXPECT_TRUE(engineLogContains("close TutorialLayer"));
}

TEST_F(TutorialLayerTest, TheOverlayTakesEveryTouchOfferedToIt) {
    engine::RefPtr<engine::Touch> touch = engine::Touch::create();
    // No screen is open at this moment, so the overlay takes the touch by itself and not on behalf
    // of a hosted button.
    touch->setTouchInfo(0, engine::Vec2(10.f, 300.f), engine::Vec2(10.f, 300.f));
    EXPECT_TRUE(overlay->isSelected(touch->getLocation()));
    EXPECT_TRUE(overlay->onTouchBegan(touch.get(), nullptr));
    EXPECT_TRUE(overlay->quonTouchBegan(touch.get()));
    EXPECT_TRUE(overlay->quonTouchMoved(touch.get()));
    EXPECT_TRUE(overlay->quonTouchEnded(touch.get()));
    EXPECT_TRUE(overlay->quonTouchCancelled(touch.get()));
    // Asked directly, the map refuses the same touch, so it does not depend on the overlay being
    // offered the touch first.
    EXPECT_FALSE(stage->onTouchBegan(touch.get(), nullptr)) << "the map refuses touches under the overlay";
}

// Real taps through the engine's dispatch: the hosted screens' buttons above the curtain reach the tutorial,
// a popup's button beneath it gets nothing.
TEST_F(TutorialLayerTest, OnlyTheHostedScreensButtonsReachTheTutorial) {
    tutorial_test::TutorialStepProbe probe;
    probe.install();
    int pressed = 0;
    engine::MenuItem* beneath = engine::MenuItem::create([&pressed](engine::Ref*) { ++pressed; });
    // The item is made without an image, so it is given an area that a tap can hit.
    beneath->setContentSize(engine::Size(80.f, 40.f));
    engine::Menu* menu = engine::Menu::createWithItem(beneath);
    stage->addChild(menu, ZLayer::kPopup);
    testkit::tap(beneath);
    // Runs a frame before the check, so a press delivered late would be counted too.
    step();
    EXPECT_EQ(pressed, 0) << "the curtain takes the taps meant for what lies beneath it";

    const sTutorialEventProgress guide = guideStep();
    overlay->openTutorialEventUI(TUTORIAL_EVENT_GUIDE, &guide);
    // The tap goes through the dispatch to the hosted button, and the click arrives with the next
    // step(). That it arrives shows the curtain does not block what lies above it.
    testkit::tap(CommonUtil::findNodeByNameRecursive(overlay->getTutorialEventUI(), "button_bg"));
    step();
    EXPECT_EQ(probe.seq()->clicks, 1);
    // Closed before the arrow opens, so that the next tap is answered by the arrow and not by the
    // dialogue's full-screen button.
    overlay->closeTutorialEventUI();

    overlay->showGuideArrow(200.f, 120.f, 0);
    testkit::tap(CommonUtil::findNodeByNameRecursive(overlay->getGuideArrow(), "spot"));
    step();
    EXPECT_EQ(probe.seq()->arrowTaps, 1);
    probe.uninstall();

    stage->removeTutorialLayer();
    step();
    testkit::tap(beneath);
    // The same item at the same place now counts its first press, so the zero above was the
    // curtain's doing and not a tap that missed.
    EXPECT_EQ(pressed, 1) << "without the overlay the popup's button works again";
}

TEST_F(TutorialLayerTest, AGuideArrowReplacesTheOneBeforeAtItsAuthoredPointWithTheFingerSoundEachTime) {
    // With 1 as the last argument the point is cut to whole numbers and converted: 10.9 and 20.2
    // become 10 and 20 before getResolutionPos(). With 0, as in the second call below, (100, 50)
    // is used as it stands.
    overlay->showGuideArrow(10.9f, 20.2f, 1);
    // Holds a reference, because the next showGuideArrow() removes this arrow and its parent is
    // read afterwards.
    engine::RefPtr<TutorialGuideArrow> first(overlay->getGuideArrow());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), TutorialMgr::getResolutionPos(10, 20, 1));
    EXPECT_EQ(first->getLocalZOrder(), TutorialLayer::kGuideArrowZ);
    overlay->showGuideArrow(100.f, 50.f, 0);
    EXPECT_EQ(first->getParent(), nullptr) << "the first went before the second came";
    EXPECT_NE(overlay->getGuideArrow(), first.get());
    EXPECT_EQ(overlay->getGuideArrow()->getPosition(), engine::Vec2(100.f, 50.f));
    EXPECT_EQ(shown<TutorialGuideArrow>(), 1);
    // One sound for each of the two arrows, so replacing an arrow sounds the same as showing the
    // first.
    EXPECT_EQ(effectsPlayed("ui_guide_finger.mp3"), 2);
    overlay->closeGuideArrow();
    EXPECT_EQ(overlay->getGuideArrow(), nullptr);
    EXPECT_EQ(shown<TutorialGuideArrow>(), 0);
}

// The slots are independent. Opening a dialogue twice leaves one dialogue, and the cut scene
// opened before it keeps its place and its parent throughout.
TEST_F(TutorialLayerTest, EachSlotHoldsOneScreenAndADialogueLeavesTheCutSceneInPlace) {
    const sTutorialEventProgress guide = guideStep();
    const sTutorialEventProgress cutscene = cutsceneStep();
    overlay->openTutorialCutscene(TUTORIAL_EVENT_CUTSCENE, &cutscene);
    TutorialCutscene* scene = overlay->getTutorialCutscene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getLocalZOrder(), TutorialLayer::kCutsceneZ);

    overlay->openTutorialEventUI(TUTORIAL_EVENT_GUIDE, &guide);
    overlay->openTutorialEventUI(TUTORIAL_EVENT_GUIDE, &guide);
    EXPECT_EQ(shown<TutorialEventUI>(), 1) << "the second dialogue replaced the first";
    ASSERT_NE(overlay->getTutorialEventUI(), nullptr);
    EXPECT_EQ(overlay->getTutorialEventUI()->getLocalZOrder(), TutorialLayer::kDialogueZ);
    EXPECT_EQ(overlay->getTutorialCutscene(), scene) << "another slot";
    EXPECT_EQ(scene->getParent(), overlay);

    // The record is checked before the old screen is closed; the other way round, a null record
    // would empty the slot.
    overlay->openTutorialCutscene(TUTORIAL_EVENT_CUTSCENE, nullptr);
    EXPECT_EQ(overlay->getTutorialCutscene(), scene) << "a missing record opens nothing and closes nothing";

    overlay->closeTutorialEventUI();
    overlay->closeTutorialCutscene();
    EXPECT_EQ(overlay->getTutorialEventUI(), nullptr);
    EXPECT_EQ(overlay->getTutorialCutscene(), nullptr);
    // Neither count can be negative, so a sum of zero means that both kinds of screen are gone
    // from the overlay, not just from its slots.
    EXPECT_EQ(shown<TutorialEventUI>() + shown<TutorialCutscene>(), 0);
    // Closing empty slots does nothing.
    overlay->closeTutorialEventUI();
    overlay->closeTutorialCutscene();
    overlay->closeGuideArrow();
    overlay->closeClueFoundPopup();
}

TEST_F(TutorialLayerTest, TheClueFoundPopupStandsInItsSlotAboveTheDialogues) {
    sStoryEventProgress clue;
    clue.name = "CLUE_NAME_1";
    clue.display_icon = "clue_item_01.png";
    overlay->openClueFoundPopup(&clue);
    TutorialClueFoundUI* popup = overlay->getClueFoundPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), TutorialLayer::kClueFoundZ);
    // Opened again without a close in between: the count below stays at 1 because the slot
    // replaces its popup.
    overlay->openClueFoundPopup(&clue);
    EXPECT_EQ(shown<TutorialClueFoundUI>(), 1);
    overlay->closeClueFoundPopup();
    EXPECT_EQ(shown<TutorialClueFoundUI>(), 0);
}

TEST_F(TutorialLayerTest, RemovingTheOverlayWithACutSceneShownReleasesItOnce) {
    const sTutorialEventProgress cutscene = cutsceneStep();
    overlay->openTutorialCutscene(TUTORIAL_EVENT_CUTSCENE, &cutscene);
    // Keeps the cut scene alive past the overlay, so that its parent and reference count can still
    // be read.
    engine::RefPtr<TutorialCutscene> held(overlay->getTutorialCutscene());
    ASSERT_NE(held, nullptr);
    stage->removeTutorialLayer();
    step();
    EXPECT_TRUE(engineLogContains("close TutorialLayer"));
    EXPECT_EQ(held->getParent(), nullptr);
    // A count of 2 or more would mean that the overlay or its slot kept a reference. A second
    // release would have used up the one held here.
    EXPECT_EQ(held->getReferenceCount(), 1u) << "only this test still holds it";
}

// This slot works differently from the dialogue's: while a story screen is shown, the next step
// goes to that same screen, and a new one is made after a close.
TEST_F(TutorialLayerTest, TheStoryScreenShownIsHandedEachLaterStepAndMadeAnewOnlyAfterItsClose) {
    sStoryEventProgress first;
    first.talk_text = "STORY_TEXT_1";
    sStoryEventProgress second;
    second.talk_text = "STORY_TEXT_2";
    overlay->openStoryEventUI(&first);
    StoryEventUI* story = overlay->getStoryEventUI();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getLocalZOrder(), TutorialLayer::kStoryZ);
    // Compared by address, so the screen must report the very record it was handed and not one
    // with equal contents.
    EXPECT_EQ(story->getEventData(), &first);
    overlay->openStoryEventUI(&second);
    EXPECT_EQ(overlay->getStoryEventUI(), story) << "the shown screen is reused";
    EXPECT_EQ(story->getEventData(), &second);
    EXPECT_FALSE(story->isTouchable()) << "the new dialogue's touch lock";
    EXPECT_EQ(shown<StoryEventUI>(), 1);
    overlay->closeStoryEventUI(false);
    EXPECT_EQ(overlay->getStoryEventUI(), nullptr);
    EXPECT_EQ(shown<StoryEventUI>(), 0);
    overlay->openStoryEventUI(&first);
    // Not compared with the earlier pointer: that screen was closed, and a new one could be given
    // the same address.
    EXPECT_NE(overlay->getStoryEventUI(), nullptr);
    EXPECT_EQ(shown<StoryEventUI>(), 1);
}

TEST_F(TutorialLayerTest, AFadeEndReachesTheCurrentSequenceAfterTheFadesOwnCallbackAndNothingWithoutOne) {
    // Added before the first showFadeEffect(), which loads this layout. Its short timelines let a
    // fade end well within the 0.3 seconds stepped below.
    testkit::addLayoutFile("fade_in_out_eff.ccbi", kFadeLayout);
    tutorial_test::TutorialStepProbe probe;
    probe.install();
    // The probe's sequence belongs to the other kind, TUTORIAL_TUTORIAL, so the current kind has
    // none while this fade runs out.
    TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_STORY);
    overlay->showFadeEffect(STORY_FADE_IN);
    StoryEventFadeAction* fade = overlay->getFadeEffect();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getLocalZOrder(), TutorialLayer::kFadeZ);
    EXPECT_EQ(fade->getDelegate(), overlay);
    stepSeconds(0.3);
    EXPECT_EQ(probe.seq()->fadesIn, 0) << "no sequence of the current kind: nothing runs";

    TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_TUTORIAL);
    // The fade-in above has already ended, so its end is reported by hand. The count changes in
    // the next frame, which keeps the sequence from acting, or removing the fade, while the fade
    // is still in its callback.
    overlay->completedFadeStartEffect();
    EXPECT_EQ(probe.seq()->fadesIn, 0) << "not inside the fade's own callback";
    step();
    EXPECT_EQ(probe.seq()->fadesIn, 1);

    overlay->showFadeEffect(STORY_FADE_OUT);
    EXPECT_EQ(overlay->getFadeEffect(), fade) << "made once";
    // This time the timeline runs to its end by itself, and 0.3 seconds cover its 0.1 and the
    // frame of the delivery.
    stepSeconds(0.3);
    EXPECT_EQ(probe.seq()->fadesOut, 1);
    // Still 1: the end of a fade-out is not reported as a fade-in as well, although both use the
    // same fade layer.
    EXPECT_EQ(probe.seq()->fadesIn, 1);

    overlay->removeFadeEffect();
    EXPECT_EQ(overlay->getFadeEffect(), nullptr);
    EXPECT_EQ(shown<StoryEventFadeAction>(), 0);
    probe.uninstall();
}

}  // namespace
