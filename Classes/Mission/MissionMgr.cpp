#include "Mission/MissionMgr.h"

void MissionMgr::clear() {
    for (auto& entry : _progress) entry.second = 0;
    _reported.clear();
    ++_clearCount;
}

void MissionMgr::onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool set) {
    int& progress = _reported[{type, parameter}];
    progress = set ? value : progress + value;
}

int MissionMgr::getReportedProgress(MissionInfo::MISSION_TYPE type, int parameter) const {
    const auto found = _reported.find({type, parameter});
    return found == _reported.end() ? 0 : found->second;
}
