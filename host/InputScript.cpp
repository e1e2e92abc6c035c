#include "host/InputScript.h"

#include <fstream>
#include <sstream>

#include "host/NumberText.h"

namespace host {
namespace {

constexpr double kTimeTolerance = 1e-6;

struct ActionShape {
    const char* name;
    ScriptCommand::Action action;
    int coordinates;  // numbers after the name
};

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
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string::npos) {
                problem = "a quoted text has no closing quote";
                return false;
            }
            words.push_back({line.substr(at + 1, close - at - 1), true});
            at = close + 1;
            continue;
        }
        const std::size_t end = line.find_first_of(" \t\r#\"", at);
        words.push_back({line.substr(at, end == std::string::npos ? std::string::npos : end - at), false});
        at = end == std::string::npos ? line.size() : end;
    }
    return true;
}

bool parseLogged(const std::vector<Word>& words, ScriptCommand& command, std::size_t& next, std::string& problem) {
    if (!words[1].quoted || words[1].text.empty()) {
        problem = "'when' takes a quoted, non-empty text";
        return false;
    }
    command.when = ScriptCommand::When::Logged;
    command.logText = words[1].text;
    next = 2;
    if (words.size() > 2 && !words[2].text.empty() && words[2].text[0] == '+' && !words[2].quoted) {
        if (!parseNumber(words[2].text.substr(1), command.seconds) || command.seconds < 0.0) {
            problem = "bad delay '" + words[2].text + "'";
            return false;
        }
        next = 3;
    }
    return true;
}

// The "at S", "frame N" or "when TEXT [+S]" that opens a command; `next` is the index of the action.
bool parseWhen(const std::vector<Word>& words, ScriptCommand& command, std::size_t& next, std::string& problem) {
    const std::string& first = words[0].text;
    if (words.size() < 2 || words[0].quoted || (first != "at" && first != "frame" && first != "when")) {
        problem = "a command starts with 'at SECONDS', 'frame N' or 'when \"TEXT\"'";
        return false;
    }
    if (first == "when") return parseLogged(words, command, next, problem);
    next = 2;
    const bool atFrame = first == "frame";
    command.when = atFrame ? ScriptCommand::When::Frame : ScriptCommand::When::Seconds;
    const bool valid = atFrame ? parseCount(words[1].text, command.frame)
                               : parseNumber(words[1].text, command.seconds) && command.seconds >= 0.0;
    if (!valid) problem = "bad " + std::string(atFrame ? "frame number" : "time") + " '" + words[1].text + "'";
    return valid;
}

bool parseAction(const std::vector<Word>& words, std::size_t at, ScriptCommand& command, std::string& problem) {
    if (words.size() <= at) {
        problem = "no action after the time";
        return false;
    }
    if (words[at].text == "tap" && words.size() > at + 1 && words[at + 1].text == "on" && !words[at + 1].quoted) {
        const bool inside = words.size() == at + 5 && words[at + 3].text == "in" && !words[at + 3].quoted;
        const auto isName = [&words](std::size_t i) { return !words[i].quoted && !words[i].text.empty(); };
        if ((words.size() != at + 3 && !inside) || !isName(at + 2) || (inside && !isName(at + 4))) {
            problem = "tap on takes a class name, or a class name, 'in' and the class of a node above it";
            return false;
        }
        command.action = ScriptCommand::Action::Tap;
        command.nodeClass = words[at + 2].text;
        if (inside) command.insideClass = words[at + 4].text;
        return true;
    }
    for (const ActionShape& shape : kActions) {
        if (words[at].text != shape.name) continue;
        if (words.size() != at + 1 + shape.coordinates) {
            problem = std::string(shape.name) + " takes " + std::to_string(shape.coordinates) + " numbers";
            return false;
        }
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
    return blank || (parseWhen(words, command, action, problem) && parseAction(words, action, command, problem));
}

bool anyHolds(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

bool isDue(ScriptCommand& command, long framesRun, double seconds, const std::vector<std::string>& newLines) {
    switch (command.when) {
        case ScriptCommand::When::Frame: return command.frame <= framesRun;
        case ScriptCommand::When::Seconds: return command.seconds <= seconds + kTimeTolerance;
        case ScriptCommand::When::Logged:
            if (command.seenAt < 0.0 && anyHolds(newLines, command.logText)) command.seenAt = seconds;
            return command.seenAt >= 0.0 && command.seenAt + command.seconds <= seconds + kTimeTolerance;
    }
    return false;
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
    _pending.clear();
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        ScriptCommand command;
        command.line = lineNumber;
        std::string problem;
        bool blank = false;
        const bool parsed = parseCommand(line, command, blank, problem);
        if (parsed && blank) continue;
        if (!parsed) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            _pending.clear();
            return false;
        }
        _pending.push_back(command);
    }
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the script '" + path + "'";
        _pending.clear();
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (parse(text.str(), error)) return true;
    error = path + ", " + error;
    return false;
}

std::vector<ScriptCommand> InputScript::takeDue(long framesRun, double seconds,
                                                const std::vector<std::string>& newLines) {
    // Called before every frame: the commands still waiting stay where they are.
    std::vector<ScriptCommand> due;
    auto kept = _pending.begin();
    for (auto command = _pending.begin(); command != _pending.end(); ++command) {
        if (isDue(*command, framesRun, seconds, newLines)) {
            due.push_back(std::move(*command));
        } else {
            if (kept != command) *kept = std::move(*command);
            ++kept;
        }
    }
    _pending.erase(kept, _pending.end());
    return due;
}

}  // namespace host
