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
};

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The "at S" or "frame N" that opens a command.
bool parseWhen(const std::vector<std::string>& words, ScriptCommand& command, std::string& problem) {
    if (words.size() < 2 || (words[0] != "at" && words[0] != "frame")) {
        problem = "a command starts with 'at SECONDS' or 'frame N'";
        return false;
    }
    command.atFrame = words[0] == "frame";
    const bool valid = command.atFrame ? parseCount(words[1], command.frame)
                                       : parseNumber(words[1], command.seconds) && command.seconds >= 0.0;
    if (!valid) problem = "bad " + std::string(command.atFrame ? "frame number" : "time") + " '" + words[1] + "'";
    return valid;
}

bool parseAction(const std::vector<std::string>& words, ScriptCommand& command, std::string& problem) {
    if (words.size() < 3) {
        problem = "no action after the time";
        return false;
    }
    for (const ActionShape& shape : kActions) {
        if (words[2] != shape.name) continue;
        if (words.size() != 3u + shape.coordinates) {
            problem = std::string(shape.name) + " takes " + std::to_string(shape.coordinates) + " numbers";
            return false;
        }
        double numbers[4] = {};
        for (int i = 0; i < shape.coordinates; ++i) {
            if (!parseNumber(words[3 + i], numbers[i])) {
                problem = "bad position '" + words[3 + i] + "'";
                return false;
            }
        }
        command.action = shape.action;
        command.from = engine::Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
        command.to = engine::Vec2(static_cast<float>(numbers[2]), static_cast<float>(numbers[3]));
        return true;
    }
    problem = "unknown action '" + words[2] + "'";
    return false;
}

bool isDue(const ScriptCommand& command, long framesRun, double seconds) {
    return command.atFrame ? command.frame <= framesRun : command.seconds <= seconds + kTimeTolerance;
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
    _pending.clear();
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = lineNumber;
        std::string problem;
        if (!parseWhen(words, command, problem) || !parseAction(words, command, problem)) {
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

std::vector<ScriptCommand> InputScript::takeDue(long framesRun, double seconds) {
    std::vector<ScriptCommand> due;
    std::vector<ScriptCommand> later;
    for (const ScriptCommand& command : _pending) {
        (isDue(command, framesRun, seconds) ? due : later).push_back(command);
    }
    _pending.swap(later);
    return due;
}

}  // namespace host
