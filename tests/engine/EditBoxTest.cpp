// Edit boxes: the keyboard, typed text cut to the maximum length, and what the delegate hears.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/extensions/EditBox.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::EditBox;
using engine::Size;
using engine::Vec2;
using Trace = std::vector<std::string>;

// A box made here is 200 x 40 around this point, so it covers x from 184 to 384 and y from 140 to
// 180. The tap cases below are chosen against these edges.
const Vec2 kBoxCentre(284.f, 160.f);

// Writes "<name>:<call>" for every delegate call; optionally closes the keyboard from its return.
class TracingDelegate : public engine::EditBoxDelegate {
public:
    // The trace is kept by reference and has to outlive the delegate. Two delegates may share one
    // trace, and their names then tell the calls apart.
    TracingDelegate(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    void editBoxEditingDidBegin(EditBox*) override { write("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { write("changed " + text); }
    void editBoxEditingDidEnd(EditBox*) override { write("ended"); }
    void editBoxReturn(EditBox* box) override {
        write("return");
        // Closing from inside the callback calls back into the box while it is still handling the
        // Done key.
        if (closesOnReturn) box->closeKeyboard();
    }

    bool closesOnReturn = false;

private:
    void write(const std::string& call) { _trace.push_back(_name + ":" + call); }

    Trace& _trace;
    std::string _name;
};

class EditBoxTest : public testkit::EngineTest {
protected:
    // The scene owns the box after addChild, so tests use the returned pointer as long as the box
    // stays in the tree. The delegate is passed as a bare pointer and stays the test's own.
    EditBox* makeBox(engine::EditBoxDelegate* delegate, const Vec2& at = kBoxCentre) {
        EditBox* box = EditBox::create(Size(200.f, 40.f), engine::Scale9Sprite::create());
        box->setPosition(at);
        box->setInputMode(EditBox::InputMode::SINGLE_LINE);
        box->setReturnType(EditBox::KeyboardReturnType::DONE);
        box->setDelegate(delegate);
        scene()->addChild(box);
        return box;
    }

    // The text the player sees: the visible label's.
    static std::string shownText(const EditBox* box) {
        // The first visible label wins, so the answer is useful as long as the text and the
        // placeholder are not shown together. With no visible label it is the empty string.
        for (engine::Node* child : box->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->isVisible()) return label->getString();
        }
        return "";
    }

    // Declared ahead of the delegate, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    Trace trace;
    TracingDelegate delegate{trace, "a"};
};

// --- typing -------------------------------------------------------------------------------------

struct CutCase {
    const char* name;
    // Counted in code points, not bytes; 0 means no limit.
    int maxLength;
    std::string typed;
    std::string kept;
};

class EditBoxCut : public EditBoxTest, public ::testing::WithParamInterface<CutCase> {};

// The delegate hears one change for one call of typeText, with the text as it was kept and not as
// it was typed.
TEST_P(EditBoxCut, TypedTextIsCutToTheMaximumInCodePointsAndReportedWhole) {
    const CutCase& c = GetParam();
    EditBox* box = makeBox(&delegate);
    box->setMaxLength(c.maxLength);
    box->openKeyboard();

    box->typeText(c.typed);

    EXPECT_EQ(box->getText(), c.kept);
    EXPECT_EQ(trace, (Trace{"a:began", "a:changed " + c.kept}));
}

// The limit never splits a character: three code points of the Latin case are four bytes, two of
// the Hangul case six. A combining mark counts as a code point of its own. Line breaks are dropped
// even without a limit, as these are single-line boxes. The emoji literal is written in two pieces
// because a hex escape would otherwise swallow the "c" and "d" after it as further digits.
INSTANTIATE_TEST_SUITE_P(
    EditBox, EditBoxCut,
    ::testing::Values(CutCase{"NoLimit", 0, "hello world", "hello world"},
                      CutCase{"Ascii", 5, "hello world", "hello"},
                      CutCase{"ShorterThanTheLimit", 8, "hey", "hey"},
                      CutCase{"TwoByteLatin", 3, "h\xC3\xA9llo", "h\xC3\xA9l"},
                      CutCase{"Hangul", 2, "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", "\xED\x95\x9C\xEA\xB5\xAD"},
                      CutCase{"FourByteEmoji", 3, "ab\xF0\x9F\x98\x80" "cd", "ab\xF0\x9F\x98\x80"},
                      CutCase{"ThaiMarksCount", 2, "\xE0\xB8\x81\xE0\xB9\x88\xE0\xB8\xB2", "\xE0\xB8\x81\xE0\xB9\x88"},
                      CutCase{"LineBreaksDropped", 0, "one\ntwo\r\n", "onetwo"}),
    testkit::CaseName());

// The limit applies to the whole text, not to each piece: "ab" and "cde" make five characters, so
// the last one is cut and "abcd" is reported.
TEST_F(EditBoxTest, TypingAppendsAndReportsTheWholeText) {
    EditBox* box = makeBox(&delegate);
    box->setMaxLength(4);
    box->openKeyboard();

    box->typeText("ab");
    box->typeText("cde");

    EXPECT_EQ(trace, (Trace{"a:began", "a:changed ab", "a:changed abcd"}));
    EXPECT_EQ(shownText(box), "abcd");
}

// The maximum length holds for setText as well, so "abcdef" becomes "abc", but the delegate hears
// only what the player does. The trace is cleared first to drop the "began" from opening the
// keyboard.
TEST_F(EditBoxTest, TextSetFromCodeCallsNoDelegate) {
    EditBox* box = makeBox(&delegate);
    box->setMaxLength(3);
    box->openKeyboard();
    trace.clear();

    box->setText("abcdef");

    EXPECT_EQ(box->getText(), "abc");
    EXPECT_TRUE(trace.empty());
}

TEST_F(EditBoxTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    EditBox* box = makeBox(&delegate);
    box->setPlaceHolder("Name");
    EXPECT_EQ(shownText(box), "Name");

    box->setText("Ann");
    EXPECT_EQ(shownText(box), "Ann");

    // Emptying the text brings the placeholder back, so it is kept while hidden.
    box->setText("");
    EXPECT_EQ(shownText(box), "Name");
}

// --- keyboard -----------------------------------------------------------------------------------

struct TapCase {
    const char* name;
    // Changes the box before the tap; it may reach the parent through the box.
    std::function<void(EditBox*)> arrange;
    Vec2 tap;
    bool opens;
};

class EditBoxTap : public EditBoxTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(EditBoxTap, ATapInsideAVisibleBoxOpensTheKeyboard) {
    EditBox* box = makeBox(&delegate);
    GetParam().arrange(box);

    testkit::tapAt(GetParam().tap);

    EXPECT_EQ(box->isKeyboardOpen(), GetParam().opens);
    // The box's own state and the shared keyboard owner are checked together, as one without the
    // other would leave two boxes disagreeing about who is being edited.
    EXPECT_EQ(EditBox::getKeyboardOwner(), GetParam().opens ? box : nullptr);
    EXPECT_EQ(trace, GetParam().opens ? Trace{"a:began"} : Trace{});
}

// The first tap is 4 inside the right edge at 384 and the second 2 beyond it. In the last case the
// box's own visible flag stays true and its parent, the scene, is hidden, so the check has to go
// up the tree.
INSTANTIATE_TEST_SUITE_P(
    EditBox, EditBoxTap,
    ::testing::Values(TapCase{"Inside", [](EditBox*) {}, Vec2(380.f, 175.f), true},
                      TapCase{"Outside", [](EditBox*) {}, Vec2(386.f, 160.f), false},
                      TapCase{"Hidden", [](EditBox* b) { b->setVisible(false); }, kBoxCentre, false},
                      TapCase{"HiddenParent", [](EditBox* b) { b->getParent()->setVisible(false); }, kBoxCentre,
                              false}),
    testkit::CaseName());

struct KeyboardCase {
    const char* name;
    // Gets the delegate too, so that a case can change how it answers before the keyboard is used.
    std::function<void(EditBox* box, TracingDelegate& delegate)> play;
    Trace trace;
};

class EditBoxKeyboard : public EditBoxTest, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(EditBoxKeyboard, TheDelegateHearsEditingInOrder) {
    EditBox* box = makeBox(&delegate);

    GetParam().play(box, delegate);

    EXPECT_EQ(trace, GetParam().trace);
    EXPECT_FALSE(box->isKeyboardOpen());
}

// Done ends editing first and reports the return afterwards. So a delegate that closes the
// keyboard from its return finds editing already ended, and no second "ended" follows. Closing
// from code gives "ended" without "return". In the last case the keyboard was never opened, so
// typing, Done and closing all pass without a call.
INSTANTIATE_TEST_SUITE_P(
    EditBox, EditBoxKeyboard,
    ::testing::Values(KeyboardCase{"DoneEndsThenReturns",
                                   [](EditBox* b, TracingDelegate&) {
                                       testkit::tap(b);
                                       b->typeText("x");
                                       b->pressDone();
                                   },
                                   {"a:began", "a:changed x", "a:ended", "a:return"}},
                      KeyboardCase{"ReturnThatClosesEndsOnce",
                                   [](EditBox* b, TracingDelegate& d) {
                                       d.closesOnReturn = true;
                                       b->openKeyboard();
                                       b->pressDone();
                                   },
                                   {"a:began", "a:ended", "a:return"}},
                      KeyboardCase{"CloseFromCodeEndsWithoutReturn",
                                   [](EditBox* b, TracingDelegate&) {
                                       b->openKeyboard();
                                       b->closeKeyboard();
                                   },
                                   {"a:began", "a:ended"}},
                      KeyboardCase{"ClosedKeyboardTakesNoTypingOrDone",
                                   [](EditBox* b, TracingDelegate&) {
                                       b->typeText("x");
                                       b->pressDone();
                                       b->closeKeyboard();
                                   },
                                   {}}),
    testkit::CaseName());

TEST_F(EditBoxTest, OpeningAnotherBoxEndsEditingInTheFirst) {
    TracingDelegate other(trace, "b");
    EditBox* first = makeBox(&delegate);
    // At y 60 this box covers 40 to 80, clear of the first one at 140 to 180, so the tap can hit
    // just this one.
    EditBox* second = makeBox(&other, Vec2(284.f, 60.f));

    first->openKeyboard();
    testkit::tap(second);

    // The first box hears its end before the second hears its beginning, so at no moment are two
    // boxes being edited.
    EXPECT_EQ(trace, (Trace{"a:began", "a:ended", "b:began"}));
    EXPECT_EQ(EditBox::getKeyboardOwner(), second);
}

TEST_F(EditBoxTest, ABoxThatGoesLetsGoOfTheKeyboard) {
    EditBox* box = makeBox(&delegate);
    box->openKeyboard();

    box->removeFromParent();
    // The frame drains the pool, which may still hold the box after its parent let go. The box is
    // not touched again; the owner is simply expected to be null.
    step();

    EXPECT_EQ(EditBox::getKeyboardOwner(), nullptr);
}

}  // namespace
