/*
 * Parses a script of one command a line and hands out the commands whose moment has come. A line
 * is split into words, then its opening condition is read, then its action; afterwards the
 * commands are filed by condition. Those bound to a frame or a time wait in sorted lists with a
 * cursor, while those bound to a log line or to the command before them are armed with a due time
 * once that event is reported. takeDue gathers from all of these. The lists hold indexes into
 * _commands, which must therefore not change once it is indexed.
 */
#include "host/InputScript.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>

#include "host/NumberText.h"

namespace host {
namespace {

// The frame clock is a sum of rounded frame times and may land a hair below a round number;
// without this slack a command could slip by a frame.
constexpr double kTimeTolerance = 1e-6;

struct ActionShape {
    const char* name;
    ScriptCommand::Action action;
    int coordinates;  // numbers after the name
};

// Actions followed by plain numbers. `type` and `tap on` take words instead and are recognised
// before this table is searched.
constexpr ActionShape kActions[] = {
    {"tap", ScriptCommand::Action::Tap, 2},
    {"drag", ScriptCommand::Action::Drag, 4},
    {"back", ScriptCommand::Action::Back, 0},
    {"background", ScriptCommand::Action::Background, 0},
    {"foreground", ScriptCommand::Action::Foreground, 0},
    {"end", ScriptCommand::Action::End, 0},
};

struct Word {
    std::string text;
    // Lets the parsers tell a quoted "in" or "and" from the keyword of the same spelling.
    bool quoted = false;
};

// Words split at blanks; a double-quoted text is one word; '#' outside quotes ends the line.
bool wordsOf(const std::string& line, std::vector<Word>& words, std::string& problem) {
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
            continue;
        }
        if (c == '"') {
            // There are no escapes: the next quote closes the text, so a text cannot contain one.
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string::npos) {
                problem = "a quoted text has no closing quote";
                return false;
            }
            words.push_back({line.substr(at + 1, close - at - 1), true});
            at = close + 1;
            continue;
        }
        // A quote or '#' ends a bare word without a blank: when"ok" gives the word when and the
        // quoted word ok. The character at `at` is none of these, so the word is never empty and
        // the loop moves on.
        const std::size_t end = line.find_first_of(" \t\r#\"", at);
        words.push_back({line.substr(at, end == std::string::npos ? std::string::npos : end - at), false});
        at = end == std::string::npos ? line.size() : end;
    }
    return true;
}

// An optional "+S" at `next`, the delay of a "when" or "then"; `next` moves past it.
bool parseDelay(const std::vector<Word>& words, ScriptCommand& command, std::size_t& next, std::string& problem) {
    // A missing delay is no error: `seconds` stays as it was and the word is left for the action.
    // For these commands `seconds` is added to the time of the event they wait for; it is not a
    // time on the frame clock.
    if (next >= words.size() || words[next].quoted || words[next].text.empty() || words[next].text[0] != '+') {
        return true;
    }
    if (!parseNumber(words[next].text.substr(1), command.seconds) || command.seconds < 0.0) {
        problem = "bad delay '" + words[next].text + "'";
        return false;
    }
    ++next;
    return true;
}

bool parseLogged(const std::vector<Word>& words, ScriptCommand& command, std::size_t& next, std::string& problem) {
    // The second word exists: parseWhen has checked for two before it calls this.
    if (!words[1].quoted || words[1].text.empty()) {
        problem = "'when' takes a quoted, non-empty text";
        return false;
    }
    command.when = ScriptCommand::When::Logged;
    command.logText = words[1].text;
    next = 2;
    return parseDelay(words, command, next, problem);
}

// The "at S", "frame N", "when TEXT [+S]" or "then [+S]" that opens a command; `next` is the index of the
// action.
bool parseWhen(const std::vector<Word>& words, ScriptCommand& command, std::size_t& next, std::string& problem) {
    const std::string& first = words[0].text;
    // There is at least one word, as parseCommand stops at a blank line first. Requiring two also
    // refuses a lone `then`, which has no action.
    if (words.size() < 2 || words[0].quoted ||
        (first != "at" && first != "frame" && first != "when" && first != "then")) {
        problem = "a command starts with 'at SECONDS', 'frame N', 'when \"TEXT\"' or 'then'";
        return false;
    }
    if (first == "when") return parseLogged(words, command, next, problem);
    if (first == "then") {
        command.when = ScriptCommand::When::AfterPrevious;
        next = 1;
        return parseDelay(words, command, next, problem);
    }
    next = 2;
    const bool atFrame = first == "frame";
    command.when = atFrame ? ScriptCommand::When::Frame : ScriptCommand::When::Seconds;
    const bool valid = atFrame ? parseCount(words[1].text, command.frame)
                               : parseNumber(words[1].text, command.seconds) && command.seconds >= 0.0;
    if (!valid) problem = "bad " + std::string(atFrame ? "frame number" : "time") + " '" + words[1].text + "'";
    return valid;
}

