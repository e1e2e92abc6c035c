#pragma once
// The platform SDK bridge's calls of the activity.
#include <string>

#include "Util/LazySingleton.h"

class Pennant3rdPartyCaller : public LazySingleton<Pennant3rdPartyCaller> {
    friend class LazySingleton<Pennant3rdPartyCaller>;

public:

    // Nothing to do on this platform.
    void enterForeground() {}
    // The activity's phase text ("SandboxPhase", "StagingPhase", anything else is release).
    // "ReleasePhase" when the activity cannot be asked.
    std::string getAosPennantPhase();
    // The outcome comes back as the activity's logout notice.
    void Pennant3rdPartyLogout();

private:
    Pennant3rdPartyCaller() = default;
};
