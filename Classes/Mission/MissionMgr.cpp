#include "Mission/MissionMgr.h"

#include <algorithm>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Town/StageTown.h"
#include "Toy/Toy.h"

namespace {

bool isListKind(int kind) { return kind == MissionInfo::DAILY || kind == MissionInfo::ACHIEVE; }

int orderOf(MissionInfo::MISSION_INFO_TYPE kind, int missionId) {
    const MissionInfo* info = DataMgr::instance()->getMissionInfo(kind, missionId);
    return info ? info->order : 0;
}

// The condition a reported parameter must equal: the definition's number (an object, item or set-book id,
// a grade or a level); a condition that is no number matches only parameter 0.
bool conditionMatches(const MissionInfo& info, int parameter) {
    if (parameter == 0) return true;
    int64_t condition = 0;
    return SafeJson::parseDecimal(info.conditionValue, condition) && condition == parameter;
}

}  // namespace

void MissionMgr::clear() {
    for (auto& list : _lists) list.clear();
    _serverActionIds = {};
    _reported.clear();
    _reorder = false;
    ++_clearCount;
}

std::vector<MissionData>* MissionMgr::listOf(MissionInfo::MISSION_INFO_TYPE kind) {
    return isListKind(kind) ? &_lists[kind] : nullptr;
}

const std::vector<MissionData>* MissionMgr::listOf(MissionInfo::MISSION_INFO_TYPE kind) const {
    return isListKind(kind) ? &_lists[kind] : nullptr;
}

void MissionMgr::setMissionData(MissionInfo::MISSION_INFO_TYPE kind, const Json::Value& element) {
    std::vector<MissionData>* list = listOf(kind);
    if (!list) return;
    list->clear();
    _serverActionIds[kind] = SafeJson::getUInt64(element, "server_action_id");
    const Json::Value& entries = SafeJson::member(element, "mission_list");
    if (!entries.isArray()) return;
    for (const Json::Value& entry : entries) {
        MissionData mission;
        if (!MissionData::fromJson(entry, mission)) {
            GameLog::error("MissionMgr::setMissionData : an entry without a mission id is dropped.");
            continue;
        }
        mission.sortKey = mission.sortKeyFor(orderOf(kind, mission.missionId));
        list->push_back(mission);
    }
    _reorder = true;
    reorderMission();
}

int MissionMgr::getMissionCount(MissionInfo::MISSION_INFO_TYPE kind) const {
    const std::vector<MissionData>* list = listOf(kind);
    return list ? static_cast<int>(list->size()) : 0;
}

MissionData* MissionMgr::getMissionData(MissionInfo::MISSION_INFO_TYPE kind, int missionId) {
    std::vector<MissionData>* list = listOf(kind);
    if (!list) return nullptr;
    const auto found = std::find_if(list->begin(), list->end(),
                                    [missionId](const MissionData& mission) { return mission.missionId == missionId; });
    return found == list->end() ? nullptr : &*found;
}

MissionData* MissionMgr::getMissionDataByIndex(MissionInfo::MISSION_INFO_TYPE kind, int index) {
    std::vector<MissionData>* list = listOf(kind);
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[index];
}

uint64_t MissionMgr::getServerActionId(MissionInfo::MISSION_INFO_TYPE kind) const {
    return isListKind(kind) ? _serverActionIds[kind] : 0;
}

void MissionMgr::onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool set) {
    int& progress = _reported[{type, parameter}];
    progress = set ? value : progress + value;
    bool becameReady = false;
    for (const MissionInfo::MISSION_INFO_TYPE kind : {MissionInfo::DAILY, MissionInfo::ACHIEVE}) {
        for (MissionData& mission : _lists[kind]) {
            const MissionInfo* info = DataMgr::instance()->getMissionInfo(kind, mission.missionId);
            if (!info || info->missionType != type || !conditionMatches(*info, parameter)) continue;
            const int64_t reached = set ? value : static_cast<int64_t>(mission.value) + value;
            mission.value = static_cast<int32_t>(std::clamp<int64_t>(reached, 0, mission.goal));
            if (mission.getEnableReward() && !mission.announced) {
                mission.announced = true;
                mission.sortKey = mission.sortKeyFor(info->order);
                becameReady = true;
            }
        }
    }
    if (!becameReady) return;
    _reorder = true;
    refreshBadge();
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

bool MissionMgr::existRewardable() const {
    for (const auto& list : _lists) {
        for (const MissionData& mission : list) {
            if (mission.getEnableReward()) return true;
        }
    }
    return false;
}

void MissionMgr::reorderMission() {
    if (!_reorder) return;
    _reorder = false;
    for (auto& list : _lists) {
        std::stable_sort(list.begin(), list.end(),
                         [](const MissionData& a, const MissionData& b) { return a.sortKey < b.sortKey; });
    }
}

bool MissionMgr::takeReward(MissionData* mission) {
    if (!mission) return false;
    if (!mission->getEnableReward()) return true;
    const int kind = DataMgr::instance()->getMissionInfoType(mission->missionId);
    mission->received = true;
    mission->sortKey = mission->sortKeyFor(isListKind(kind) ? orderOf(static_cast<MissionInfo::MISSION_INFO_TYPE>(kind),
                                                                      mission->missionId)
                                                            : 0);
    if (kind == MissionInfo::DAILY) Comm::instance()->tbDailyMissionRewardGet(mission->slot);
    if (kind == MissionInfo::ACHIEVE) Comm::instance()->tbAchieveRewardGet(mission->slot);
    if (StageTown* stage = StageTown::instance()) stage->refreshMissionUI(true);
    refreshBadge();
    _reorder = true;
    return true;
}

void MissionMgr::refreshBadge() const {
    StageTown* stage = StageTown::instance();
    StageTownHud* hud = stage ? stage->getHud() : nullptr;
    if (hud) hud->setVisibleMissionNew(existRewardable());
}
