#pragma once
// Runs the built host program to its end and keeps what it said.
#include <string>
#include <vector>

namespace host_test {

struct HostRun {
    int status = -1;     // the exit status; -1 when it did not exit normally
    std::string output;  // standard output and error together
};

HostRun runHost(std::vector<std::string> arguments);

}  // namespace host_test
