/*
 * Turns an entry of the server's mission list into a MissionData, with its progress capped and its
 * sort key worked out.
 */
#include "Mission/MissionData.h"

#include <algorithm>

#include "Frame/SafeJson.h"

MissionData MissionData::fromJson(const Json::Value& entry, int32_t orderSeq) {
    MissionData mission;
    mission.mission_id = SafeJson::getInt(entry, "mission_id");
    mission.slot = SafeJson::getInt(entry, "slot");
    mission.goal = SafeJson::getInt(entry, "goal");
    mission.value = std::min(SafeJson::getInt(entry, "value"), mission.goal);
    mission.is_reward = SafeJson::getBool(entry, "is_reward");  // a number, non-zero when taken
    // A mission already complete when it arrives is not news.
    mission.notified = mission.value >= mission.goal;
    // Tested first, because a taken mission has reached its goal too. Order 12 becomes 100012 when
    // taken, -99988 when ready and stays 12 in progress.
    if (mission.is_reward) {
        mission.sort_key = orderSeq + kSortShift;
    } else if (mission.value >= mission.goal) {
        mission.sort_key = orderSeq - kSortShift;
    } else {
        mission.sort_key = orderSeq;
    }
    return mission;
}
