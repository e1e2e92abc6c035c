#include "Mission/MissionMgr.h"

#include "Data/TbToy.h"
#include "Toy/Toy.h"

void MissionMgr::clear() {
    for (auto& entry : _progress) entry.second = 0;
    _reported.clear();
    ++_clearCount;
}

void MissionMgr::onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool set) {
    int& progress = _reported[{type, parameter}];
    progress = set ? value : progress + value;
}

void MissionMgr::onToyCollect(const TbToy* toy) {
    if (!toy) return;
    onUpdateMission(MissionInfo::COLLECT_TOY_GRADE_COUNT, 1, toy->getGrade(), false);
    // A toy of two colours counts once for each.
    for (const COLOR_TYPE colour : toy->getColors()) {
        onUpdateMission(MissionInfo::COLLECT_TOY_COLOR_COUNT, 1, colour, false);
    }
}

void MissionMgr::onToyLevelCollect(Toy* toy) {
    if (toy) onUpdateMission(MissionInfo::COLLECT_TOY_LEVEL_COUNT, 1, toy->getLevel(), false);
}

int MissionMgr::getReportedProgress(MissionInfo::MISSION_TYPE type, int parameter) const {
    const auto found = _reported.find({type, parameter});
    return found == _reported.end() ? 0 : found->second;
}
