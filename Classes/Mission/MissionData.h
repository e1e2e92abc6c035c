#pragma once
// One daily mission or achievement the player holds, as the mission list answers give it, owned by
// MissionMgr: progress towards the goal, the slot the server knows it by, whether its completion was
// announced and whether its reward was taken. A plain value, copied into the list.
#include <cstdint>

#include <json/value.h>

class MissionData {
public:
    // Ready ones rise above the missions in progress, taken ones sink below them.
    static constexpr int32_t kSortShift = 100000;

    // An entry of an answer's "mission_list" with its definition's order: a value above the goal is the
    // goal, and a mission that arrives complete counts as announced.
    static MissionData fromJson(const Json::Value& entry, int32_t orderSeq);

    // Its reward can be taken.
    bool getEnableReward() const { return value >= goal && !is_reward; }
    // Its reward can be taken and nobody was told yet.
    bool justEnabledReward() const { return getEnableReward() && !notified; }

    int32_t mission_id = 0;
    int32_t slot = 0;
    int32_t goal = 0;
    int32_t value = 0;  // never above goal
    bool is_reward = false;
    bool notified = false;
    int32_t sort_key = 0;
};
