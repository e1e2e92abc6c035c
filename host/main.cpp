// pellmoor-host: runs the game's library on the desktop as the Android activity would.
#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/HostOptions.h"

int main(int argc, char** argv) {
    const host::ParsedCommandLine parsed = host::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.outcome) {
        case host::ParseOutcome::ShowHelp:
            std::fputs(host::usageText().c_str(), stdout);
            return host::kExitNormal;
        case host::ParseOutcome::BadArguments:
            std::fprintf(stderr, "pellmoor-host: %s\n%s", parsed.error.c_str(), host::usageText().c_str());
            return host::kExitBadArguments;
        case host::ParseOutcome::Run: break;
    }
    // A client that drops a connection to the embedded server must not end the process.
    signal(SIGPIPE, SIG_IGN);
    return host::Host(parsed.options).run();
}
