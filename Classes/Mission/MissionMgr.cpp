#include "Mission/MissionMgr.h"

void MissionMgr::clear() {
    for (auto& entry : _progress) entry.second = 0;
    ++_clearCount;
}

void MissionMgr::onUpdateMission(MissionInfo::MISSION_TYPE, int, int, bool) {}
