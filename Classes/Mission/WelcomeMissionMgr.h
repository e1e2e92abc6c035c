#pragma once
// The welcome missions' manager, as far as leaving the town needs it: the character's refresh timer.
// Main thread.
#include "Util/LazySingleton.h"

class WelcomeMissionMgr : public LazySingleton<WelcomeMissionMgr> {
    friend class LazySingleton<WelcomeMissionMgr>;

public:
    static constexpr const char* kRefreshTimer = "refreshWelcomeMissionEventNPC";

    // The character's refresh timer is cancelled.
    void clear();

protected:
    WelcomeMissionMgr() = default;
    virtual ~WelcomeMissionMgr() { clear(); }
};
