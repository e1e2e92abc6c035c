#pragma once
// The host's command line: where content and saved files live, which server the game talks to, how long
// and how fast the frames run, the input script and the final screenshot.
#include <string>
#include <vector>

#include "host/FrameLoop.h"

namespace host {

struct HostOptions {
    std::string contentRoot = PELLMOOR_CONTENT_ROOT_DEFAULT;
    std::string writablePath;  // empty: a fresh temporary folder, removed at the end
    std::string serverUrl;     // empty: the embedded devserver on a free loopback port
    bool fast = false;         // frames of one interval each, up to fastRatio times faster than real time
    double fastRatio = kDefaultFastRatio;
    long seed = -1;            // of the game's random source; negative: from the clock
    long frames = -1;          // negative: no frame limit
    double seconds = -1.0;     // negative: no time limit
    std::string scriptFile;
    std::string screenshotFile;
    std::string versionCode = "1";
};

enum class ParseOutcome { Run, ShowHelp, BadArguments };

struct ParsedCommandLine {
    ParseOutcome outcome = ParseOutcome::Run;
    HostOptions options;
    std::string error;  // what was wrong, when the arguments are bad
};

// The arguments after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string usageText();

}  // namespace host
