#pragma once
// Runs the built host program to its end and keeps what it said.
#include <string>
#include <vector>

namespace host_test {

struct HostRun {
    int status = -1;     // the exit status; -1 when it did not exit normally or was stopped
    std::string output;  // standard output and error together
};

// A program that has not ended after `wallSeconds` of wall time is killed: a safety bound for runs that
// end themselves (a limit or a script's end), far above what any build needs.
constexpr double kWallSafetySeconds = 300.0;

HostRun runHost(std::vector<std::string> arguments, double wallSeconds = kWallSafetySeconds);

// Where each text first shows in the output after the one before it; fails naming the first missing one.
void expectInOrder(const std::string& output, const std::vector<std::string>& steps);

}  // namespace host_test
