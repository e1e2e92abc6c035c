// The input script's lines and when its commands come due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/InputScript.h"

namespace host_test {
namespace {

using Action = host::ScriptCommand::Action;
using When = host::ScriptCommand::When;

// The log lines are written just before the gap at `seconds`.
std::vector<host::ScriptCommand> takeDue(host::InputScript& script, long frames, double seconds,
                                         const std::vector<std::string>& newLines = {}) {
    // The lines go in before the commands are taken, so a "when" without a delay comes due in the
    // same call that logs its text, as "town" does at 2.6 s further down.
    for (const std::string& line : newLines) script.noteLogLine(line, seconds);
    std::vector<const host::ScriptCommand*> due;
    script.takeDue(frames, seconds, due);
    std::vector<host::ScriptCommand> commands;
    // Copied out as values, so the result of onlyCommand does not hang on its local script.
    // noteWent is later handed such a copy too, so the script cannot tell a command by its
    // address.
    for (const host::ScriptCommand* command : due) commands.push_back(*command);
    return commands;
}

// Parses one line and takes its command at frame 1000000 and 1e9 seconds, late enough for each
// "at" and "frame" line used here. A "when" line would not come out, as no log line is given.
host::ScriptCommand onlyCommand(const std::string& line) {
    host::InputScript script;
    std::string error;
    EXPECT_TRUE(script.parse(line, error)) << error;
    const std::vector<host::ScriptCommand> all = takeDue(script, 1000000, 1e9);
    EXPECT_EQ(all.size(), 1u);
    // A default command instead of an index into an empty vector: after a refused line the
    // caller's comparisons still run and report.
    return all.empty() ? host::ScriptCommand() : all[0];
}

// The time field that a line does not use must stay zero: "frame 90" leaves seconds at 0.0, and
// "at 1.5" leaves the frame at 0. Positions work the same way, so a tap has only `from` and an
// action without numbers has neither.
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
    // The drag row also covers blanks before the first word, a fractional position and a comment
    // after the last number, none of which may change what is read.
    const Case cases[] = {
        {"at 1.5 tap 284 160", When::Seconds, 1.5, 0, Action::Tap, {284.f, 160.f}, {}},
        {"  frame 90 drag 100 100 300.5 100 # swipe", When::Frame, 0.0, 90, Action::Drag, {100.f, 100.f}, {300.5f, 100.f}},
        {"at 3 back", When::Seconds, 3.0, 0, Action::Back, {}, {}},
        {"at 4 background", When::Seconds, 4.0, 0, Action::Background, {}, {}},
        {"frame 0 foreground", When::Frame, 0.0, 0, Action::Foreground, {}, {}},
        {"at 9 end", When::Seconds, 9.0, 0, Action::End, {}, {}},
        {"at 2 type \"a b\"", When::Seconds, 2.0, 0, Action::Type, {}, {}},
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

// Each selector read back as the log names the target.
TEST(InputScript, ReadsATapOnANodeByItsClassIdOrName) {
    struct Case {
        const char* line;
        const char* target;  // empty: a tap at a position
        bool inside;
    };
    // A '#' starts a comment only outside quotes: "# moving" is dropped from the target, while the
    // one in "icon # 1" stays part of the name. Whatever follows "in" belongs to the target as
    // logged.
    const Case cases[] = {
        {"at 2 tap on ObjectBalloon", "ObjectBalloon", false},
        {"frame 5 tap on engine::Sprite  # moving", "engine::Sprite", false},
        {"at 2 tap on ObjectBalloon in Toy", "ObjectBalloon in Toy", true},
        {"at 2 tap on ObjectBalloon in Toy id 300001", "ObjectBalloon in Toy id 300001", true},
        {"at 2 tap on TownHall id 200004", "TownHall id 200004", false},
        {"at 2 tap on engine::Sprite named \"icon # 1\" in Picture", "engine::Sprite named \"icon # 1\" in Picture", true},
        {"at 1 tap 3 4", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const host::ScriptCommand command = onlyCommand(c.line);
        EXPECT_EQ(command.action, Action::Tap);
        EXPECT_EQ(command.target, c.target);
        // A tap at a position has an empty target and must have no node; the other rows must have
        // one.
        EXPECT_EQ(command.node.has_value(), *c.target != '\0');
        EXPECT_EQ(command.inside.has_value(), c.inside);
    }
    // An id belongs to the class name just before it. In "ObjectBalloon in Toy id 300001" it
    // narrows Toy, the node above, and the balloon itself is left without an id.
    const host::ScriptCommand byId = onlyCommand("at 2 tap on ObjectBalloon in Toy id 300001");
    ASSERT_TRUE(byId.inside);
    EXPECT_EQ(byId.inside->className, "Toy");
    EXPECT_EQ(byId.inside->id, 300001);
    EXPECT_FALSE(byId.node->id);
    // Here the id stands before "in", so it is the Showcase's. The "clear of" part is kept in its
    // own list and left out of the target, which ends at "in TownMap".
    const host::ScriptCommand clear = onlyCommand("at 2 tap on Showcase id 200001 in TownMap clear of Toy");
    EXPECT_EQ(clear.target, "Showcase id 200001 in TownMap") << "as the log names it";
    ASSERT_EQ(clear.clearOf.size(), 1u);
    EXPECT_EQ(clear.clearOf[0].className, "Toy");
    EXPECT_EQ(clear.inside->className, "TownMap");
    EXPECT_TRUE(byId.clearOf.empty());
    // A node is picked by id or by name: giving the name leaves the id unset, not zero.
    const host::ScriptCommand byName = onlyCommand("at 2 tap on engine::Sprite named \"icon\"");
    EXPECT_EQ(byName.node->name, "icon");
    EXPECT_FALSE(byName.node->id);
    // A tap or a drag at a pixel may wait for what covers where it starts, too.
    const host::ScriptCommand pixel = onlyCommand("at 2 drag 1 2 3 4 clear of Toy id 7 and ToySocialGift");
    EXPECT_EQ(pixel.action, Action::Drag);
    EXPECT_FALSE(pixel.node);
    // Both entries must be there before they are indexed. "and" starts a new selector, so id 7 is
    // the first Toy's alone.
    ASSERT_EQ(pixel.clearOf.size(), 2u);
    EXPECT_EQ(pixel.clearOf[0].className, "Toy");
    EXPECT_EQ(pixel.clearOf[0].id, 7);
    EXPECT_EQ(pixel.clearOf[1].className, "ToySocialGift");
    EXPECT_EQ(pixel.to, engine::Vec2(3.f, 4.f));
}

// The quotes are taken off and the text between them is kept byte for byte, including blanks, a
// '#' and characters outside ASCII. The '#' after the closing quote still starts a comment.
TEST(InputScript, ReadsTheTextToTypeWholeWithItsBlanksAndHashes) {
    EXPECT_EQ(onlyCommand("at 2 type \"ab\"").text, "ab");
    EXPECT_EQ(onlyCommand("at 2 type \"a b # c\"  # typed").text, "a b # c");
    EXPECT_EQ(onlyCommand("at 2 type \"ê°ë\"").text, "ê°ë");
}

// A script is taken whole or not at all. In "at 1 back" followed by "then +x tap 1 2" the first
// line is good, yet the script must be empty after the second is refused.
TEST(InputScript, RefusesABadLineNamingItAndKeepsNothing) {
    // One message serves each mistake in a "tap on" selector, from a missing class name to a
    // second id, so a change to the selector's grammar has to change this text as well.
    constexpr const char* kTapOnShape =
        "line 1: tap on takes a class name, optionally 'id N' or 'named \"NAME\"', and then optionally 'in' and the "
        "same of a node above it, and then optionally 'clear of' and the same of nodes that must not cover it (more "
        "joined by 'and')";
    // The counterpart for a tap at a position, where only the "clear of" part can have the wrong
    // shape; a wrong number of coordinates has its own message.
    constexpr const char* kPixelClearShape =
        "line 1: tap clear of takes a class name, optionally 'id N' or 'named \"NAME\"' (more joined by 'and')";
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1 2", "line 1: a command starts with 'at SECONDS', 'frame N', 'when \"TEXT\"' or 'then'"},
        {"then +1 tap 1 2", "line 1: 'then' follows a command"},
        {"at 1 back\nthen +x tap 1 2", "line 2: bad delay '+x'"},
        {"at 1 back\nthen +1", "line 2: no action after the time"},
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
        {"at 1 tap 1 2 clear of", kPixelClearShape},
        {"at 1 tap 1 2 clear of Toy Toy", kPixelClearShape},
        {"at 1 tap 1 2 clear of Toy and", kPixelClearShape},
        {"at 1 tap on Showcase clear of Toy and", kTapOnShape},
        {"at 1 tap 1 clear of Toy", "line 1: tap takes 2 numbers"},
        {"at 1 back clear of Toy", "line 1: back takes 0 numbers"},
        {"at 1 tap on", kTapOnShape},
        {"at 1 tap on Toy Balloon", kTapOnShape},
        {"at 1 tap on \"Toy\"", kTapOnShape},
        {"at 1 tap on Showcase clear of", kTapOnShape},
        {"at 1 tap on Showcase clear Toy", kTapOnShape},
        {"at 1 tap on Showcase clear of Toy in StageTown", kTapOnShape},
        {"at 1 tap on Balloon in", kTapOnShape},
        {"at 1 tap on Balloon in \"Toy\"", kTapOnShape},
        {"at 1 tap on Balloon on Toy", kTapOnShape},
        {"at 1 tap on Toy id", kTapOnShape},
        {"at 1 tap on Toy id -3", kTapOnShape},
        {"at 1 tap on Toy id 3x", kTapOnShape},
        {"at 1 tap on Toy named icon", kTapOnShape},
        {"at 1 tap on Toy named \"\"", kTapOnShape},
        {"at 1 tap on Balloon in Toy id 3 id 4", kTapOnShape},
        {"at 1 type", "line 1: type takes one quoted, non-empty text"},
        {"at 1 type ab", "line 1: type takes one quoted, non-empty text"},
        {"at 1 type \"\"", "line 1: type takes one quoted, non-empty text"},
        {"at 1 type \"a\" \"b\"", "line 1: type takes one quoted, non-empty text"},
        {"at 1 \"type\" \"a\"", "line 1: unknown action 'type'"},
    };
    for (const Case& c : cases) {
        // A new script for each row, so that the check for emptiness speaks of this text alone.
        host::InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(script.isEmpty());
    }
}

// Being due decides whether a command is handed out, and its place in the script decides the
// order. At 0.5 s both timed commands are due, and "back" comes first because its line does,
// although "foreground" was due at 0.2 s.
TEST(InputScript, HandsOutCommandsOnceWhenDueInScriptOrder) {
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# comments and blank lines are skipped\n\n"
                             "at 0.5 back\nframe 10 background\nat 0.2 foreground\n",
                             error));
    EXPECT_TRUE(takeDue(script, 0, 0.0).empty());
    const auto first = takeDue(script, 9, 0.5 - 1e-9);  // within the tolerance of 0.5 s
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].action, Action::Back);
    EXPECT_EQ(first[1].action, Action::Foreground);
    // Both times have passed at 0.6 s, but a command that was handed out does not come again.
    EXPECT_TRUE(takeDue(script, 9, 0.6).empty());
    // Only the frame has moved on, from 9 to 10, which is enough for the command that waits for
    // frame 10.
    ASSERT_EQ(takeDue(script, 10, 0.6).size(), 1u);
    EXPECT_TRUE(script.isEmpty());
}

