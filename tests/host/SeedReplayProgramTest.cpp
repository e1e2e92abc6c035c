// A replay in the built host program: fast frames wait for the game's threads, so two runs of the new
// player's script under one seed, at the same time on the embedded devserver, meet the same frames: each
// tap of the script goes to the same pixel and each toy walks to the same tiles, however the wall time of
// the network, the downloads and the extraction fell in each run; and the server receives the same requests,
// each with the same actions, in the same order.
#include <gtest/gtest.h>

#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/HostProgramRun.h"

namespace host_test {
namespace {

const std::string kNewPlayerScript = std::string(PELLMOOR_CONTENT_ROOT_DEFAULT) + "host/new_player.script";

// The lines a replay must repeat, in order: the script's taps and ends, the toys' walks, the run's summary.
std::vector<std::string> replayedLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);) {
        const bool replayed = line.find("PellmoorHost: script line ") != std::string::npos ||
                              line.find(" walks to tile (") != std::string::npos ||
                              line.find(" s of frame time; ") != std::string::npos;
        // the heaviest frame's CPU time is the machine's, not the run's
        if (replayed) lines.push_back(line.substr(0, line.find("; heaviest frame ")));
    }
    return lines;
}

// Each request the game sent, as its path and its actions' names in order, read from the game's log of it (the
// address on the request's line, each run's server on a port of its own, then its body, each action's name
// three levels in).
std::vector<std::string> requestsSent(const std::string& output) {
    const std::string requestLine = "Comm request : ";
    const std::string actionName = "\t\t\t\"name\" : ";
    std::vector<std::string> requests;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);) {
        if (const std::size_t at = line.find(requestLine); at != std::string::npos) {
            const std::string address = line.substr(at + requestLine.size());
            const std::size_t host = address.find("//");
            const std::size_t path = address.find('/', host == std::string::npos ? 0 : host + 2);
            requests.push_back((path == std::string::npos ? address : address.substr(path)) + ":");
        } else if (!requests.empty() && line.rfind(actionName, 0) == 0) {
            requests.back() += " " + line.substr(actionName.size());
        }
    }
    return requests;
}

std::size_t countOf(const std::vector<std::string>& lines, const std::string& text) {
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST(SeedReplayProgram, OneSeedAndScriptGiveTheSameTapsAndWalksTwice) {
    const std::vector<std::string> arguments{"--fast", "--seed", "7", "--script", kNewPlayerScript};
    std::future<HostRun> first = std::async(std::launch::async, [&arguments] { return runHost(arguments); });
    const HostRun second = runHost(arguments);
    const HostRun firstRun = first.get();
    ASSERT_EQ(firstRun.status, 0) << firstRun.output;
    ASSERT_EQ(second.status, 0) << second.output;
    const std::vector<std::string> replayed = replayedLines(firstRun.output);
    EXPECT_EQ(replayed, replayedLines(second.output)) << firstRun.output << "\n\n" << second.output;
    const std::vector<std::string> requests = requestsSent(firstRun.output);
    EXPECT_EQ(requests, requestsSent(second.output));
    EXPECT_GT(countOf(requests, "\"my_story_set\""), 0u) << firstRun.output;
    EXPECT_GT(countOf(replayed, "walks to tile"), 20u) << firstRun.output;
    EXPECT_EQ(countOf(replayed, ": tap on ObjectBalloon in Toy id 300001 at"), 1u) << firstRun.output;
    EXPECT_EQ(countOf(replayed, "the script ended the run"), 1u) << firstRun.output;
}

}  // namespace
}  // namespace host_test