// A class name, optionally followed by `id N` or `named "NAME"`; `at` moves past it.
bool parseSelector(const std::vector<Word>& words, std::size_t& at, NodeSelector& selector) {
    if (at >= words.size() || words[at].quoted || words[at].text.empty()) return false;
    selector.className = words[at++].text;
    // A qualifier needs two words, the first unquoted. Otherwise the selector is the class name
    // alone and the rest is left to the caller.
    if (at + 1 >= words.size() || words[at].quoted) return true;
    const std::string& key = words[at].text;
    if (key == "id" && !words[at + 1].quoted) {
        long id = 0;
        if (!parseCount(words[at + 1].text, id)) return false;
        selector.id = id;
    } else if (key == "named" && words[at + 1].quoted && !words[at + 1].text.empty()) {
        selector.name = words[at + 1].text;
    } else {
        // Another word, such as `in` or `clear`, is not judged here: the caller takes it as a
        // keyword or refuses it as left over. In `Button id 3 in Panel` the first call stops at
        // `in`.
        return true;
    }
    at += 2;
    return true;
}

// Whether the words at `at` are the keyword's (each unquoted); `at` moves past them when they are.
bool takeKeyword(const std::vector<Word>& words, std::size_t& at, std::initializer_list<const char*> keyword) {
    // The match runs on a copy, so half a keyword, `clear` without `of`, consumes nothing.
    std::size_t word = at;
    for (const char* part : keyword) {
        if (word >= words.size() || words[word].quoted || words[word].text != part) return false;
        ++word;
    }
    at = word;
    return true;
}

// "SELECTOR [and SELECTOR ...]", the nodes a gesture must be clear of; `at` moves past them.
bool parseCovers(const std::vector<Word>& words, std::size_t& at, std::vector<NodeSelector>& covers) {
    // `A and B id 2` gives two selectors. A dangling `and` fails, because the next round finds no
    // class name.
    do {
        NodeSelector cover;
        if (!parseSelector(words, at, cover)) return false;
        covers.push_back(std::move(cover));
    } while (takeKeyword(words, at, {"and"}));
    return true;
}

// "tap on SELECTOR [in SELECTOR] [clear of SELECTOR [and SELECTOR ...]]", from the word after "on".
bool parseNodeTap(const std::vector<Word>& words, std::size_t at, ScriptCommand& command, std::string& problem) {
    NodeSelector node;
    NodeSelector inside;
    std::vector<NodeSelector> clearOf;
    // Each part is tried only while the ones before it were valid, and no word may be left at the
    // end. The command is filled only after that check.
    bool valid = parseSelector(words, at, node);
    const bool hasInside = valid && takeKeyword(words, at, {"in"});
    if (hasInside) valid = parseSelector(words, at, inside);
    const bool hasClearOf = valid && takeKeyword(words, at, {"clear", "of"});
    if (hasClearOf) valid = parseCovers(words, at, clearOf);
    if (!valid || at != words.size()) {
        problem = "tap on takes a class name, optionally 'id N' or 'named \"NAME\"', and then optionally 'in' and the "
                  "same of a node above it, and then optionally 'clear of' and the same of nodes that must not cover "
                  "it (more joined by 'and')";
        return false;
    }
    command.action = ScriptCommand::Action::Tap;
    // The description is taken before `node` is moved from on the next line; the same order holds
    // for `inside` below.
    command.target = node.text();
    command.node = std::move(node);
    if (hasInside) {
        command.target += " in " + inside.text();
        command.inside = std::move(inside);
    }
    command.clearOf = std::move(clearOf);
    return true;
}

// "type "TEXT"", from the word after "type".
bool parseType(const std::vector<Word>& words, std::size_t at, ScriptCommand& command, std::string& problem) {
    if (at + 1 != words.size() || !words[at].quoted || words[at].text.empty()) {
        problem = "type takes one quoted, non-empty text";
        return false;
    }
    command.action = ScriptCommand::Action::Type;
    command.text = words[at].text;
    return true;
}

