#include "Event/WelcomeMissionEvent.h"

#include <algorithm>

#include "Frame/SafeJson.h"

namespace {

WelcomeMission missionOf(const Json::Value& entry, const std::vector<Reward>& rewards) {
    WelcomeMission mission;
    mission.mission_id = SafeJson::getInt(entry, "mission_id");
    mission.target_type = WelcomeMission::getTargetType2Enum(SafeJson::getString(entry, "mission_target_type"));
    mission.mission_grade = SafeJson::getString(entry, "mission_grade");
    mission.mission_name = SafeJson::getString(entry, "mission_name");
    mission.mission_type_text = SafeJson::getString(entry, "mission_type");
    mission.mission_type = MissionInfo::getMissionTypeFromStr(mission.mission_type_text);
    const Json::Value& condition = SafeJson::member(entry, "mission_condition");
    mission.condition_type = SafeJson::getString(condition, "type");
    mission.condition_value = SafeJson::getString(condition, "value");
    mission.mission_count = SafeJson::getInt(entry, "mission_count");
    mission.rewards = rewards;
    mission.order_seq = SafeJson::getInt(entry, "order_seq");
    return mission;
}

}  // namespace

WelcomeMission::WME_TARGETTYPE WelcomeMission::getTargetType2Enum(const std::string& text) {
    if (text == "NEW") return NEW;
    if (text == "COME_BACK") return COME_BACK;
    return NONE;
}

bool WelcomeMissionEvent::setInfo(const Json::Value& entry) {
    if (!EventInfo::setInfo(entry)) return false;
    for (std::vector<WelcomeMission>& list : missions) list.clear();
    const Json::Value& details = elements(entry, "event_detail");
    if (!details.empty()) {
        const Json::Value& detail = details[0];
        const Json::Value& condition = SafeJson::member(detail, "condition");
        level = SafeJson::getInt(condition, "level");
        limit_day = SafeJson::getInt(condition, "limit_day");
        const Json::Value& completion = elements(SafeJson::member(detail, "reward"), "event_reward_list");
        if (!completion.empty()) reward = productReward(completion[0]);
        for (const Json::Value& mission : elements(condition, "mission_list")) {
            std::vector<Reward> rewards;
            for (const Json::Value& item : elements(mission, "reward_list")) rewards.push_back(productReward(item));
            const WelcomeMission record = missionOf(mission, rewards);
            missions[record.target_type].push_back(record);
        }
    }
    for (std::vector<WelcomeMission>& list : missions) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.order_seq < b.order_seq; });
    }
    return true;
}

bool WelcomeMissionEvent::isEnable() const {
    return EventInfo::isEnable() && getRemainTime() > 0 && target_type > WelcomeMission::NONE;
}

int64_t WelcomeMissionEvent::getRemainTime() const {
    const int64_t current = now();
    if (target_start_time == 0) return end_time - current;
    // limit_day x 86400 wraps as a 32-bit number.
    const int64_t personalEnd = target_start_time + static_cast<int32_t>(static_cast<uint32_t>(limit_day) * 86400u);
    return personalEnd < end_time ? personalEnd - current : end_time - current;
}

WelcomeMission* WelcomeMissionEvent::getMission(int missionId) {
    if (target_type < WelcomeMission::NONE || target_type >= kTargetTypes) return nullptr;
    for (WelcomeMission& mission : missions[target_type]) {
        if (mission.mission_id == missionId) return &mission;
    }
    return nullptr;
}

WelcomeMission* WelcomeMissionEvent::getMission(WelcomeMission::WME_TARGETTYPE targetType, int index) {
    if (targetType < WelcomeMission::NONE || targetType >= kTargetTypes) return nullptr;
    std::vector<WelcomeMission>& list = missions[targetType];
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

void WelcomeMissionEvent::setData(const Json::Value&) {}

void WelcomeMissionEvent::reorderMission() {}

void WelcomeMissionEvent::userDataReset() {}

void WelcomeMissionEvent::load() {}

void WelcomeMissionEvent::save() const {}
