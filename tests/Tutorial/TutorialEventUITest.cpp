/*
 * Opens the tutorial dialogue on a test scene and checks what it shows and when a tap moves the
 * tutorial on. A test fills the shared step record first, then open() builds the dialogue and
 * hands it the record's address, so settings go in before that call. A tap merely queues a click;
 * the next step() delivers it to the registered sequence, whose counter the tests read. Extra
 * layouts are added as JSON under a file name before a dialogue loads them.
 */
#include "Tutorial/TutorialEventUI.h"

#include <string>
#include <vector>

#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Tutorial/TutorialScreenFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace tutorial_test {
namespace {

class TutorialEventUITest : public TutorialScreenFixture {
protected:
    void SetUp() override {
        TutorialScreenFixture::SetUp();
        // Registered before a dialogue opens, so that a delivered click has a counter to land in.
        sequence = registerSequence();
    }
    // The dialogue as the overlay opens it: made, given the step, shown and added.
    TutorialEventUI* open(eTutorialEventType type = TUTORIAL_EVENT_GUIDE) {
        TutorialEventUI* dialogue = TutorialEventUI::createByCCB();
        // The null goes back to the caller, whose ASSERT_NE then ends the test before anything is
        // called on it.
        if (!dialogue) return nullptr;
        // The step is set before show(), which therefore runs with the type and record already in
        // place.
        dialogue->setEventData(type, &record);
        dialogue->show();
        scene()->addChild(dialogue, 257);
        return dialogue;
    }
    static engine::Node* member(engine::Node* dialogue, const char* name) {
        return CommonUtil::findNodeByNameRecursive(dialogue, name);
    }
    // Gives the first node under "char_node", or null both when that holder is missing and when it
    // is empty. The test of a missing character file relies on the empty case.
    static engine::Node* character(engine::Node* dialogue) {
        engine::Node* holder = member(dialogue, "char_node");
        return holder && !holder->getChildren().empty() ? holder->getChildren().front() : nullptr;
    }
    // No manager and no running timeline both come back as "", so a std::string is never built
    // from a null pointer and the comparison in the test simply fails.
    static std::string runningTimeline(engine::Node* node) {
        engine::AnimationManager* manager = LayoutFile::animationManagerOf(node);
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // A tap on the full-screen tap area, and the frame in which the dialogue's queued click runs.
    void tapBackground(TutorialEventUI* dialogue) {
        testkit::tap(member(dialogue, "button_bg"));
        step();
    }
    // A character layout of the test's own: one sprite of the given height (in points), timeline "01".
    static void addCharacter(const std::string& file, int height) {
        // The sprite is scaled to height / 2 on y, which treats the texture as 2 points high: 100
        // gives a scale of 50. The division is on integers, so 101 gives 50 as well. The anchor at
        // the bottom edge makes the sprite grow upwards from its position.
        testkit::addLayoutFile(file,
                               R"({"layout": 1, "root": {"kind": "Layer", "class": "OrderCharacterUI",
            "children": [{"kind": "Sprite", "texture": "dummy.png", "anchor": [0.5, 0], "scale": [30, )" +
                                   std::to_string(height / 2) + R"(]}]},
            "timelines": [{"name": "01", "duration": 1.0}]})");
    }

    CountingSeq* sequence = nullptr;
    // A fixture member, so it lives through the whole test body while dialogues hold its address.
    // Values set in one pass of a loop stay for the next, so a case has to set again what it wants
    // different.
    sTutorialEventProgress record;
};

// The least time is 1.5 seconds. The first tap comes after 1.2 and is refused; a further 0.4 makes
// 1.6, and the second tap goes through.
TEST_F(TutorialEventUITest, AStepWithALeastTimeIgnoresTapsUntilItHasPassedOnTheInjectedClock) {
    record.custom_valf = 1.5f;
    TutorialEventUI* dialogue = open();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_FALSE(dialogue->isClickable());
    stepSeconds(1.2);
    tapBackground(dialogue);
    // tapBackground() has already run the frame that delivers clicks, so zero means the tap was
    // refused and not that it is still waiting.
    EXPECT_EQ(sequence->clicks, 0);
    EXPECT_FALSE(dialogue->isClickable());
    stepSeconds(0.4);
    tapBackground(dialogue);
    EXPECT_TRUE(dialogue->isClickable());
    // One and not two: the early tap was dropped, not kept until the time had passed.
    EXPECT_EQ(sequence->clicks, 1);
}

TEST_F(TutorialEventUITest, AStepWithoutALeastTimeAdvancesOnTheFirstTap) {
    TutorialEventUI* dialogue = open();
    ASSERT_NE(dialogue, nullptr);
    // Read before any frame has run: without a least time there is no locked phase at the start.
    EXPECT_TRUE(dialogue->isClickable());
    tapBackground(dialogue);
    EXPECT_EQ(sequence->clicks, 1);
    EXPECT_TRUE(engineLogContains("TutorialEventUI onBg enter"));
}

// Two taps land before the next frame and must give one click. The click callback removes the
// dialogue, which is why delivery waits until touch handling is over.
TEST_F(TutorialEventUITest, TheClickReachesTheTutorialAfterTheTapAndOnceForTapsInOneFrame) {
    TutorialEventUI* dialogue = open();
    ASSERT_NE(dialogue, nullptr);
    // the tutorial removes the dialogue when it hears the click, as the overlay does
    sequence->onClick = [dialogue] { dialogue->removeFromParent(); };
    testkit::tap(member(dialogue, "button_bg"));
    testkit::tap(member(dialogue, "button_bg"));
    EXPECT_EQ(sequence->clicks, 0);
    step();
    EXPECT_EQ(sequence->clicks, 1);
    // Two more frames, in which a click queued by the second tap would show up late.
    step(2);
    EXPECT_EQ(sequence->clicks, 1);
}

TEST_F(TutorialEventUITest, TheStepChoosesTheDimAndWhetherTheBackgroundAdvances) {
    struct Case {
        const char* name;
        eTutorialEventType type;
        bool bottomHighlight;
        bool dim, tapArea, highlight;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"guide", TUTORIAL_EVENT_GUIDE, false, true, true, false, 1},
        {"guide at the bottom", TUTORIAL_EVENT_GUIDE, true, false, true, true, 1},
        {"arrow", TUTORIAL_EVENT_ARROW, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.bottom_highlight = c.bottomHighlight;
        // The sequence is shared by all cases, so its counter starts again from zero here.
        sequence->clicks = 0;
        TutorialEventUI* dialogue = open(c.type);
        ASSERT_NE(dialogue, nullptr);
        EXPECT_EQ(member(dialogue, "bg")->isVisible(), c.dim);
        EXPECT_EQ(member(dialogue, "button_bg")->isVisible(), c.tapArea);
        EXPECT_EQ(member(dialogue, "bottom_highlight")->isVisible(), c.highlight);
        if (c.tapArea) testkit::tap(member(dialogue, "button_bg"));
        // Calls the handler directly as well. In the guide cases this is a second trigger in the
        // same frame and the count stays at 1. In the arrow case, where the tap area is hidden, it
        // shows that the handler itself refuses to advance.
        dialogue->onBg(nullptr);
        step();
        EXPECT_EQ(sequence->clicks, c.clicks);
        // Takes the dialogue off the scene so that the next case's taps cannot reach it.
        dialogue->removeFromParent();
    }
}

TEST_F(TutorialEventUITest, TheBackgroundsCoverTheDesignAndTheTimelineRuns) {
    TutorialEventUI* dialogue = open();
    ASSERT_NE(dialogue, nullptr);
    for (const char* name : {"bg", "button_bg"}) {
        SCOPED_TRACE(name);
        engine::Node* node = member(dialogue, name);
        // The content size leaves out the node's own scale, so the covered area is the product of
        // the two: 568 by 320 points.
        EXPECT_FLOAT_EQ(node->getContentSize().width * node->getScaleX(), 568.f);
        EXPECT_FLOAT_EQ(node->getContentSize().height * node->getScaleY(), 320.f);
    }
    EXPECT_STREQ(dialogue->getAnimationManager()->getRunningSequenceName(), TutorialEventUI::kOpenTimeline);
}

TEST_F(TutorialEventUITest, TheTextAndTheSpeakersNameComeFromTheTutorialTables) {
    // The record carries keys, not text: "TUT_7_1" is looked up among the conversations and
    // "NPC_WISLA" among the characters. The rows are in place before the dialogue opens.
    setTexts({{"TUT_7_1", "Welcome to town", "TUTORIAL_CONVERSATION"}, {"NPC_WISLA", "Wisla", "TUTORIAL_CHARACTER"}});
    record.comment = "TUT_7_1";
    record.target_type = "NPC_WISLA";
    TutorialEventUI* dialogue = open();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(member(dialogue, "comment"))->getString(), "Welcome to town");
    EXPECT_EQ(dynamic_cast<engine::Label*>(member(dialogue, "left_char_name"))->getString(), "Wisla");
}

// The record names no character file here, yet "char_node" still gets a child, the default
// character.
TEST_F(TutorialEventUITest, AStepWithoutACharacterShowsTheAssistantWithItsFirstTimeline) {
    TutorialEventUI* dialogue = open();
    ASSERT_NE(dialogue, nullptr);
    engine::Node* assistant = character(dialogue);
    ASSERT_NE(assistant, nullptr);
    EXPECT_EQ(runningTimeline(assistant), "01");
    // A positive x scale means not mirrored; the flipped characters below are told apart by a
    // negative one.
    EXPECT_GT(assistant->getChildren().front()->getScaleX(), 0.f);
}

TEST_F(TutorialEventUITest, AFlippedCharacterRunsItsMirroredTimelineWhenItHasOneAndIsMirrored) {
    // This layout has just the timeline "01", so a flipped character made from it has no "01_r" to
    // run and must fall back.
    addCharacter("npc_plain.ccbi", 100);
    struct Case {
        const char* file;
        const char* timeline;
    };
    for (const Case& c : std::vector<Case>{{"npc_chr_wisla_assistant.ccbi", "01_r"}, {"npc_plain.ccbi", "01"}}) {
        SCOPED_TRACE(c.file);
        record.ccb_name = c.file;
        record.is_flip = true;
        TutorialEventUI* dialogue = open();
        ASSERT_NE(dialogue, nullptr);
        engine::Node* npc = character(dialogue);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(runningTimeline(npc), c.timeline);
        // The mirroring is read from the character's first child, not from its root node. It
        // applies in both cases, whether or not a mirrored timeline exists.
        EXPECT_LT(npc->getChildren().front()->getScaleX(), 0.f);
        dialogue->removeFromParent();
    }
}

TEST_F(TutorialEventUITest, TheCharacterStandsAtTheConvertedTruncatedPoint) {
    // Both values tell truncation from rounding: -10.7 becomes -10 and 0.9 becomes 0, where
    // rounding would give -11 and 1 and so another point.
    record.pos_x = -10.7f;
    record.pos_y = 0.9f;
    TutorialEventUI* dialogue = open();
    ASSERT_NE(dialogue, nullptr);
    const engine::Vec2 expected = TutorialMgr::getResolutionPos(189, 95, 1);
    EXPECT_EQ(member(dialogue, "char_node")->getPosition(), expected);
}

TEST_F(TutorialEventUITest, OnlyACharacterTallerThanThePlaceholderRaisesTheText) {
    // Measures the layout's own placeholder on a dialogue that is never shown, so the case heights
    // follow the layout instead of repeating a number from it. The check for a usable height
    // stands outside the lambda because a fatal assertion needs a function that returns void.
    const float placeholderHeight = [&] {
        TutorialEventUI* probe = TutorialEventUI::createByCCB();
        engine::Rect box;
        NodeUtil::getNodeContentsRect(member(probe, "order_character"), box, false, -1);
        return box.size.height;
    }();
    ASSERT_GT(placeholderHeight, 0.f);
    struct Case {
        const char* file;
        int height;
        float raise;
    };
    // The fraction is dropped, so "npc_same" is never taller than the placeholder. Together with
    // the halving in addCharacter() less than 2 points are lost, which leaves the margins of 20
    // clearly on their side.
    const int placeholder = static_cast<int>(placeholderHeight);
    for (const Case& c : std::vector<Case>{{"npc_tall.ccbi", placeholder + 20, TutorialEventUI::kTextRaise},
                                           {"npc_same.ccbi", placeholder, 0.f},
                                           {"npc_small.ccbi", placeholder - 20, 0.f}}) {
        SCOPED_TRACE(c.file);
        addCharacter(c.file, c.height);
        record.ccb_name = c.file;
        TutorialEventUI* plain = TutorialEventUI::createByCCB();
        // The unraised position comes from a second dialogue that was never given a step, so the
        // expected value does not depend on the one under test.
        const float before = member(plain, "text_box")->getPositionY();
        TutorialEventUI* dialogue = open();
        ASSERT_NE(dialogue, nullptr);
        EXPECT_FLOAT_EQ(member(dialogue, "text_box")->getPositionY(), before + c.raise);
        dialogue->removeFromParent();
    }
}

// A character that fails to load is not fatal: the dialogue is created, its holder stays empty and
// a tap still produces its click.
TEST_F(TutorialEventUITest, AMissingCharacterIsLoggedAndTheDialogueStillAdvances) {
    record.ccb_name = "npc_nobody.ccbi";
    TutorialEventUI* dialogue = open();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(character(dialogue), nullptr);
    EXPECT_TRUE(engineLogContains("Failed to load TutorialEventUI character ccb 'npc_nobody.ccbi'."));
    tapBackground(dialogue);
    EXPECT_EQ(sequence->clicks, 1);
}

TEST_F(TutorialEventUITest, ALayoutOfAnotherClassGivesNoDialogue) {
    // Put in under the dialogue's own file name. The root is a plain Layer without a class entry,
    // so the layout loads but its root is not the dialogue.
    testkit::addLayoutFile(TutorialEventUI::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(TutorialEventUI::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load TutorialEventUI ui."));
}

}  // namespace
}  // namespace tutorial_test