bool parseAction(const std::vector<Word>& words, std::size_t at, ScriptCommand& command, std::string& problem) {
    // `at 2` with nothing behind it ends up here: parseWhen has left the index just past the last
    // word.
    if (words.size() <= at) {
        problem = "no action after the time";
        return false;
    }
    if (words[at].text == "type" && !words[at].quoted) return parseType(words, at + 1, command, problem);
    // Must come before the table, where `tap on Button` would be read as a tap at two numbers,
    // "on" and "Button".
    if (words[at].text == "tap" && words.size() > at + 1 && words[at + 1].text == "on" && !words[at + 1].quoted) {
        return parseNodeTap(words, at + 2, command, problem);
    }
    for (const ActionShape& shape : kActions) {
        if (words[at].text != shape.name) continue;
        // A tap or a drag may wait until nothing of a class covers where it starts.
        std::size_t end = at + 1 + shape.coordinates;
        const bool gesture = shape.action == ScriptCommand::Action::Tap || shape.action == ScriptCommand::Action::Drag;
        // `end` is where the words stop if only numbers follow. In `tap 10 clear of Panel` a
        // number is missing, so that place holds `of`, no keyword is found and the message asks
        // for 2 numbers.
        if (gesture && takeKeyword(words, end, {"clear", "of"})) {
            if (!parseCovers(words, end, command.clearOf) || end != words.size()) {
                problem = std::string(shape.name) +
                          " clear of takes a class name, optionally 'id N' or 'named \"NAME\"' (more joined by 'and')";
                return false;
            }
        } else if (words.size() != end) {
            problem = std::string(shape.name) + " takes " + std::to_string(shape.coordinates) + " numbers";
            return false;
        }
        // Four is the largest count in kActions. Numbers an action does not have stay 0, so a
        // tap's `to` is (0, 0). The checks above have made sure that the words read below exist.
        double numbers[4] = {};
        for (int i = 0; i < shape.coordinates; ++i) {
            if (!parseNumber(words[at + 1 + i].text, numbers[i])) {
                problem = "bad position '" + words[at + 1 + i].text + "'";
                return false;
            }
        }
        command.action = shape.action;
        command.from = engine::Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
        command.to = engine::Vec2(static_cast<float>(numbers[2]), static_cast<float>(numbers[3]));
        return true;
    }
    problem = "unknown action '" + words[at].text + "'";
    return false;
}

bool parseCommand(const std::string& line, ScriptCommand& command, bool& blank, std::string& problem) {
    std::vector<Word> words;
    if (!wordsOf(line, words, problem)) return false;
    blank = words.empty();
    std::size_t action = 0;
    // A line of blanks or only a comment succeeds with `blank` set and the command unfilled, so
    // the caller has to skip it.
    return blank || (parseWhen(words, command, action, problem) && parseAction(words, action, command, problem));
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
    clear();
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines count too, so messages match the file. The stored numbers rise strictly,
        // which noteWent's binary search relies on.
        ++lineNumber;
        ScriptCommand command;
        command.line = lineNumber;
        std::string problem;
        bool blank = false;
        bool parsed = parseCommand(line, command, blank, problem);
        if (parsed && blank) continue;
        // What counts is the last stored command: blank or comment lines may stand between it and
        // its `then`.
        if (parsed && _commands.empty() && command.when == ScriptCommand::When::AfterPrevious) {
            parsed = false;
            problem = "'then' follows a command";
        }
        if (!parsed) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            // One bad line empties the whole script, so a failed parse never leaves the commands
            // before it to be played.
            clear();
            return false;
        }
        _commands.push_back(std::move(command));
    }
    index();
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the script '" + path + "'";
        clear();
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (parse(text.str(), error)) return true;
    error = path + ", " + error;
    return false;
}

void InputScript::clear() {
    _commands.clear();
    _byFrame.clear();
    _bySeconds.clear();
    _byFrameTaken = 0;
    _bySecondsTaken = 0;
    _texts.clear();
    _waitingForText.clear();
    _armed.clear();
    _left = 0;
}

