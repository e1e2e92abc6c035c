// A replay in the built host program: fast frames wait for the game's threads, so two runs of the new
// player's script under one seed, at the same time on the embedded devserver, meet the same frames: each
// tap of the script goes to the same pixel and each toy walks to the same tiles, however the wall time of
// the network, the downloads and the extraction fell in each run.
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
        if (replayed) lines.push_back(line);
    }
    return lines;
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
    EXPECT_GT(countOf(replayed, "walks to tile"), 20u) << firstRun.output;
    EXPECT_EQ(countOf(replayed, ": tap on ObjectBalloon in Toy id 300001 at"), 1u) << firstRun.output;
    EXPECT_EQ(countOf(replayed, "the script ended the run"), 1u) << firstRun.output;
}

}  // namespace
}  // namespace host_test
