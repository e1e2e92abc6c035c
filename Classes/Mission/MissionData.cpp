#include "Mission/MissionData.h"

#include <algorithm>

#include "Frame/SafeJson.h"

bool MissionData::fromJson(const Json::Value& entry, MissionData& out) {
    MissionData read;
    read.missionId = SafeJson::getInt(entry, "mission_id");
    if (read.missionId <= 0) return false;
    read.slot = SafeJson::getInt(entry, "slot");
    read.goal = SafeJson::getInt(entry, "goal");
    read.value = std::min(SafeJson::getInt(entry, "value"), read.goal);
    read.received = SafeJson::getBool(entry, "is_reward");
    // A mission already ready when it arrives is not news.
    read.announced = read.value >= read.goal;
    out = read;
    return true;
}

int MissionData::sortKeyFor(int order) const {
    if (received) return order + kSortShift;
    return getEnableReward() ? order - kSortShift : order;
}