void InputScript::index() {
    for (std::size_t number = 0; number < _commands.size(); ++number) {
        const ScriptCommand& command = _commands[number];
        switch (command.when) {
            case ScriptCommand::When::Frame: _byFrame.push_back(number); break;
            case ScriptCommand::When::Seconds: _bySeconds.push_back(number); break;
            case ScriptCommand::When::Logged: {
                // Equal texts share one number, so several commands can wait for the same text;
                // the outer list grows as new numbers appear.
                const std::size_t text = _texts.add(command.logText);
                if (text >= _waitingForText.size()) _waitingForText.resize(text + 1);
                _waitingForText[text].push_back(number);
                break;
            }
            case ScriptCommand::When::AfterPrevious: break;  // armed when the one before it goes
        }
    }
    // Stable: commands due together keep their script order.
    std::stable_sort(_byFrame.begin(), _byFrame.end(),
                     [this](std::size_t a, std::size_t b) { return _commands[a].frame < _commands[b].frame; });
    std::stable_sort(_bySeconds.begin(), _bySeconds.end(),
                     [this](std::size_t a, std::size_t b) { return _commands[a].seconds < _commands[b].seconds; });
    _armed.reserve(_commands.size());
    // Counts the commands not yet handed out, and only takeDue lowers it: a command whose text
    // never appears keeps it above zero.
    _left = _commands.size();
}

void InputScript::noteLogLine(std::string_view line, double seconds) {
    // A text is reported by the first line that holds it and not again. The command is then armed
    // wherever it stands in the script, even if earlier ones have not gone: with `+0.5` and a line
    // at 12.0 s it is due at 12.5 s.
    for (std::size_t text : _texts.look(line)) {
        for (std::size_t number : _waitingForText[text]) arm(number, seconds + _commands[number].seconds);
    }
}

void InputScript::noteWent(const ScriptCommand& command, double seconds) {
    // Found by its line, which is the command's own: the script's commands are in line order.
    const auto found = std::lower_bound(_commands.begin(), _commands.end(), command.line,
                                        [](const ScriptCommand& c, int line) { return c.line < line; });
    // A line number that belongs to no stored command arms nothing.
    if (found == _commands.end() || found->line != command.line) return;
    const std::size_t next = static_cast<std::size_t>(found - _commands.begin()) + 1;
    // Only the direct successor is armed. A chain of `then` commands advances one link each time a
    // command is reported as gone, so each delay counts from the moment the one before it went.
    if (next < _commands.size() && _commands[next].when == ScriptCommand::When::AfterPrevious) {
        arm(next, seconds + _commands[next].seconds);
    }
}

void InputScript::arm(std::size_t command, double dueAt) {
    const Armed armed{dueAt, command};
    // Latest due first, so that the next due is taken from the back.
    const auto place = std::upper_bound(_armed.begin(), _armed.end(), armed, [](const Armed& a, const Armed& b) {
        return a.dueAt > b.dueAt || (a.dueAt == b.dueAt && a.command > b.command);
    });
    // At equal times the higher command number stands first. Commands 1, 4 and 2 due at 5.0, 3.0
    // and 3.0 are kept in that order, so 2 is taken from the back before 4.
    _armed.insert(place, armed);
}

void InputScript::takeDue(long framesRun, double seconds, std::vector<const ScriptCommand*>& due) {
    // The list is replaced, not added to. Its pointers lead into _commands and hold until the
    // script is parsed again or cleared.
    due.clear();
    // `frame 10` is due once 10 frames have run, `frame 0` before the first. Comparing with <=
    // also picks up commands whose frame was passed between two calls, and the cursor keeps them
    // from being handed out twice.
    while (_byFrameTaken < _byFrame.size() && _commands[_byFrame[_byFrameTaken]].frame <= framesRun) {
        due.push_back(&_commands[_byFrame[_byFrameTaken++]]);
    }
    const double now = seconds + kTimeTolerance;
    while (_bySecondsTaken < _bySeconds.size() && _commands[_bySeconds[_bySecondsTaken]].seconds <= now) {
        due.push_back(&_commands[_bySeconds[_bySecondsTaken++]]);
    }
    // A `then` armed while the commands of this call are being played is found by a later call,
    // even without a delay.
    while (!_armed.empty() && _armed.back().dueAt <= now) {
        due.push_back(&_commands[_armed.back().command]);
        _armed.pop_back();
    }
    _left -= due.size();
    // Script order: the commands are one array.
    if (due.size() > 1) std::sort(due.begin(), due.end(), std::less<const ScriptCommand*>());
}

}  // namespace host
