/*
 * Checks the tutorial's cut scenes: what ends them, how their text and auto play behave, and how
 * members are reached by name. A scene is made from a layout file and a step record; the record's
 * target_type picks the end rule, while custom_valf, animation_name, comment and custom_flag shape
 * its time, timeline and text. An ending takes the scene out of its parent and gives the
 * registered sequence one click, and most checks read that pair. Auto play lives in static state
 * of TutorialMgr and in an option file, so it outlasts a single scene. The last test puts a scene
 * over a town to watch the HUD buttons.
 */
#include "Tutorial/TutorialCutscene.h"

#include <string>
#include <vector>

#include "Frame/FileMgr.h"
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"
#include "UI/LabelTalk.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/SpriteFrame.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/StageFixture.h"
#include "tests/Tutorial/TutorialScreenFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace tutorial_test {
namespace {

constexpr const char* kSceneFile = "cutscene_test.ccbi";
constexpr const char* kNestedFile = "cutscene_test_nested.ccbi";

// A cut scene of the test's own: the background, a typed text, OK and auto buttons, a caption, a slot, a nested layout,
// and the timelines "scene" (1 s) and "short" (0.2 s).
void addSceneLayouts() {
    // The nested layout carries a timeline of its own, "wave", which the scene's layout does not
    // have, so a test can tell that a member's animation manager played it. The same file is used
    // twice: as the scene's "nested" child and as the layout inserted into "slot".
    testkit::addLayoutFile(kNestedFile, R"({"layout": 1, "root": {"kind": "Layer", "children": [
        {"kind": "Sprite", "id": "dot", "texture": "dummy.png"}]},
        "timelines": [{"name": "wave", "duration": 0.5}]})");
    testkit::addLayoutFile(kSceneFile,
                           R"({"layout": 1, "root": {"kind": "Layer", "class": "TutorialCutscene",
      "size": [568, 320], "children": [
        {"kind": "Menu", "position": [0, 0], "children": [
          {"kind": "MenuItemImage", "member": "bg", "normal": "dummy.png", "position": [284, 160], "selector": "onBg"}]},
        {"kind": "Label", "class": "LabelTalk", "member": "comment", "position": [284, 60], "systemFont": "Helvetica",
         "fontSize": 12},
        {"kind": "Label", "member": "caption", "name": "caption", "position": [284, 300], "systemFont": "Helvetica", "fontSize": 12},
        {"kind": "Node", "member": "slot", "name": "slot", "position": [100, 100]},
        {"kind": "File", "member": "nested", "name": "nested", "file": "cutscene_test_nested.ccbi", "position": [400, 200]},
        {"kind": "Menu", "position": [0, 0], "children": [
          {"kind": "MenuItemImage", "class": "JellButton", "member": "btn_ok", "normal": "dummy.png",
           "position": [500, 30], "scale": 10, "selector": "onOk"},
          {"kind": "MenuItemImage", "class": "JellButton", "member": "auto_btn",
           "normal": "npc_talkbox_skip_button_off.png", "position": [530, 290], "scale": 10,
           "selector": "on_auto_btn"}]},
        {"kind": "Label", "member": "lbl_btn", "position": [500, 30], "systemFont": "Helvetica", "fontSize": 12}]},
      "timelines": [{"name": "scene", "duration": 1.0}, {"name": "short", "duration": 0.2}]})");
}

