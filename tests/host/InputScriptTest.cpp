// The input script's lines and when its commands come due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/InputScript.h"

namespace host_test {
namespace {

using Action = host::ScriptCommand::Action;
using When = host::ScriptCommand::When;

host::ScriptCommand onlyCommand(const std::string& line) {
    host::InputScript script;
    std::string error;
    EXPECT_TRUE(script.parse(line, error)) << error;
    const std::vector<host::ScriptCommand> all = script.takeDue(1000000, 1e9);
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? host::ScriptCommand() : all[0];
}

TEST(InputScript, ReadsEachCommandWithItsTimeOrFrame) {
    struct Case {
        const char* line;
        When when;
        double seconds;
        long frame;
        Action action;
        engine::Vec2 from;
        engine::Vec2 to;
    };
    const Case cases[] = {
        {"at 1.5 tap 284 160", When::Seconds, 1.5, 0, Action::Tap, {284.f, 160.f}, {}},
        {"  frame 90 drag 100 100 300.5 100 # swipe", When::Frame, 0.0, 90, Action::Drag, {100.f, 100.f}, {300.5f, 100.f}},
        {"at 3 back", When::Seconds, 3.0, 0, Action::Back, {}, {}},
        {"at 4 background", When::Seconds, 4.0, 0, Action::Background, {}, {}},
        {"frame 0 foreground", When::Frame, 0.0, 0, Action::Foreground, {}, {}},
        {"at 9 end", When::Seconds, 9.0, 0, Action::End, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const host::ScriptCommand command = onlyCommand(c.line);
        EXPECT_EQ(command.when, c.when);
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds);
        EXPECT_EQ(command.frame, c.frame);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.from, c.from);
        EXPECT_EQ(command.to, c.to);
    }
}

TEST(InputScript, ReadsATapOnANodeByItsClass) {
    struct Case {
        const char* line;
        const char* nodeClass;
        const char* insideClass;
    };
    const Case cases[] = {
        {"at 2 tap on ObjectBalloon", "ObjectBalloon", ""},
        {"frame 5 tap on engine::Sprite  # moving", "engine::Sprite", ""},
        {"at 2 tap on ObjectBalloon in Toy", "ObjectBalloon", "Toy"},
        {"at 1 tap 3 4", "", ""},  // a tap at a position names no class
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const host::ScriptCommand command = onlyCommand(c.line);
        EXPECT_EQ(command.action, Action::Tap);
        EXPECT_EQ(command.nodeClass, c.nodeClass);
        EXPECT_EQ(command.insideClass, c.insideClass);
    }
}

TEST(InputScript, RefusesABadLineNamingItAndKeepsNothing) {
    constexpr const char* kTapOnShape =
        "line 1: tap on takes a class name, or a class name, 'in' and the class of a node above it";
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1 2", "line 1: a command starts with 'at SECONDS', 'frame N' or 'when \"TEXT\"'"},
        {"when title tap 1 2", "line 1: 'when' takes a quoted, non-empty text"},
        {"when \"\" tap 1 2", "line 1: 'when' takes a quoted, non-empty text"},
        {"when \"title tap 1 2", "line 1: a quoted text has no closing quote"},
        {"when \"title\" +x tap 1 2", "line 1: bad delay '+x'"},
        {"when \"title\"", "line 1: no action after the time"},
        {"at 1 tap 1 2\n\nat -1 back", "line 3: bad time '-1'"},
        {"frame 2.5 back", "line 1: bad frame number '2.5'"},
        {"at 1", "line 1: no action after the time"},
        {"at 1 jump", "line 1: unknown action 'jump'"},
        {"at 1 tap 1", "line 1: tap takes 2 numbers"},
        {"at 1 back now", "line 1: back takes 0 numbers"},
        {"at 1 drag 1 2 x 4", "line 1: bad position 'x'"},
        {"at 1 tap on", kTapOnShape},
        {"at 1 tap on Toy Balloon", kTapOnShape},
        {"at 1 tap on \"Toy\"", kTapOnShape},
        {"at 1 tap on Balloon in", kTapOnShape},
        {"at 1 tap on Balloon in \"Toy\"", kTapOnShape},
        {"at 1 tap on Balloon on Toy", kTapOnShape},
    };
    for (const Case& c : cases) {
        host::InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(script.isEmpty());
    }
}

TEST(InputScript, HandsOutCommandsOnceWhenDueInScriptOrder) {
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# comments and blank lines are skipped\n\n"
                             "at 0.5 back\nframe 10 background\nat 0.2 foreground\n",
                             error));
    EXPECT_TRUE(script.takeDue(0, 0.0).empty());
    const auto first = script.takeDue(9, 0.5 - 1e-9);  // within the tolerance of 0.5 s
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].action, Action::Back);
    EXPECT_EQ(first[1].action, Action::Foreground);
    EXPECT_TRUE(script.takeDue(9, 0.6).empty());
    ASSERT_EQ(script.takeDue(10, 0.6).size(), 1u);
    EXPECT_TRUE(script.isEmpty());
}

TEST(InputScript, LoggedCommandsComeDueTheirDelayAfterTheTextIsFirstSeen) {
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("when \"title # shown\" +0.5 tap 10 20  # the text keeps its '#'\n"
                             "when \"town\" end\n",
                             error))
        << error;
    EXPECT_TRUE(script.takeDue(0, 0.0).empty());  // no lines: nothing is seen
    EXPECT_TRUE(script.takeDue(1, 1.0, {"the title is coming"}).empty());
    EXPECT_TRUE(script.takeDue(2, 2.0, {"a line", "the title # shown now"}).empty());  // seen at 2.0; due at 2.5
    EXPECT_TRUE(script.takeDue(3, 2.4).empty());
    const auto tap = script.takeDue(3, 2.5);  // once seen, it stays seen
    ASSERT_EQ(tap.size(), 1u);
    EXPECT_EQ(tap[0].action, Action::Tap);
    const auto end = script.takeDue(4, 2.6, {"town"});
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].action, Action::End);
    EXPECT_TRUE(script.isEmpty());
}

TEST(InputScript, LoadNamesAMissingFile) {
    host::InputScript script;
    std::string error;
    EXPECT_FALSE(script.load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "cannot read the script '/nonexistent/script.txt'");
}

}  // namespace
}  // namespace host_test
