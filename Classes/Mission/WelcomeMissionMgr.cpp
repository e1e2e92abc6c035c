#include "Mission/WelcomeMissionMgr.h"

#include "Frame/GameLog.h"
#include "Util/SimpleTimer.h"

void WelcomeMissionMgr::clear() {
    // A manager ending after the timers must not bring them back.
    if (SimpleTimer* timers = SimpleTimer::existingInstance()) timers->removeTimer(kRefreshTimer);
}

void WelcomeMissionMgr::cameraMoveNPC() {
    GameLog::info("WelcomeMissionMgr::cameraMoveNPC : no character on the map.");
}
