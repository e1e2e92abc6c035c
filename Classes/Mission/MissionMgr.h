#pragma once
// Daily missions and achievements: the two lists the server's mission answers give, their progress from
// what the player does, their order in the mission window and the taking of a reward. Main thread.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Data/MissionInfo.h"
#include "Mission/MissionData.h"
#include "Util/LazySingleton.h"

class TbToy;
class Toy;

class MissionMgr : public LazySingleton<MissionMgr> {
    friend class LazySingleton<MissionMgr>;

public:
    // Both lists and every reported progress emptied (a new login).
    void clear();
    int getClearCount() const { return _clearCount; }

    // Replaces the kind's list with the element's "mission_list" (entries without a mission id are logged
    // and dropped) and keeps its "server_action_id" for the reward actions.
    void setMissionData(MissionInfo::MISSION_INFO_TYPE kind, const Json::Value& element);
    // 0, null or 0 for a kind other than daily and achievement, an id not in the list, a position outside it.
    int getMissionCount(MissionInfo::MISSION_INFO_TYPE kind) const;
    MissionData* getMissionData(MissionInfo::MISSION_INFO_TYPE kind, int missionId);
    MissionData* getMissionDataByIndex(MissionInfo::MISSION_INFO_TYPE kind, int index);
    uint64_t getServerActionId(MissionInfo::MISSION_INFO_TYPE kind) const;

    // Progress of a mission type: every mission of both lists of that type whose condition is the
    // parameter (parameter 0 matches every one) gains the value, or takes it when set; never past its goal.
    void onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool set);
    // A toy was collected: the grade and colour collection missions.
    void onToyCollect(const TbToy* toy);
    // A toy reached a new level (the toy detail popup's feeding).
    void onToyLevelCollect(Toy* toy);
    // The progress reported for a type and condition since the last clear, whatever the lists hold.
    int getReportedProgress(MissionInfo::MISSION_TYPE type, int parameter) const;
    // A mission of either list whose reward can be taken.
    bool existRewardable() const;

    // Sorts both lists by their sort keys, once after each change that asked for it.
    void reorderMission();
    // Null gives false; a mission not ready is left alone. Otherwise it is received, its action sent with
    // its slot, the open mission window's marks and the HUD's badge redrawn; true.
    bool takeReward(MissionData* mission);

private:
    MissionMgr() = default;

    std::vector<MissionData>* listOf(MissionInfo::MISSION_INFO_TYPE kind);
    const std::vector<MissionData>* listOf(MissionInfo::MISSION_INFO_TYPE kind) const;
    void refreshBadge() const;

    std::array<std::vector<MissionData>, 2> _lists;
    std::array<uint64_t, 2> _serverActionIds{};
    std::map<std::pair<int, int>, int> _reported;  // (type, condition) to progress
    bool _reorder = false;
    int _clearCount = 0;
};
