/*
 * Turns the arguments after the program's name into a HostOptions. The arguments are walked once;
 * each name is looked up in a table of flags, and the entry's setter checks the value and writes
 * the field. The first argument that fails ends the walk with a message, and --help ends it at
 * once. A flag given twice keeps its last value, since the setters overwrite.
 */
#include "host/HostOptions.h"

#include <cstdint>
#include <functional>

#include "host/NumberText.h"

namespace host {
namespace {

// A flag's value is applied through its setter, which answers false for a value it cannot take.
struct Flag {
    const char* name;
    const char* valueName;  // null for a flag without a value
    std::function<bool(HostOptions&, const std::string&)> apply;
};

// `number` is written only on success, so a refused value leaves the option as it was.
bool parseAtLeast(const std::string& text, double least, double& number) {
    double value = 0.0;
    if (!parseNumber(text, value) || value < least) return false;
    number = value;
    return true;
}

// The game's random source takes 32 bits.
bool parseSeed(const std::string& text, long& seed) {
    long value = 0;
    // Host narrows the seed to 32 bits: without this bound 4294967296 would run as seed 0 while
    // the user believes in another number.
    if (!parseCount(text, value) || value > static_cast<long>(UINT32_MAX)) return false;
    seed = value;
    return true;
}

bool isHttpUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

bool setText(std::string& field, const std::string& value) {
    // Empty means "not given" in fields such as writablePath and serverUrl, so an empty value from
    // the command line is refused instead of quietly choosing the default.
    if (value.empty()) return false;
    field = value;
    return true;
}

const std::vector<Flag>& flags() {
    // Built at the first call and kept for the process, so the pointers findFlag returns into it
    // stay valid.
    static const std::vector<Flag> table = {
        {"--content", "DIR", [](HostOptions& o, const std::string& v) { return setText(o.contentRoot, v); }},
        {"--writable", "DIR", [](HostOptions& o, const std::string& v) { return setText(o.writablePath, v); }},
        {"--server", "URL",
         [](HostOptions& o, const std::string& v) { return isHttpUrl(v) && setText(o.serverUrl, v); }},
        {"--fast", nullptr, [](HostOptions& o, const std::string&) {
             o.fast = true;
             return true;
         }},
        // Below 1 a fast run would be slower than real time.
        {"--fast-ratio", "K",
         [](HostOptions& o, const std::string& v) { return parseAtLeast(v, 1.0, o.fastRatio); }},
        {"--seed", "N", [](HostOptions& o, const std::string& v) { return parseSeed(v, o.seed); }},
        {"--frames", "N", [](HostOptions& o, const std::string& v) { return parseCount(v, o.frames); }},
        {"--seconds", "S", [](HostOptions& o, const std::string& v) { return parseAtLeast(v, 0.0, o.seconds); }},
        {"--script", "FILE", [](HostOptions& o, const std::string& v) { return setText(o.scriptFile, v); }},
        {"--screenshot", "FILE",
         [](HostOptions& o, const std::string& v) { return setText(o.screenshotFile, v); }},
        {"--version-code", "CODE",
         [](HostOptions& o, const std::string& v) { return setText(o.versionCode, v); }},
    };
    return table;
}

const Flag* findFlag(const std::string& name) {
    for (const Flag& flag : flags()) {
        // The whole argument must match: "--seed=7" is an unknown argument, as the value has to be
        // the next one.
        if (name == flag.name) return &flag;
    }
    return nullptr;
}

// Starts from a fresh result, so options applied before the failure are dropped.
ParsedCommandLine badArguments(const std::string& error) {
    ParsedCommandLine parsed;
    parsed.outcome = ParseOutcome::BadArguments;
    parsed.error = error;
    return parsed;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Tested before the table: it wins over whatever follows it, but a bad argument before it
        // has already ended the parse.
        if (name == "--help") {
            parsed.outcome = ParseOutcome::ShowHelp;
            return parsed;
        }
        const Flag* flag = findFlag(name);
        if (!flag) return badArguments("unknown argument '" + name + "'");
        std::string value;
        if (flag->valueName) {
            // The next argument is the value whatever it looks like: "--script --fast" takes
            // "--fast" as the file name. Stepping `i` over it keeps the loop from reading it again
            // as a flag.
            if (i + 1 >= arguments.size()) return badArguments(name + " needs " + flag->valueName);
            value = arguments[++i];
        }
        // A flag without a value passes an empty string here, which the setter of --fast ignores.
        if (!flag->apply(parsed.options, value)) return badArguments("bad value '" + value + "' for " + name);
    }
    return parsed;
}

std::string usageText() {
    // Apart from the content folder the defaults are written out by hand: the ratio 50, the
    // version code 1 and the frame size have to follow their constants when those change.
    return std::string("usage: pellmoor-host [options]\n"
                       "Runs the game's library as the Android activity would, on a 1136x640 frame.\n"
                       "  --content DIR       content the game loads (default: ") +
           PELLMOOR_CONTENT_ROOT_DEFAULT +
           ")\n"
           "  --writable DIR      the game's writable folder (default: a fresh temporary folder,\n"
           "                      removed at the end)\n"
           "  --server URL        the game server (default: the embedded devserver on a free loopback\n"
           "                      port, answering from DIR/server/ of --content)\n"
           "  --fast              give each frame one animation interval and run them faster than real\n"
           "                      time (default: real time at the director's animation interval, 60 fps)\n"
           "  --fast-ratio K      with --fast, the frame clock runs at most K times ahead of wall time\n"
           "                      (at least 1; default: 50)\n"
           "  --seed N            seed of the game's random numbers, 0 to 4294967295, to replay a run\n"
           "                      (default: from the clock; the log says which)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of frame time\n"
           "                      (without either the host runs until the game ends the director;\n"
           "                      scripts/run passes --frames 600 when neither is given)\n"
           "  --script FILE       input to play: one command a line, see host/README.md\n"
           "  --screenshot FILE   write a PNG of the final frame\n"
           "  --version-code CODE the activity's version code (default: 1)\n"
           "  --help              this text\n"
           "Exit status: 0 after a normal end, 1 after a failed start or an unwritten screenshot,\n"
           "2 for bad arguments.\n";
}

}  // namespace host