// Holds one step record that a test changes before it opens a scene. The record is passed by
// address, so a test that opens several scenes reuses the same object with new values.
class TutorialCutsceneTest : public TutorialScreenFixture {
protected:
    // The layouts and the text CUT_1 have to be registered before a test opens a scene, because
    // the layout is loaded and the text looked up from there on.
    void SetUp() override {
        TutorialScreenFixture::SetUp();
        addSceneLayouts();
        sequence = registerSequence();
        record.eventType = TUTORIAL_EVENT_CUTSCENE;
        record.ccb_name = kSceneFile;
        setTexts({{"CUT_1", "Long ago, the town was only a field.", "TUTORIAL_CONVERSATION"}});
    }
    // The scene as the overlay opens it.
    TutorialCutscene* open(const sTutorialEventProgress* step) {
        // A failed load is handed on as null, so callers check with ASSERT_NE before they use the
        // scene.
        TutorialCutscene* cutscene = TutorialCutscene::createByCCB(kSceneFile, step);
        if (!cutscene) return nullptr;
        cutscene->show();
        scene()->addChild(cutscene, 257);
        return cutscene;
    }
    TutorialCutscene* open() { return open(&record); }
    static engine::Node* member(engine::Node* cutscene, const char* name) {
        return CommonUtil::findNodeByNameRecursive(cutscene, name);
    }
    static LabelTalk* comment(engine::Node* cutscene) { return dynamic_cast<LabelTalk*>(member(cutscene, "comment")); }
    // A real tap and the frames in which a button's activation and the queued ending run.
    void press(engine::Node* cutscene, const char* name) {
        testkit::tap(member(cutscene, name));
        step(2);
    }
    // Reads the scene after it may have left its parent, so the caller has to hold a RefPtr to it.
    // The click count must be exactly 1: a scene that went without telling the tutorial fails, and
    // so does one that told it twice.
    bool ended(TutorialCutscene* cutscene) const { return !cutscene->getParent() && sequence->clicks == 1; }
    // Frames until the scene is no longer in the running scene, at most `seconds` long; the time it took.
    double secondsUntilRemoved(TutorialCutscene* cutscene, double seconds) {
        // The loop asks for the parent after the frame that may remove the scene, so a reference
        // is needed here. It ends with this method; a caller that goes on using the scene keeps
        // its own.
        engine::RefPtr<TutorialCutscene> watch(cutscene);
        // Time is counted in whole frames, so the result can be a frame or so off the exact
        // moment. That is why the tests compare it with a range.
        double elapsed = 0.0;
        while (cutscene->getParent() && elapsed < seconds) {
            step();
            elapsed += testkit::kFrameDt;
        }
        return elapsed;
    }

    CountingSeq* sequence = nullptr;
    sTutorialEventProgress record;
};

