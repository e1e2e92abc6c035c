#pragma once
// One daily mission or achievement the player holds, as the mission list answers give it, owned by
// MissionMgr: progress towards the goal, the slot the server knows it by, and whether it was taken.
#include <cstdint>

#include <json/value.h>

class MissionData {
public:
    // An entry of an answer's "mission_list"; false for one without a positive "mission_id". A value above
    // the goal is the goal.
    static bool fromJson(const Json::Value& entry, MissionData& out);

    bool getEnableReward() const { return value >= goal && !received; }
    // The list's sort key for this mission with its definition's order: ready ones rise, taken ones sink.
    int sortKeyFor(int order) const;

    int32_t missionId = 0;
    int32_t slot = 0;
    int32_t goal = 0;
    int32_t value = 0;
    bool received = false;
    bool announced = false;
    int32_t sortKey = 0;

    static constexpr int kSortShift = 100000;
};
