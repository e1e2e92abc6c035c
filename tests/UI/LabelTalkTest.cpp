/*
 * Checks a label that types its text out over time, one character per 0.03 s. setString stores the
 * text and restarts the clock, each frame shows the characters due by then, and showAll completes
 * the text at once. The shown part is cut by utf8Prefix, which counts characters rather than bytes
 * and is also tested directly. Frames last a sixtieth of a second, so the expected texts follow
 * from frames / 60 / 0.03, rounded down.
 */
#include "UI/LabelTalk.h"

#include <string>
#include <vector>

#include "engine/layout/NodeLoaderLibrary.h"
#include "tests/UI/WidgetFixture.h"

namespace {

class LabelTalkTest : public WidgetFixture {
protected:
    LabelTalk* addTalk(const std::string& text) {
        LabelTalk* talk = LabelTalk::create();
        scene()->addChild(talk);
        // Set after the label has joined the scene. The time counts from here, so the tests step
        // frames from this call on.
        talk->setString(text);
        return talk;
    }
};

TEST_F(LabelTalkTest, TypesOneCharacterEveryThreeHundredthsOfASecond) {
    LabelTalk* talk = addTalk("Hello town");
    EXPECT_EQ(talk->getString(), "");
    step(6);  // 0.1 s
    // 0.1 / 0.03 is 3.3, so three characters are due.
    EXPECT_EQ(talk->getString(), "Hel");
    EXPECT_FALSE(talk->isShowingAll());
    // Brings the total to 0.31 s, just past the 0.30 s that ten characters need.
    stepSeconds(0.31 - 0.1);
    EXPECT_EQ(talk->getString(), "Hello town");
    EXPECT_TRUE(talk->isShowingAll());
}

TEST_F(LabelTalkTest, ShowAllCompletesAtOnceAndNewTextStartsOver) {
    LabelTalk* talk = addTalk("Welcome to the town!");
    step(3);
    talk->showAll();
    EXPECT_TRUE(talk->isShowingAll());
    EXPECT_EQ(talk->getString(), "Welcome to the town!");
    // More frames after showAll must not fall back to the shorter text that the clock alone would
    // give.
    step(10);
    EXPECT_EQ(talk->getString(), "Welcome to the town!");

    talk->setString("Next line");
    EXPECT_FALSE(talk->isShowingAll());
    EXPECT_EQ(talk->getString(), "Welcome to the town!");  // the screen changes at the next step
    step();
    // One frame is 0.017 s, less than one character's time, so the old text gives way to an empty
    // one.
    EXPECT_EQ(talk->getString(), "");
    step(4);
    // Five frames since setString: 0.083 / 0.03 is 2.8, so two characters.
    EXPECT_EQ(talk->getString(), "Ne");
}

TEST_F(LabelTalkTest, EmptyTextIsCompleteAtTheFirstStep) {
    LabelTalk* talk = addTalk("");
    // Completion is noticed in the frame update, so even an empty text needs one step.
    step();
    EXPECT_TRUE(talk->isShowingAll());
}

TEST_F(LabelTalkTest, HiddenLabelDoesNotTypeAndCatchesUpWhenShown) {
    LabelTalk* talk = addTalk("abcdefghij");
    talk->setVisible(false);
    step(12);
    EXPECT_EQ(talk->getString(), "");
    talk->setVisible(true);
    step();
    // 13 / 60 is 0.217 s, and 0.217 / 0.03 is 7.2. Hiding stops the drawing of new characters but
    // not the clock.
    EXPECT_EQ(talk->getString(), "abcdefg");  // the 13 frames since setString count at once
}

TEST_F(LabelTalkTest, ThreeByteCharactersAreNeverCut) {
    const std::string text = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88";  // four kana
    LabelTalk* talk = addTalk(text);
    // Ten frames are 0.167 s, enough for five characters, so the four are complete by the end.
    // Checking at each frame catches a cut inside a character at any stage.
    for (int frame = 0; frame < 10; ++frame) {
        step();
        const std::string shown = talk->getString();
        EXPECT_EQ(shown.size() % 3, 0u) << shown.size();
        EXPECT_EQ(text.compare(0, shown.size(), shown), 0);
    }
    EXPECT_EQ(talk->getString(), text);
}

TEST_F(LabelTalkTest, MalformedTextShowsNothingWhileTypingButShowAllShowsIt) {
    // The literal is split because a hex escape takes in all hex digits after it, and the c and d
    // would become part of it.
    const std::string text = "ab\x80" "cd";
    LabelTalk* talk = addTalk(text);
    // By now 16 characters are due, more than the text has, so the count runs into the bad third
    // byte and the prefix comes back empty. The text then never counts as complete by typing
    // alone.
    stepSeconds(0.5);
    EXPECT_EQ(talk->getString(), "");
    EXPECT_FALSE(talk->isShowingAll());
    talk->showAll();
    EXPECT_EQ(talk->getString(), text);
}

// Needs no fixture, since utf8Prefix is static and works on its arguments alone.
TEST(LabelTalkPrefix, CountsCharactersByTheirLeadBytes) {
    struct Case {
        const char* name;
        std::string text;
        int count;
        std::string prefix;
    };
    // The count is in characters: two of them in the two-byte case take three bytes. A count past
    // the end gives the whole text, while a malformed sequence within the count gives an empty
    // string and not the good part before it.
    const std::vector<Case> cases = {
        {"none", "abc", 0, ""},
        {"ascii", "abc", 2, "ab"},
        {"past the end", "abc", 9, "abc"},
        {"two-byte", "\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
        {"four-byte", "\xF0\x9F\x8E\x81!", 1, "\xF0\x9F\x8E\x81"},
        {"continuation byte where a character starts", "a\x80z", 3, ""},
        {"11111xxx lead byte", "a\xF8z", 2, ""},
        {"bad byte past the count is not read", "ab\x80", 2, "ab"},
        {"sequence cut by the end", "a\xE3\x81", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelTalk::utf8Prefix(c.text, c.count), c.prefix);
    }
}

TEST_F(LabelTalkTest, LayoutRegistersTheLoader) {
    testkit::addLayoutFile("talk.ccbi", R"({"layout": 1, "root": {"kind": "Node", "children": [
        {"kind": "Label", "class": "LabelTalk", "name": "talk", "systemFont": "Helvetica", "fontSize": 15}]}})");
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    // The registered name has to match the "class" entry in the layout, as that is how the reader
    // picks the loader.
    library->registerNodeLoader("LabelTalk", LabelTalkLoader::loader());
    engine::Node* root = testkit::readLayout("talk.ccbi", library);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<LabelTalk*>(root->getChildByName("talk")), nullptr);
}

}  // namespace