TEST_F(TutorialCutsceneTest, EachEndRuleEndsTheSceneAtItsTimeAndTellsTheTutorialOnce) {
    struct Case {
        const char* name;
        const char* rule;
        float seconds;
        const char* timeline;
        double endsAfterAtLeast;  // < 0: it does not end by itself within 6 s
        double endsBefore;
    };
    // A scene timed at 3 s has to go between 2.9 s and 3.2 s, and one tied to the 1 s timeline
    // between 0.95 s and 1.2 s. In the rows with -1 something is lacking: the time, the timeline,
    // the rule or the tap. "no rule" does name a timeline, which shows that a timeline's end
    // counts for nothing without the matching rule.
    const std::vector<Case> cases = {
        {"after 3 s", TutorialCutscene::kEndByTime, 3.f, "", 2.9, 3.2},
        {"no time", TutorialCutscene::kEndByTime, 0.f, "", -1, 0},
        {"at the timeline's end", TutorialCutscene::kEndByAnimation, 0.f, "scene", 0.95, 1.2},
        {"no timeline", TutorialCutscene::kEndByAnimation, 0.f, "", -1, 0},
        {"no rule", "", 0.f, "scene", -1, 0},
        {"touch, no tap", TutorialCutscene::kEndByTouch, 2.f, "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count runs on across the cases, and ended() expects exactly 1 for the scene at hand.
        sequence->clicks = 0;
        record.target_type = c.rule;
        record.custom_valf = c.seconds;
        record.animation_name = c.timeline;
        TutorialCutscene* cutscene = open();
        ASSERT_NE(cutscene, nullptr);
        engine::RefPtr<TutorialCutscene> keep(cutscene);
        const double took = secondsUntilRemoved(cutscene, 6.0);
        // A scene that does not end by itself must still close through its OK button, whatever its
        // rule. Pressing it also clears the running scene for the next case.
        if (c.endsAfterAtLeast < 0) {
            EXPECT_NE(cutscene->getParent(), nullptr);
            EXPECT_EQ(sequence->clicks, 0);
            press(cutscene, "btn_ok");
        } else {
            EXPECT_GE(took, c.endsAfterAtLeast);
            EXPECT_LT(took, c.endsBefore);
        }
        EXPECT_TRUE(ended(cutscene));
        // A few more frames give a second, late ending the chance to show up as another click.
        step(3);
        EXPECT_EQ(sequence->clicks, 1);
    }
}

TEST_F(TutorialCutsceneTest, TouchToEndTakesTheFirstBackgroundTapOnceItsTimeHasPassed) {
    record.target_type = TutorialCutscene::kEndByTouch;
    record.custom_valf = 2.f;
    // Asks for the whole text at once, so that no tap is spent on finishing the typing.
    record.custom_flag = 1;
    TutorialCutscene* cutscene = open();
    ASSERT_NE(cutscene, nullptr);
    engine::RefPtr<TutorialCutscene> keep(cutscene);
    stepSeconds(1.0);
    // Touch is already on after 1 s, so it is the step's 2 s that hold the first tap back, not a
    // disabled layer. The second tap comes at a little over 2.1 s and ends the scene.
    EXPECT_TRUE(cutscene->isTouchEnabled());
    press(cutscene, "bg");
    EXPECT_EQ(sequence->clicks, 0);
    stepSeconds(1.1);
    press(cutscene, "bg");
    EXPECT_TRUE(ended(cutscene));
}

TEST_F(TutorialCutsceneTest, ATapWhileTypingOrDuringTheOpeningDelayNeverEndsTheScene) {
    record.target_type = TutorialCutscene::kEndByTouch;
    record.comment = "CUT_1";
    record.animation_name = "short";
    TutorialCutscene* cutscene = open();
    ASSERT_NE(cutscene, nullptr);
    engine::RefPtr<TutorialCutscene> keep(cutscene);
    // the opening delay is the shorter timeline's 0.2 s
    EXPECT_FALSE(cutscene->isTouchEnabled());
    // Both taps here fall inside the opening delay. The first completes the typed text although
    // touch is still off; the second finds the text complete and still does not end the scene.
    press(cutscene, "bg");
    EXPECT_TRUE(comment(cutscene)->isShowingAll());
    EXPECT_EQ(sequence->clicks, 0);
    press(cutscene, "bg");
    EXPECT_EQ(sequence->clicks, 0);
    stepSeconds(0.2);
    ASSERT_TRUE(cutscene->isTouchEnabled());
    // Setting a new string starts the typing again, now after the delay. The next tap is used up
    // by completing the text, and the one after it ends the scene.
    comment(cutscene)->setString("Again, from the start.");
    press(cutscene, "bg");
    EXPECT_EQ(sequence->clicks, 0);
    press(cutscene, "bg");
    EXPECT_TRUE(ended(cutscene));
}

TEST_F(TutorialCutsceneTest, TheTextIsTypedUnlessTheStepShowsItWhole) {
    record.comment = "CUT_1";
    for (int whole : {0, 1}) {
        SCOPED_TRACE(whole);
        record.custom_flag = whole;
        TutorialCutscene* cutscene = open();
        ASSERT_NE(cutscene, nullptr);
        EXPECT_EQ(comment(cutscene)->getFullText(), "Long ago, the town was only a field.");
        // With custom_flag 0 the label already knows its full text but has not shown it all yet;
        // with 1 it shows it from the start.
        EXPECT_EQ(comment(cutscene)->isShowingAll(), whole == 1);
        EXPECT_EQ(dynamic_cast<engine::Label*>(member(cutscene, "lbl_btn"))->getString(), STR::get("OK"));
        cutscene->removeFromParent();
    }
}

TEST_F(TutorialCutsceneTest, EndingsInOneFrameEndTheSceneOnce) {
    record.target_type = TutorialCutscene::kEndByTime;
    record.custom_valf = 0.5f;
    TutorialCutscene* cutscene = open();
    ASSERT_NE(cutscene, nullptr);
    engine::RefPtr<TutorialCutscene> keep(cutscene);
    // the tutorial shows its next step's screen from the same call
    sequence->onClick = [this] { scene()->addChild(TutorialCutscene::createByCCB(kSceneFile, &record)); };
    // Three endings are brought close together: the timer due at 0.5 s and two OK calls at 0.45 s.
    // Stepping on to 0.65 s passes the timer's moment, so an ending that was still pending would
    // raise the count to 2.
    stepSeconds(0.45);
    cutscene->onOk(nullptr);
    cutscene->onOk(nullptr);
    stepSeconds(0.2);
    EXPECT_TRUE(ended(cutscene));
    // The tutorial's next scene was added from inside the ending, so this also shows that the
    // ended one let go of its own children and did not keep the new scene.
    EXPECT_EQ(cutscene->getChildrenCount(), 0u);
}

TEST_F(TutorialCutsceneTest, AutoPlayEndsAWholeTextAfterTheSharedCountdownWhichCarriesOver) {
    FileMgr::saveTutorialAutoRunOption(true);
    // The countdown belongs to a text that is fully shown, so the text is asked for whole and
    // typing time does not enter the sums.
    record.custom_flag = 1;
    TutorialCutscene* first = open();
    ASSERT_NE(first, nullptr);
    engine::RefPtr<TutorialCutscene> keepFirst(first);
    ASSERT_TRUE(TutorialMgr::g_autoRun) << "the option file is read when the layout loads";
    stepSeconds(0.3);
    // another ending cuts the countdown short: what is left of it carries over
    first->onOk(nullptr);
    step();
    EXPECT_TRUE(ended(first));
    // About 0.5 s of waiting less the 0.3 s already spent leaves 0.2 s. The tolerance covers the
    // frames in between.
    EXPECT_NEAR(TutorialMgr::g_autoWait, 0.2f, 0.03f);
    sequence->clicks = 0;
    TutorialCutscene* second = open();
    engine::RefPtr<TutorialCutscene> keepSecond(second);
    const double took = secondsUntilRemoved(second, 2.0);
    EXPECT_TRUE(ended(second));
    EXPECT_NEAR(took, 0.2, 0.05);
    // A countdown that ran out is set back to its full length, so a third scene would wait the
    // whole time again.
    EXPECT_FLOAT_EQ(TutorialMgr::g_autoWait, TutorialMgr::kAutoWaitSeconds);
}

// The first half is the counterpart of the "no time" case above: the same rule without a time
// keeps the scene up when auto play is off, and ends it within 0.1 s when it is on.
TEST_F(TutorialCutsceneTest, AutoPlayEndsATimedSceneWithoutTimeAtOnceAndNeverOneWithoutAText) {
    FileMgr::saveTutorialAutoRunOption(true);
    record.target_type = TutorialCutscene::kEndByTime;
    TutorialCutscene* timed = open();
    ASSERT_NE(timed, nullptr);
    engine::RefPtr<TutorialCutscene> keep(timed);
    EXPECT_LT(secondsUntilRemoved(timed, 1.0), 0.1);
    EXPECT_TRUE(ended(timed));

    // This layout has no LabelTalk member, so auto play finds no text whose end it could wait for.
    testkit::addLayoutFile("cutscene_textless.ccbi",
                           R"({"layout": 1, "root": {"kind": "Layer", "class": "TutorialCutscene"}})");
    // Without a rule nothing but auto play could end this scene, so its staying for 2 s speaks for
    // auto play alone.
    record.target_type = "";
    sequence->clicks = 0;
    TutorialCutscene* textless = TutorialCutscene::createByCCB("cutscene_textless.ccbi", &record);
    ASSERT_NE(textless, nullptr);
    scene()->addChild(textless);
    stepSeconds(2.0);
    EXPECT_NE(textless->getParent(), nullptr);
    EXPECT_EQ(sequence->clicks, 0);
}

TEST_F(TutorialCutsceneTest, TheAutoButtonSwitchesAutoPlayForLaterScenesAndLaterLaunches) {
    TutorialCutscene* cutscene = open();
    ASSERT_NE(cutscene, nullptr);
    auto* button = dynamic_cast<engine::MenuItemImage*>(member(cutscene, "auto_btn"));
    ASSERT_NE(button, nullptr);
    // The two faces of the button are told apart by texture pointer: the switch has to change the
    // normal image, not just the flag.
    const engine::Texture2D* offFace = dynamic_cast<engine::Sprite*>(button->getNormalImage())->getTexture();
    press(cutscene, "auto_btn");
    EXPECT_TRUE(TutorialMgr::g_autoRun);
    EXPECT_TRUE(FileMgr::loadTutorialAutoRunOption());
    const engine::Texture2D* onFace = dynamic_cast<engine::Sprite*>(button->getNormalImage())->getTexture();
    EXPECT_NE(onFace, offFace);

    TutorialMgr::g_autoRun = false;  // as at a later launch: the file decides
    TutorialCutscene* later = open();
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(TutorialMgr::g_autoRun);
    // The second press goes the other way, so both the value in memory and the one in the file are
    // seen to change in each direction.
    press(later, "auto_btn");
    EXPECT_FALSE(TutorialMgr::g_autoRun);
    EXPECT_FALSE(FileMgr::loadTutorialAutoRunOption());
}

TEST_F(TutorialCutsceneTest, WithoutAStepOnlyTheOkButtonEndsTheScene) {
    TutorialCutscene* cutscene = open(nullptr);
    ASSERT_NE(cutscene, nullptr);
    engine::RefPtr<TutorialCutscene> keep(cutscene);
    // A missing step is logged but does not stop the scene from being made. The second message is
    // looked for after getCcbName(), which has no step to take a name from and gives an empty one.
    EXPECT_TRUE(engineLogContains("Assert failed: tutEvtProgress is NULL."));
    EXPECT_EQ(cutscene->getCcbName(), "");
    EXPECT_TRUE(engineLogContains("Assert failed: m_tutEvtProgress fault in TutorialCutscene."));
    stepSeconds(1.0);
    // Even after a second the layer takes no touches, so the background tap has no effect, while
    // the OK button is a menu item of its own and still works.
    EXPECT_FALSE(cutscene->isTouchEnabled());
    press(cutscene, "bg");
    EXPECT_EQ(sequence->clicks, 0);
    press(cutscene, "btn_ok");
    EXPECT_TRUE(ended(cutscene));
}

TEST_F(TutorialCutsceneTest, MembersByNameTakeTextsTimelinesAndLayoutsAndLogWhatIsMissing) {
    TutorialCutscene* cutscene = open();
    ASSERT_NE(cutscene, nullptr);
    // setText() writes its argument as it stands, while setLanginfoText() treats it as a text key:
    // "OK" comes out as whatever STR::get gives for it.
    cutscene->setText("caption", "Spring");
    EXPECT_EQ(dynamic_cast<engine::Label*>(member(cutscene, "caption"))->getString(), "Spring");
    cutscene->setLanginfoText("caption", "OK");
    EXPECT_EQ(dynamic_cast<engine::Label*>(member(cutscene, "caption"))->getString(), STR::get("OK"));
    cutscene->setSequence("nested", "wave");
    EXPECT_STREQ(LayoutFile::animationManagerOf(member(cutscene, "nested"))->getRunningSequenceName(), "wave");
    cutscene->insertCcbMember("slot", kNestedFile);
    ASSERT_EQ(member(cutscene, "slot")->getChildrenCount(), 1u);
    // the inserted layout is a member itself, under its file name
    cutscene->setSequence(kNestedFile, "wave");
    EXPECT_STREQ(
        LayoutFile::animationManagerOf(member(cutscene, "slot")->getChildren().front())->getRunningSequenceName(),
        "wave");

    // Pairs a call that cannot find its target with the message it must log. "slot" is there but
    // is a plain node without a string, and setText() reports it just like a name that does not
    // exist.
    struct Missing {
        std::function<void()> call;
        const char* log;
    };
    const std::vector<Missing> missing = {
        {[&] { cutscene->setText("nowhere", "x"); }, "Ccb member not found in TutorialCutscene::setText."},
        {[&] { cutscene->setText("slot", "x"); }, "Ccb member not found in TutorialCutscene::setText."},
        {[&] { cutscene->setLanginfoText("nowhere", "OK"); }, "Ccb member not found in TutorialCutscene::setText."},
        {[&] { cutscene->setSequence("nowhere", "wave"); }, "Ccb member not found in TutorialCutscene::setVisible."},
        {[&] { cutscene->insertCcbMember("nowhere", kNestedFile); },
         "Ccb member not found in TutorialCutscene::insertCcbMember."},
        {[&] { cutscene->insertCcbMember("slot", "cutscene_none.ccbi"); },
         "Failed to load tutorial cutscene's child ccb 'cutscene_none.ccbi'."},
    };
    for (const Missing& m : missing) {
        SCOPED_TRACE(m.log);
        // Neighbouring rows expect the same message, so without clearing the log a row could pass
        // on what the one before it logged.
        engine::engineLog().clear();
        m.call();
        EXPECT_TRUE(engineLogContains(m.log));
    }
    // The insert that failed to load its file must leave the slot as it was, with the one layout
    // put there earlier.
    EXPECT_EQ(member(cutscene, "slot")->getChildrenCount(), 1u);
}

TEST_F(TutorialCutsceneTest, PlayingASoundStopsTheOneBeforeAndLeavingStopsTheLast) {
    TutorialCutscene* cutscene = open();
    ASSERT_NE(cutscene, nullptr);
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    cutscene->playSound("ui_button.mp3");
    cutscene->playSound("clue_found.mp3");
    cutscene->removeFromParent();
    std::vector<std::string> stops;
    // Two stops are expected for two sounds: the first sound is stopped when the second starts,
    // and the second when the scene leaves. A stop with nothing playing before the first sound
    // would make it three.
    for (const std::string& call : audio->getCallLog())
        if (call.rfind("stopEffect", 0) == 0) stops.push_back(call);
    EXPECT_EQ(stops.size(), 2u);
}

TEST_F(TutorialCutsceneTest, ALayoutOfAnotherClassGivesNoScene) {
    testkit::addLayoutFile("cutscene_plain.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(TutorialCutscene::createByCCB("cutscene_plain.ccbi", &record), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load tutorial cutscene."));
}

