#pragma once
// Runs the built host program to its end and keeps what it said.
#include <filesystem>
#include <string>
#include <vector>

namespace host_test {

struct HostRun {
    int status = -1;     // the exit status; -1 when it did not exit normally or was stopped
    std::string output;  // standard output and error together
};

// A program that has not ended after `wallSeconds` of wall time is killed: a safety bound for runs that
// end themselves (a limit or a script's end), far above what any build needs.
constexpr double kWallSafetySeconds = 600.0;

HostRun runHost(std::vector<std::string> arguments, double wallSeconds = kWallSafetySeconds);

// The server fixtures copied under `folder`, both of the player's homes holding the gem pack the host's
// embedded server counts for a store purchase (a separate server hears of none); the copy's folder with its
// closing '/', or empty (the test failed) when a home has no gem count to raise.
std::string fixturesWithStoreGems(const std::filesystem::path& folder);

// Where each text first shows in the output after the one before it; fails naming the first missing one.
void expectInOrder(const std::string& output, const std::vector<std::string>& steps);

}  // namespace host_test
