#pragma once
// Daily missions and achievements: the two lists the server's mission answers give, their progress from
// what the player does (every report handed first to the welcome missions), the announcement of a mission
// the moment it can be rewarded, the reward actions, the HUD's badge and the daily reset. Main thread.
#include <array>
#include <cstdint>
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
    static constexpr const char* kResetTimer = "MissionMgr::onResetTime";
    // The local files of the announced missions, daily and achievement.
    static constexpr const char* kDailyFile = "daily_mission";
    static constexpr const char* kAchieveFile = "achieve_mission";

    // Kinds other than daily and achievement give none, 0 or nothing done.

    // Replaces the kind's list from an answer element: its "server_action_id", "next_reset_time" and
    // "mission_list" (entries without a definition dropped); the daily list arms its reset timer.
    void setMissionData(MissionInfo::MISSION_INFO_TYPE kind, const Json::Value& element);
    // The values of an array of {"mission_id", "value"} for missions of the list.
    void updateMissionData(MissionInfo::MISSION_INFO_TYPE kind, const Json::Value& array);

    MissionData* getMissionData(MissionInfo::MISSION_INFO_TYPE kind, int missionId);
    // Daily first, then achievement.
    MissionData* getMissionData(int missionId);
    MissionData* getMissionDataByIndex(MissionInfo::MISSION_INFO_TYPE kind, int index);
    MissionData* getMissionDataBySlot(MissionInfo::MISSION_INFO_TYPE kind, int64_t slot);
    int getMissionCount(MissionInfo::MISSION_INFO_TYPE kind) const;
    int getRewardableCount(MissionInfo::MISSION_INFO_TYPE kind) const;
    uint64_t getServerActionId(MissionInfo::MISSION_INFO_TYPE kind) const;

    bool existRewardable() const;
    // These three take 0 or 1 only; an empty list is all completed and all received.
    bool existRewardable(MissionInfo::MISSION_INFO_TYPE kind) const;
    bool isAllCompleted(MissionInfo::MISSION_INFO_TYPE kind) const;
    bool isAllReceived(MissionInfo::MISSION_INFO_TYPE kind) const;

    // Progress of a type: every mission of that type whose condition reads as the parameter (0 matches
    // every one) gains the value, or takes it when absolute; never past its goal.
    void onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool absolute);
    // A toy was obtained: the grade and colour missions, each at most once for the toy.
    void onToyCollect(const TbToy* toy);
    // A toy reached a new level: the level missions of that level.
    void onToyLevelCollect(Toy* toy);
    // Whether its reward can be taken; the first time, the town shows its toast.
    bool checkRewardable(MissionData* mission);
    // Null gives false; a mission not ready is left alone (true). Otherwise taken and its action sent.
    bool takeReward(MissionData* mission);
    // Sorts both lists by their sort keys, once after each change that asked for it.
    void reorderMission();

    // A new login: every mission back to no progress, not announced, not taken; the entries stay.
    void clear();
    // The daily reset: the daily list asked for again.
    void onResetTime();
    // Its timer at the daily list's reset time, unless that time has passed; a clearing of the stage's
    // timers asks for it again. A reset armed and dropped unfired by such a clearing (a visit clears the
    // town before its home is asked for) that has passed since is due at once.
    void armResetTimer();
    // Whether a daily answer is the one the reset asked for; asking forgets it.
    bool takeResetAnswerAwaited();

    // The announced missions of both lists in their files, and back.
    void save() const;
    void load();

private:
    MissionMgr() = default;

    std::vector<MissionData>* listOf(MissionInfo::MISSION_INFO_TYPE kind);
    const std::vector<MissionData>* listOf(MissionInfo::MISSION_INFO_TYPE kind) const;
    // The value reached, never past the goal, and the mission announced when it just became ready.
    void advance(MissionData& mission, int64_t reached);
    void refreshBadge() const;

    std::array<std::vector<MissionData>, 2> m_missions;
    std::array<uint64_t, 2> m_serverActionIds{};
    std::array<int64_t, 2> m_nextResetTimes{};
    bool m_needsReorder = false;
    bool m_resetAnswerAwaited = false;
    int64_t m_armedResetTime = 0;  // the reset time a timer was armed for and has not fired; 0 for none
};