// Uses the game's own layout instead of the test's, so the 2 s below belong to that file's "play"
// timeline and have to follow it if its length changes. It also shows that typing the text does
// not delay an ending by timeline.
TEST_F(TutorialCutsceneTest, TheGamesOpeningSceneTypesItsTextAndEndsWithItsTimeline) {
    record.ccb_name = "tutorial_cutscene_01.ccbi";
    record.target_type = TutorialCutscene::kEndByAnimation;
    record.animation_name = "play";
    record.comment = "CUT_1";
    TutorialCutscene* cutscene = TutorialCutscene::createByCCB(record.ccb_name, &record);
    ASSERT_NE(cutscene, nullptr);
    engine::RefPtr<TutorialCutscene> keep(cutscene);
    scene()->addChild(cutscene);
    ASSERT_NE(comment(cutscene), nullptr);
    EXPECT_EQ(comment(cutscene)->getFullText(), "Long ago, the town was only a field.");
    EXPECT_NEAR(secondsUntilRemoved(cutscene, 5.0), 2.0, 0.1);
    EXPECT_TRUE(ended(cutscene));
}

// The cut scene over a town with its HUDs.
class TutorialCutsceneHudTest : public town_test::StageFixture {};

TEST_F(TutorialCutsceneHudTest, TheHudMenusAreInertWhileTheSceneIsUp) {
    StageTown* stage = townStage(true);
    ASSERT_NE(stage->getHud(), nullptr);
    addSceneLayouts();
    sTutorialEventProgress record;
    TutorialCutscene* cutscene = TutorialCutscene::createByCCB(kSceneFile, &record);
    ASSERT_NE(cutscene, nullptr);
    // Gives false for a button that is not found as well as for a disabled one. The checks after
    // the scene has left, which expect true, prove that both names were found.
    auto enabled = [&](engine::Node* hud, const char* name) {
        auto* button = dynamic_cast<engine::MenuItem*>(hud->getHeldMember(name));
        return button && button->isEnabled();
    };
    scene()->addChild(cutscene);
    EXPECT_FALSE(enabled(stage->getHud(), "gachaBtn"));
    EXPECT_FALSE(enabled(stage->getMoneyHud(), "option_btn"));
    // Removing the scene has to give the buttons back, or the town would stay unusable after a cut
    // scene.
    cutscene->removeFromParent();
    EXPECT_TRUE(enabled(stage->getHud(), "gachaBtn"));
    EXPECT_TRUE(enabled(stage->getMoneyHud(), "option_btn"));
}

}  // namespace
}  // namespace tutorial_test
