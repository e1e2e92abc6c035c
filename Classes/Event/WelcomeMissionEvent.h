#pragma once
// "WELCOME_MISSION": the missions of the newcomer and returning-player programme, split by the player
// group they are for. The definitions come from the static event data; the player's group, start and
// progress from the server's user-event data.
#include <cstdint>
#include <string>
#include <vector>

#include "Data/MissionInfo.h"
#include "Event/EventInfo.h"

struct WelcomeMission {
    enum WME_TARGETTYPE { NONE = 0, NEW = 1, COME_BACK = 2 };
    // "NEW" and "COME_BACK" (exact); NONE for any other text.
    static WME_TARGETTYPE getTargetType2Enum(const std::string& text);

    int32_t mission_id = 0;
    WME_TARGETTYPE target_type = NONE;
    std::string mission_grade;
    std::string mission_name;
    std::string mission_type_text;
    MissionInfo::MISSION_TYPE mission_type = MissionInfo::NONE;
    std::string condition_type;
    std::string condition_value;
    int32_t mission_count = 0;  // the goal
    std::vector<Reward> rewards;
    int32_t order_seq = 0;
    int32_t value = 0;  // progress, at most the goal
    bool is_reward = false;
    bool claim_unanswered = false;  // collected on the device, the answer to its claim not yet handled
    bool notified = false;
    int32_t sort_key = 0;
};

class WelcomeMissionEvent : public EventInfo {
public:
    static constexpr int kTargetTypes = 3;

    // Only the first "event_detail" element and its first reward count; each group's missions by order_seq.
    bool setInfo(const Json::Value& entry) override;
    // Enabled as any event, with time left for this player and a player group.
    bool isEnable() const override;
    // Up to the player's own end (limit_day days after its start) when that comes before end_time.
    int64_t getRemainTime() const override;

    // The first mission with the id in the player's group, or null.
    WelcomeMission* getMission(int missionId);
    // Entry index of the group's list, or null out of range.
    WelcomeMission* getMission(WelcomeMission::WME_TARGETTYPE targetType, int index);
    // The player's group, start and progress from the server's "event_value"; the map character follows.
    // A claim still unanswered stays collected: the data may have been read before the server had it.
    void setData(const Json::Value& eventValue);
    // Once progress changed: the groups' lists by sort_key (waiting rewards, open, rewarded).
    void reorderMission();
    // Back to a record without a player: no group, start or progress.
    void userDataReset();
    // The notified missions of the player's group, in the file "welcome_mission", and back; a stale or
    // missing file changes nothing.
    void load();
    void save() const;

    int32_t level = 0;
    int32_t limit_day = 0;
    Reward reward;  // for completing the whole programme
    std::vector<WelcomeMission> missions[kTargetTypes];  // by WME_TARGETTYPE
    int64_t target_start_time = 0;
    int32_t target_type = WelcomeMission::NONE;
    bool complete_reward = false;
    bool complete_claim_unanswered = false;  // the bonus collected on the device, its claim's answer not yet handled
    bool needs_reorder = false;
};