// A "when" has two stages: its text must show in a log line, and its delay then runs from that
// moment. Seen at 2.0 s with +0.5, the tap is held back at 2.4 s and handed out at 2.5 s.
TEST(InputScript, LoggedCommandsComeDueTheirDelayAfterTheTextIsFirstSeen) {
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("when \"title # shown\" +0.5 tap 10 20  # the text keeps its '#'\n"
                             "when \"town\" end\n",
                             error))
        << error;
    EXPECT_TRUE(takeDue(script, 0, 0.0).empty());  // no lines: nothing is seen
    // The line holds "title" but not the whole of "title # shown", so the delay does not start.
    EXPECT_TRUE(takeDue(script, 1, 1.0, {"the title is coming"}).empty());
    EXPECT_TRUE(takeDue(script, 2, 2.0, {"a line", "the title # shown now"}).empty());  // seen at 2.0; due at 2.5
    EXPECT_TRUE(takeDue(script, 3, 2.4).empty());
    const auto tap = takeDue(script, 3, 2.5);  // once seen, it stays seen
    ASSERT_EQ(tap.size(), 1u);
    EXPECT_EQ(tap[0].action, Action::Tap);
    // Without a delay the command is due at the very time its text is seen.
    const auto end = takeDue(script, 4, 2.6, {"town"});
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].action, Action::End);
    EXPECT_TRUE(script.isEmpty());
}

