/*
 * Keeps the missions of the welcome programme in one list per player group and tracks one player's
 * progress through them. setInfo builds the lists from the static definitions, then setData picks
 * the player's group and writes progress, collected flags and sort keys into that group's records.
 * The order changes later, when reorderMission runs. save and load keep the notified flags in a
 * local file, and load finds its missions through the current group, so definitions and group have
 * to be in place before it.
 */
#include "Event/WelcomeMissionEvent.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "WelcomeMission/WelcomeMissionMgr.h"

namespace {

// Fills only the definition half of the record. Progress, claim flags and sort key keep their
// defaults until setData writes them.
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
    // Emptied first so that a second call does not add every mission twice. The new records start
    // without progress, so setData has to run again afterwards.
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
            // An unknown target type gives NONE, which is index 0, so such a mission is kept in a
            // list of its own and the index stays within the array.
            missions[record.target_type].push_back(record);
        }
    }
    for (std::vector<WelcomeMission>& list : missions) {
        // Stable, so missions with equal order_seq stay in the order of the data.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.order_seq < b.order_seq; });
    }
    return true;
}

bool WelcomeMissionEvent::isEnable() const {
    // With exactly 0 seconds left the event is already off.
    return EventInfo::isEnable() && getRemainTime() > 0 && target_type > WelcomeMission::NONE;
}

int64_t WelcomeMissionEvent::getRemainTime() const {
    const int64_t current = now();
    // Without a personal start only the event's own end counts.
    if (target_start_time == 0) return end_time - current;
    // limit_day x 86400 wraps as a 32-bit number.
    const int64_t personalEnd = target_start_time + static_cast<int32_t>(static_cast<uint32_t>(limit_day) * 86400u);
    // The earlier end wins: a start of 1000 with limit_day 7 ends at 605800, so with end_time
    // 700000 and a current time of 600000, 5800 seconds are left. The result is negative once that
    // end has passed.
    return personalEnd < end_time ? personalEnd - current : end_time - current;
}

// The pointer leads into the group's vector. After a reorder it can stand for another mission, and
// after setInfo it is no longer valid, so it should not be kept.
WelcomeMission* WelcomeMissionEvent::getMission(int missionId) {
    if (target_type < WelcomeMission::NONE || target_type >= kTargetTypes) return nullptr;
    for (WelcomeMission& mission : missions[target_type]) {
        if (mission.mission_id == missionId) return &mission;
    }
    return nullptr;
}

