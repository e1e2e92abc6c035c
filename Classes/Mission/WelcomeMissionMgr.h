#pragma once
// The welcome missions' manager, as far as the town needs it: the character's refresh timer and the
// camera move to the character. Main thread.
#include "Util/LazySingleton.h"

class WelcomeMissionMgr : public LazySingleton<WelcomeMissionMgr> {
    friend class LazySingleton<WelcomeMissionMgr>;

public:
    static constexpr const char* kRefreshTimer = "refreshWelcomeMissionEventNPC";

    // The character's refresh timer is cancelled.
    void clear();
    // The map centres on the welcome-mission character; without the character on the map nothing moves.
    void cameraMoveNPC();

protected:
    WelcomeMissionMgr() = default;
    virtual ~WelcomeMissionMgr() { clear(); }
};