// A "then" comes due its delay after the line before it went, whenever that was; one after it, after it.
TEST(InputScript, ThenCommandsComeDueTheirDelayAfterTheCommandBeforeWent) {
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("at 1 tap on Showcase clear of Toy\nthen +0.5 tap 10 20\nthen back\nat 2 foreground\n",
                             error))
        << error;
    const auto showcase = takeDue(script, 60, 1.0);
    ASSERT_EQ(showcase.size(), 1u);
    // A waiting "then" does not hold up the timed line below it, which comes due at its own 2 s.
    const auto timed = takeDue(script, 120, 2.0);
    ASSERT_EQ(timed.size(), 1u) << "the tap on the showcase has not gone";
    EXPECT_EQ(timed[0].action, Action::Foreground);
    EXPECT_TRUE(takeDue(script, 180, 3.0).empty());
    script.noteWent(showcase[0], 3.0);  // once the toy walked off it
    EXPECT_TRUE(takeDue(script, 200, 3.4).empty());
    const auto tap = takeDue(script, 210, 3.5);
    ASSERT_EQ(tap.size(), 1u);
    EXPECT_EQ(tap[0].from, engine::Vec2(10.f, 20.f));
    // The second tap was handed out at 3.5 s but has not been reported as gone, so "back", which
    // has no delay, still waits.
    EXPECT_TRUE(takeDue(script, 220, 3.6).empty());
    script.noteWent(tap[0], 3.6);
    const auto back = takeDue(script, 220, 3.6);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].action, Action::Back);
    EXPECT_TRUE(script.isEmpty());
}

