#pragma once
// The platform SDK bridge's calls of the activity.
#include <string>

class Pennant3rdPartyCaller {
public:
    static Pennant3rdPartyCaller* getInstance();

    // Nothing to do on this platform.
    void enterForeground() {}
    // The activity's phase text ("SandboxPhase", "StagingPhase", anything else is release).
    std::string getAosPennantPhase();

private:
    Pennant3rdPartyCaller() = default;
};