// The index is the current position in the list, which reorderMission can change; it is not a
// mission id.
WelcomeMission* WelcomeMissionEvent::getMission(WelcomeMission::WME_TARGETTYPE targetType, int index) {
    if (targetType < WelcomeMission::NONE || targetType >= kTargetTypes) return nullptr;
    std::vector<WelcomeMission>& list = missions[targetType];
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

namespace {

// The members of an object keyed by mission id: their names are ids in decimal.
std::vector<std::pair<int64_t, const Json::Value*>> byMissionId(const Json::Value& object) {
    std::vector<std::pair<int64_t, const Json::Value*>> members;
    if (!object.isObject()) return members;
    for (auto it = object.begin(); it != object.end(); ++it) {
        int64_t id = 0;
        // Names that do not parse as a number are left out. The stored pointers lead into the
        // given object, which has to outlive the list.
        if (SafeJson::parseDecimal(it.name(), id)) members.emplace_back(id, &*it);
    }
    return members;
}

// Compares in 64 bits, so a larger id from the data cannot be cut down to match a mission.
const Json::Value* memberOf(const std::vector<std::pair<int64_t, const Json::Value*>>& members, int32_t id) {
    for (const auto& member : members) {
        if (member.first == id) return member.second;
    }
    return nullptr;
}

// Sets the three states apart in sort_key. With order_seq 3, a waiting reward gets -99997, an open
// mission 3 and a rewarded one 100003. The bands stay separate while order_seq is between 0 and
// 99999.
constexpr int32_t kSortBand = 100000;

}  // namespace

void WelcomeMissionEvent::setData(const Json::Value& eventValue) {
    GameLog::info("setData WelcomeMissionEvent : %s", eventValue.toStyledString().c_str());
    // A value of another form would take the player's group away.
    if (eventValue.empty() || !eventValue.isObject()) return;
    target_start_time = SafeJson::getInt64(eventValue, "target_start_time");
    target_type = WelcomeMission::getTargetType2Enum(SafeJson::getString(eventValue, "target_type"));
    // A bonus claimed on the device stays collected even when the server data still says
    // otherwise.
    complete_reward = complete_claim_unanswered || SafeJson::getBool(eventValue, "complete_reward");
    const auto progress = byMissionId(SafeJson::member(eventValue, "mission"));
    const auto rewarded = byMissionId(SafeJson::member(eventValue, "mission_reward"));
    // The group was just set from getTargetType2Enum, so it is a valid index here.
    for (WelcomeMission& mission : missions[target_type]) {
        const Json::Value* value = memberOf(progress, mission.mission_id);
        // A mission without a progress entry keeps its earlier value, flags and sort key.
        if (!value) continue;
        // Progress of 12 towards a goal of 10 is stored as 10.
        mission.value = std::min(SafeJson::toInt(*value), mission.mission_count);
        const Json::Value* reward = memberOf(rewarded, mission.mission_id);
        if (reward && !mission.claim_unanswered) mission.is_reward = SafeJson::toBool(*reward);
        // Replaces whatever load had set for this mission.
        mission.notified = mission.value >= mission.mission_count;
        mission.sort_key = mission.order_seq + (mission.is_reward ? kSortBand : mission.notified ? -kSortBand : 0);
    }
    needs_reorder = true;
    // Comes last, so that the refresh finds the new group and progress.
    WelcomeMissionMgr::instance()->refreshNPC();
}

void WelcomeMissionEvent::reorderMission() {
    if (!needs_reorder) return;
    needs_reorder = false;
    // The NONE group is left as it is. The stable sort keeps the earlier order among equal keys.
    for (int group : {WelcomeMission::NEW, WelcomeMission::COME_BACK}) {
        std::stable_sort(missions[group].begin(), missions[group].end(),
                         [](const auto& a, const auto& b) { return a.sort_key < b.sort_key; });
    }
}

// The mission definitions stay, so the next player's setData can fill the same records.
void WelcomeMissionEvent::userDataReset() {
    target_start_time = 0;
    target_type = WelcomeMission::NONE;
    complete_claim_unanswered = false;
    for (std::vector<WelcomeMission>& list : missions) {
        for (WelcomeMission& mission : list) {
            mission.value = 0;
            mission.is_reward = false;
            mission.claim_unanswered = false;
            mission.notified = false;
            mission.sort_key = 0;
        }
    }
}

namespace {

const char kNotifiedFile[] = "welcome_mission";

// localtime_r writes into the caller's own struct, so load can hold two dates at once without one
// overwriting the other.
std::tm localDate(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

}  // namespace

void WelcomeMissionEvent::save() const {
    Json::Value saved(Json::objectValue);
    saved["date"] = static_cast<Json::Int64>(now());
    // Stays a JSON null when no mission is notified; the first append turns it into an array.
    Json::Value& list = saved["list"];
    if (target_type >= WelcomeMission::NONE && target_type < kTargetTypes) {
        for (const WelcomeMission& mission : missions[target_type]) {
            if (!mission.notified) continue;
            Json::Value entry(Json::objectValue);
            entry["id"] = mission.mission_id;
            entry["notified"] = true;
            list.append(entry);
        }
    }
    const std::string text = saved.toStyledString();
    if (!FileMgr::saveFile(kNotifiedFile, text.data(), text.size())) GameLog::error("welcome_mission not saved.");
}

void WelcomeMissionEvent::load() {
    std::string text;
    if (!FileMgr::loadFile(kNotifiedFile, text)) return;
    Json::Value saved;
    SafeJson::parse(text, saved);
    const std::tm saveDate = localDate(SafeJson::getInt64(saved, "date"));
    const std::tm today = localDate(now());
    if (saveDate.tm_year < today.tm_year || saveDate.tm_mon < today.tm_mon ||
        saveDate.tm_mday + limit_day < today.tm_mday) {
        return;
    }
    const Json::Value& list = elements(saved, "list");
    for (const Json::Value& entry : list) {
        // Ids that are not in the player's group are skipped, and missions the file does not list
        // keep their flag.
        if (WelcomeMission* mission = getMission(SafeJson::getInt(entry, "id"))) {
            mission->notified = SafeJson::getBool(entry, "notified");
        }
    }
}
