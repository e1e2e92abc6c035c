/*
 * Drives the story dialogue screen with injected taps and stepped time, and checks what each step
 * record leaves on it. The fixture registers a tap-counting story as the current one, so a tap
 * that the screen lets through shows up as a number. Steps are written as JSON, parsed into
 * records and handed to the screen by pointer, then drawn. The screen keeps its texts, name plates
 * and clue from one step to the next, so some tables are sequences whose rows depend on the rows
 * before them and must stay in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "Exchanger/OrderCharacterUI.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Tutorial/StoryEventClueItem.h"
#include "Tutorial/StoryEventProgress.h"
#include "Tutorial/StoryEventUI.h"
#include "Tutorial/TutorialMgr.h"
#include "Tutorial/TutorialSeq.h"
#include "UI/LabelTalk.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace {

// A playing story that counts the taps it is given.
class CountingSeq : public TutorialSeq {
public:
    // The constructor is private, so a story is made here in two phases. The creating reference
    // goes to the autorelease pool, which leaves the caller nothing to release.
    static CountingSeq* create() {
        auto* seq = new CountingSeq();
        seq->init();
        seq->autorelease();
        return seq;
    }
    // Loading and saving do nothing, so no stored story is needed and nothing is written while a
    // test runs.
    void setData(const Json::Value&) override {}
    void loadData(const Json::Value&) override {}
    void saveData() override {}
    void saveData(const std::string&) override {}
    // Counts without moving on: the same step stays on the screen until the test itself shows
    // another.
    void action_event_click() override { ++clicks; }

    int clicks = 0;

private:
    // Set at construction because no test here starts the story; it has to be playing already when
    // SetUp registers it.
    CountingSeq() { _play = true; }
};

// Gives "" both when the node has no animation manager and when no timeline runs. The null check
// matters, since building a std::string from a null pointer is undefined.
std::string runningTimeline(engine::Node* root) {
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(root);
    const char* running = manager ? manager->getRunningSequenceName() : nullptr;
    return running ? running : "";
}

class StoryEventUITest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        _seq = CountingSeq::create();
        // The map entry and the current type have to name the same type, or a tap passed on by the
        // screen would not end in this counter.
        TutorialMgr::g_mapEventSeq[TutorialMgr::TUTORIAL_STORY] = _seq;
        TutorialMgr::instance()->setCurTutorialType(TutorialMgr::TUTORIAL_STORY);
    }

    // Returns null when the layout fails to load, so callers assert on it first. It does not call
    // show(): the touch test does that itself, the others go straight to showStep.
    StoryEventUI* openScreen() {
        StoryEventUI* screen = StoryEventUI::createByCCB();
        if (screen) scene()->addChild(screen);
        return screen;
    }
    // Shows the step as the overlay hands on a later one.
    static void showStep(StoryEventUI* screen, const sStoryEventProgress& step) {
        // The screen gets the address of the caller's record, so the record has to live at least
        // until setDialog has used it.
        screen->setEventData(&step);
        screen->setDialog();
    }
    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. Broken
    // JSON therefore marks the test as failed and carries on with whatever was parsed.
    static sStoryEventProgress stepOf(const std::string& json) {
        Json::Value value;
        EXPECT_TRUE(SafeJson::parse(json, value)) << json;
        return sStoryEventProgress::fromJson(value);
    }
    // Takes just the array of entries and wraps it in the "langinfo" object that the text table is
    // read from. A failed ASSERT leaves this helper, not the test that called it.
    static void loadTutorialTexts(const std::string& entries) {
        Json::Value table;
        ASSERT_TRUE(SafeJson::parse(R"({"langinfo": )" + entries + "}", table));
        STR::setLangInfo(table);
    }
    // The point lies on the background button, so what a tap does depends on the state of the step
    // and not on where it lands.
    void tapScreen() { testkit::tapAt(engine::Vec2(284.f, 200.f)); }

    CountingSeq* _seq = nullptr;
};

TEST_F(StoryEventUITest, LoadsItsPartsBlankAndAnotherRootIsAFailedCheck) {
    StoryEventUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getSpeechText(), nullptr);
    ASSERT_NE(screen->getNarrationText(), nullptr);
    ASSERT_NE(screen->getClueItem(), nullptr);
    // Character slots are asked for by the full position word with its action, name plates below
    // by the slot alone.
    for (const char* slot : {"LEFT_1_IN", "LEFT_2_IN", "RIGHT_1_IN", "RIGHT_2_IN"}) {
        EXPECT_NE(screen->getCharNode(slot), nullptr) << slot;
    }
    for (const char* plate : {"LEFT_1", "RIGHT_1"}) {
        ASSERT_NE(screen->getLabelCharName(plate), nullptr) << plate;
        EXPECT_FALSE(screen->getLabelCharName(plate)->isVisible()) << plate;
        EXPECT_EQ(screen->getLabelCharName(plate)->getString(), "") << plate;
    }
    EXPECT_FALSE(screen->getClueItem()->isVisible());
    EXPECT_NE(screen->getClueItem()->getAnimationManager(), nullptr) << "the clue plays its own timelines";
    EXPECT_EQ(screen->getSpeechText()->getFullText(), "");
    // The background button covers the design area.
    auto* bg = CommonUtil::getChildByName<engine::MenuItemImage>(screen, "bg");
    ASSERT_NE(bg, nullptr);
    const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    // The button's image is stretched, and the content size does not include the scale, so the
    // covered size is the product of the two.
    EXPECT_FLOAT_EQ(bg->getScaleX() * bg->getContentSize().width, design.width);
    EXPECT_FLOAT_EQ(bg->getScaleY() * bg->getContentSize().height, design.height);
    // No step has been shown yet, so nothing has opened the touch lock.
    EXPECT_FALSE(screen->isTouchable());

    // Puts a valid layout with a plain Layer as its root in place of the real one, so the load
    // itself works and the check on the root's type is what fails. The file lookups are purged
    // because this path was already resolved when the screen opened above.
    testkit::addLayoutFile("ccbi/npc_talk_dialog.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(StoryEventUI::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load StoryEventUI ui."));
}

// Two gates stand between a tap and the story: the text must be typed out, and the step must have
// stood 0.5 s. A tap that finds the text still typing is used up by completing it.
TEST_F(StoryEventUITest, ATouchCompletesTheTypingThenWaitsOutTheLockThenMovesTheStoryOn) {
    StoryEventUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    const sStoryEventProgress step =
        stepOf(R"({"talk_dialog": "NORMAL", "talk_text": "A sentence long enough to type for a while."})");
    // The first step is set before show(), which plays the opening timeline and starts the typing.
    screen->setEventData(&step);
    screen->show();
    EXPECT_EQ(runningTimeline(screen), "open_right");

    stepSeconds(0.2);
    EXPECT_FALSE(screen->getSpeechText()->isShowingAll());
    tapScreen();
    EXPECT_TRUE(screen->getSpeechText()->isShowingAll());
    EXPECT_EQ(_seq->clicks, 0);
    tapScreen();  // typed out, but the step has not stood 0.5 s yet
    EXPECT_EQ(_seq->clicks, 0);

    // 0.2 s and 0.35 s make 0.55 s since the step was shown, just past the lock.
    stepSeconds(0.35);
    EXPECT_TRUE(engineLogContains("====== m_touchable : true ========="));
    tapScreen();
    EXPECT_EQ(_seq->clicks, 1);
    // The tap that went through closed the lock again, and it stays closed until another step is
    // shown.
    tapScreen();  // one tap per step
    EXPECT_EQ(_seq->clicks, 1);

    // A step shown while the lock runs restarts it: the next step stands its full 0.5 s.
    const sStoryEventProgress next = stepOf(R"({"talk_text": "Hi."})");
    showStep(screen, next);
    stepSeconds(0.3);
    showStep(screen, next);
    stepSeconds(0.3);
    // Completing the text by hand leaves the lock as the one thing that can stop the tap. The
    // first showing was 0.6 s ago but the second just 0.3 s ago, so the tap is refused; 0.25 s
    // later the second has stood 0.55 s and the tap counts.
    screen->getSpeechText()->showAll();
    tapScreen();
    EXPECT_EQ(_seq->clicks, 1);
    stepSeconds(0.25);
    tapScreen();
    EXPECT_EQ(_seq->clicks, 2);
}

TEST_F(StoryEventUITest, TheNarrationBoxTakesExplanationsAndTheSpeechBoxComesBack) {
    StoryEventUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EnvMgr::instance()->setTownName("Pell Town");
    // Step texts that match an id here are replaced by the entry's name; others are shown as
    // written.
    loadTutorialTexts(R"([{"id": "STORY_1", "name": "Welcome to @TOWN_NAME@!", "type": "TUTORIAL_CONVERSATION"},
                          {"id": "STORY_2", "name": "@A@ and @TOWN_NAME@", "type": "TUTORIAL_CONVERSATION"}])");
    struct Case {
        const char* step;
        bool narration;      // the narration box shows, the speech box not
        const char* speech;  // the speech text after the step
        // The narration text after the step. Speech steps leave it alone, so it stays "Long ago"
        // until the next explanation.
        const char* explain;
    };
    // Each row starts from what the row before left. A step without "talk_dialog" goes to the
    // speech box, and an empty text keeps the old speech. The town tag is filled in when it is the
    // first tag in the text: behind @A@ it stays as written, and so does a tag without its closing
    // @.
    const Case cases[] = {
        {R"({"talk_dialog": "EXPLANATION", "talk_text": "Long ago"})", true, "", "Long ago"},
        {R"({"talk_dialog": "NORMAL", "talk_text": "STORY_1"})", false, "Welcome to Pell Town!", "Long ago"},
        {R"({"talk_dialog": "NORMAL", "talk_text": ""})", false, "Welcome to Pell Town!", "Long ago"},
        {R"({"talk_text": "STORY_2"})", false, "@A@ and @TOWN_NAME@", "Long ago"},
        {R"({"talk_text": "@TOWN_NAME@ first"})", false, "Pell Town first", "Long ago"},
        {R"({"talk_text": "@TOWN_NAME"})", false, "@TOWN_NAME", "Long ago"},
        {R"({"talk_dialog": "EXPLANATION", "talk_text": "Later"})", true, "@TOWN_NAME", "Later"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const sStoryEventProgress step = stepOf(c.step);
        showStep(screen, step);
        EXPECT_EQ(screen->getNarrationBox()->isVisible(), c.narration);
        EXPECT_EQ(screen->getSpeechBox()->isVisible(), !c.narration);
        EXPECT_EQ(screen->getSpeechText()->getFullText(), c.speech);
        EXPECT_EQ(screen->getNarrationText()->getFullText(), c.explain);
    }

    // Without a town name the tag stays.
    EnvMgr::instance()->setTownName("");
    const sStoryEventProgress tagged = stepOf(R"({"talk_text": "STORY_1"})");
    showStep(screen, tagged);
    EXPECT_EQ(screen->getSpeechText()->getFullText(), "Welcome to @TOWN_NAME@!");

    // A narration still typing completes first, like speech.
    const sStoryEventProgress told =
        stepOf(R"({"talk_dialog": "EXPLANATION", "talk_text": "Once upon a time, far away"})");
    showStep(screen, told);
    // 0.6 s is past the lock while the text is still typing, so the first tap completes it and the
    // second goes through with no further wait.
    stepSeconds(0.6);
    ASSERT_FALSE(screen->getNarrationText()->isShowingAll());
    tapScreen();
    EXPECT_TRUE(screen->getNarrationText()->isShowingAll());
    EXPECT_EQ(_seq->clicks, 0);
    tapScreen();
    EXPECT_EQ(_seq->clicks, 1);
}

TEST_F(StoryEventUITest, NamePlatesShowTheSpeakerOnTheChosenSide) {
    StoryEventUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    loadTutorialTexts(R"([{"id": "NPC_WISLA", "name": "Wisla", "type": "TUTORIAL_CHARACTER"}])");
    engine::Label* left = screen->getLabelCharName("LEFT_1");
    engine::Label* right = screen->getLabelCharName("RIGHT_1");
    struct Case {
        const char* step;
        const char* left;  // "" hidden
        const char* right;
    };
    // The rows build on each other. LEFT_1 and LEFT_2 share the left plate, and naming a speaker
    // on one side hides the other side. NONE hides both, while an empty name changes nothing, even
    // with another side given.
    const Case cases[] = {
        {R"({"name": "NPC_WISLA", "name_pos": "LEFT_2"})", "Wisla", ""},
        {R"({"name": "", "name_pos": "RIGHT_1"})", "Wisla", ""},  // no name: as before
        {R"({"name": "NPC_WISLA", "name_pos": "RIGHT_2"})", "", "Wisla"},
        {R"({"name": "NPC_WISLA", "name_pos": "NONE"})", "", ""},
        {R"({"name": "NPC_WISLA", "name_pos": "LEFT_1"})", "Wisla", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const sStoryEventProgress step = stepOf(c.step);
        showStep(screen, step);
        // A hidden plate is read as "", so text left over in its label does not count.
        EXPECT_EQ(left->isVisible() ? left->getString() : "", c.left);
        EXPECT_EQ(right->isVisible() ? right->getString() : "", c.right);
    }
}

TEST_F(StoryEventUITest, CharactersEnterLeaveAndMirrorInTheirSlots) {
    StoryEventUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    engine::Node* left = screen->getCharNode("LEFT_1_IN");
    engine::Node* right = screen->getCharNode("RIGHT_2_IN");
    // Every row below starts from this step, so the rows do not depend on each other.
    const char* kEnter = R"({"char_pos": "LEFT_1_IN", "char_img": "npc_chr_mayor.ccbi", "char_ani": "01"})";
    struct Case {
        const char* step;
        std::size_t leftFigures;
        const char* leftTimeline;  // of the figure in the left slot
        bool mirrored;
    };
    // The slot holds at most one figure: entering again replaces the mayor and does not stack a
    // second one. OUT, an empty image and a file that cannot load all leave the slot empty, while
    // NONE or an empty position leaves the mayor standing. A flipped figure runs the "_r"
    // timeline, and for "02" the figure is there with no timeline running.
    const Case cases[] = {
        {kEnter, 1, "01", false},
        {R"({"char_pos": "LEFT_1_CHANGE", "char_img": "npc_chr_mayor.ccbi", "char_ani": "01", "is_flip": true})", 1,
         "01_r", true},
        {R"({"char_pos": "LEFT_1_OUT", "char_img": "npc_chr_mayor.ccbi", "char_ani": "01"})", 0, "", false},
        {R"({"char_pos": "LEFT_1_IN", "char_img": ""})", 0, "", false},
        {R"({"char_pos": "LEFT_1_IN", "char_img": "npc_chr_missing.ccbi"})", 0, "", false},
        {R"({"char_pos": "NONE", "char_img": "npc_chr_mayor.ccbi"})", 1, "01", false},
        {R"({"char_pos": "", "char_img": "npc_chr_mayor.ccbi"})", 1, "01", false},
        {R"({"char_pos": "LEFT_1_IN", "char_img": "npc_chr_mayor.ccbi", "char_ani": "02"})", 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const sStoryEventProgress before = stepOf(kEnter);
        showStep(screen, before);
        const sStoryEventProgress step = stepOf(c.step);
        showStep(screen, step);
        // Fatal on purpose, as front() below needs a child to be there.
        ASSERT_EQ(left->getChildrenCount(), c.leftFigures);
        EXPECT_EQ(right->getChildrenCount(), 0u);
        if (c.leftFigures == 0) continue;
        engine::Node* figure = left->getChildren().front();
        EXPECT_EQ(dynamic_cast<OrderCharacterUI*>(figure), nullptr) << "a figure is read as a plain layer";
        EXPECT_EQ(runningTimeline(figure), c.leftTimeline);
        // Mirroring is a negative x scale on the figure's first child, not on the figure itself.
        EXPECT_EQ(figure->getChildren().front()->getScaleX() < 0.f, c.mirrored);
    }
    EXPECT_TRUE(engineLogContains("Failed to load tutorial cutscene's child ccb 'npc_chr_missing.ccbi'."));
}

TEST_F(StoryEventUITest, TheClueOpensWithItsPictureClosesAndStaysAsItWasOtherwise) {
    StoryEventUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    StoryEventClueItem* clue = screen->getClueItem();
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // The cache gives the same texture object for the same file, so the picture can be compared by
    // pointer.
    engine::Texture2D* key = cache->addImage("tutorial_clue_key.png");
    ASSERT_NE(key, nullptr);
    struct Case {
        const char* step;
        bool visible;
        const char* timeline;  // running after the step
    };
    // The rows run in order on one clue. IN opens it just as CLUE_IN does, an empty or unknown
    // word leaves the running timeline alone, and after CLUE_OUT the clue is still visible because
    // no time is stepped for its closing.
    const Case cases[] = {
        {R"({"display": "NONE"})", false, ""},
        {R"({"display": "CLUE_IN", "display_icon": "tutorial_clue_key.png"})", true, "clue_find_open"},
        {R"({"display": ""})", true, "clue_find_open"},
        {R"({"display": "CLUE_OUT"})", true, "clue_find_out"},
        {R"({"display": "IN", "display_icon": "no_such_clue.png"})", true, "clue_find_open"},
        {R"({"display": "CLUE_SHAKE"})", true, "clue_find_open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const sStoryEventProgress step = stepOf(c.step);
        showStep(screen, step);
        EXPECT_EQ(clue->isVisible(), c.visible);
        EXPECT_EQ(runningTimeline(clue), c.timeline);
        // This holds from the first row on, before any step names a picture, so the layout itself
        // must start with the key.
        EXPECT_EQ(clue->getClueImage()->getTexture(), key) << "a picture that cannot load keeps the old one";
    }
}

TEST_F(StoryEventUITest, PositionWordsSplitAtTheirUnderscores) {
    struct Case {
        const char* position;
        const char* slot;
        const char* action;
        const char* anim;
    };
    // LEFT_1_IN gives the slot LEFT_1, the action IN and the number 1 between them. A word without
    // underscores comes back whole as both slot and action, with no number.
    const Case cases[] = {
        {"LEFT_1_IN", "LEFT_1", "IN", "1"}, {"RIGHT_2_CHANGE", "RIGHT_2", "CHANGE", "2"},
        {"NONE", "NONE", "NONE", ""},       {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(StoryEventUI::getStrCharPos(c.position), c.slot);
        EXPECT_EQ(StoryEventUI::getStrCharAction(c.position), c.action);
        EXPECT_EQ(StoryEventUI::getStrCharAnim(c.position), c.anim);
    }
    StoryEventUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // A character node needs a known slot and an action: LEFT_1 alone finds nothing, and neither
    // does a third left slot.
    for (const char* none : {"", "NONE", "LEFT_3_IN", "LEFT_1", "MIDDLE_1_IN"}) {
        EXPECT_EQ(screen->getCharNode(none), nullptr) << none;
    }
    // Plates take the slot without the action, so the word that finds a character node finds no
    // plate.
    for (const char* none : {"", "NONE", "LEFT_1_IN", "CENTER"}) {
        EXPECT_EQ(screen->getLabelCharName(none), nullptr) << none;
    }
    EXPECT_EQ(screen->getLabelCharName("LEFT_2"), screen->getLabelCharName("LEFT_1"));
    EXPECT_EQ(screen->getLabelCharName("RIGHT_2"), screen->getLabelCharName("RIGHT_1"));
    EXPECT_NE(screen->getLabelCharName("LEFT_1"), screen->getLabelCharName("RIGHT_1"));
}

TEST_F(StoryEventUITest, FadeActionFadesANodeInOrOutOverASecond) {
    engine::Sprite* figure = engine::Sprite::create();
    scene()->addChild(figure);
    figure->setOpacity(0);
    StoryEventUI::fadeAction(StoryEventUI::FADE_IN, figure);
    // Checked halfway, so a jump straight to full opacity would fail. The steps add up to 1.05 s,
    // a little over the fade's second, so the end value is reached.
    stepSeconds(0.5);
    EXPECT_GT(figure->getOpacity(), 0);
    EXPECT_LT(figure->getOpacity(), 255);
    stepSeconds(0.55);
    EXPECT_EQ(figure->getOpacity(), 255);
    StoryEventUI::fadeAction(StoryEventUI::FADE_OUT, figure);
    stepSeconds(1.05);
    EXPECT_EQ(figure->getOpacity(), 0);
    // Neither a type outside the two named ones nor a null node may do anything. Had either call
    // started a fade in on the figure, its opacity would be above 0 after half a second.
    StoryEventUI::fadeAction(static_cast<StoryEventUI::eFadeType>(2), figure);
    StoryEventUI::fadeAction(StoryEventUI::FADE_IN, nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(figure->getOpacity(), 0);
}

}  // namespace