// Texts that share their start, one within another, one of a single byte, one waited for by two commands:
// each comes due as its own text shows anywhere in a line, in script order with the timed ones due then.
TEST(InputScript, EachAwaitedTextIsFoundWhereverALineHoldsIt) {
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("when \"StageTown::onGetUserHome\" +1 tap 1 0\n"
                             "when \"StageTown\" tap 2 0\n"
                             "at 3 tap 3 0\n"
                             "when \"StageTown::onGetUserHome\" tap 4 0\n"
                             "when \"x\" tap 5 0\n"
                             "when \"Home\" tap 6 0\n"
                             "when \"StageTown::onGetUserHomes\" tap 7 0\n",
                             error))
        << error;
    const auto order = [](const std::vector<host::ScriptCommand>& due) {
        std::vector<float> taps;
        for (const host::ScriptCommand& command : due) taps.push_back(command.from.x);
        return taps;
    };
    // Near misses: a text cut short by one letter, or broken by a blank, wakes nothing.
    EXPECT_TRUE(takeDue(script, 1, 1.0, {"StageTow", "Stage Town", "Hom"}).empty());
    EXPECT_EQ(order(takeDue(script, 2, 2.0, {"the StageTown::onGetUserHome answer"})),
              (std::vector<float>{2.f, 4.f, 6.f}));
    EXPECT_EQ(order(takeDue(script, 3, 3.0, {"StageTown::onGetUserHome again"})), (std::vector<float>{1.f, 3.f}))
        << "seen once, at 2 s";
    // Both lines hold "x", yet its command comes out once.
    EXPECT_EQ(order(takeDue(script, 4, 4.0, {"wax", "x"})), (std::vector<float>{5.f}));
    EXPECT_FALSE(script.isEmpty());
    // The longest text is found after two other characters, and the shorter ones inside it, seen
    // earlier, bring nothing back.
    EXPECT_EQ(order(takeDue(script, 5, 5.0, {"..StageTown::onGetUserHomes"})), (std::vector<float>{7.f}));
    EXPECT_TRUE(script.isEmpty());
}

// A file that cannot be read is reported by its path, without the "line N:" that parse puts before
// its errors.
TEST(InputScript, LoadNamesAMissingFile) {
    host::InputScript script;
    std::string error;
    EXPECT_FALSE(script.load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "cannot read the script '/nonexistent/script.txt'");
}

}  // namespace
}  // namespace host_test
