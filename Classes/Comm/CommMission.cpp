// Achievement, daily-mission and welcome-mission actions.
#include "Comm/CommMission.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Mission/MissionMgr.h"

namespace {

// Both reward actions name one mission by its slot and echo the server action id of its list.
Json::Value rewardData(MissionInfo::MISSION_INFO_TYPE kind, int slot) {
    Json::Value mission(Json::objectValue);
    mission["slot"] = slot;
    mission["server_action_id"] = static_cast<Json::UInt64>(MissionMgr::instance()->getServerActionId(kind));
    Json::Value data(Json::objectValue);
    data["mission_list"].append(mission);
    return data;
}

}  // namespace

// The achievements are the player's own: named by the login id, never by the town shown.
bool Comm::tbAchieveGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbAchieveMissionGet,
                       userListOf(static_cast<int64_t>(EnvMgr::instance()->getLoginId())));
}

bool Comm::tbDailyMissionGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbDailyMissionGet, Json::Value());
}

bool Comm::tbDailyMissionRewardGet(int slot) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbDailyMissionReward,
                       rewardData(MissionInfo::DAILY, slot));
}

bool Comm::tbAchieveRewardGet(int slot) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbAchieveMissionReward,
                       rewardData(MissionInfo::ACHIEVE, slot));
}

// What the player gains was credited when taken; the answer's content is not read.
void Comm::processTbDailyMissionRewardGet(Json::Value& data) {
    CommResponse::logData("processTbDailyMissionRewardGet", data);
    CommResponse::walk(CommResponse::Shape::TOLERANT, "DailyMissionRewardGet failed", data, [](Json::Value&) {}, {},
                       "DailyMissionRewardGet failed");
}

void Comm::processTbAchieveRewardGet(Json::Value& data) {
    CommResponse::logData("processTbAchieveRewardGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbAchieveRewardGet failure.", data, [](Json::Value&) {});
}

// --- the welcome programme's rewards ---------------------------------------------------------------------

namespace {

// Both name the valid event; the mission too when one is given. False without a valid event.
bool welcomeRewardData(const int* missionId, Json::Value& data) {
    WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent();
    if (!event) return false;
    Json::Value entry(Json::objectValue);
    entry["event_id"] = event->event_id;
    if (missionId) entry["mission_id"] = *missionId;
    data = Json::Value(Json::objectValue);
    data["event_id_list"].append(entry);
    return true;
}

}  // namespace

bool Comm::welcomeMissionReward(int missionId) {
    Json::Value data;
    if (!welcomeRewardData(&missionId, data)) return false;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kWelcomeMissionReward, data);
}

bool Comm::welcomeMissionCompleteReward() {
    Json::Value data;
    if (!welcomeRewardData(nullptr, data)) return false;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kWelcomeMissionCompleteReward, data);
}

// The rewards were paid when taken: an accepted answer changes nothing.
void Comm::processWelcomeMissionReward(Json::Value& data) {
    CommResponse::logData("processWelcomeMissionReward", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processWelcomeMissionReward failure.", data, [](Json::Value&) {});
}

void Comm::processWelcomeMissionCompleteReward(Json::Value& data) {
    CommResponse::logData("processWelcomeMissionCompleteReward", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processWelcomeMissionCompleteReward failure.", data,
                       [](Json::Value&) {});
}

const CommFeatureTable& CommMission::table() {
    static const CommFeatureTable kTable{
        {
            {kTbDailyMissionReward, &Comm::processTbDailyMissionRewardGet},
            {kTbAchieveMissionReward, &Comm::processTbAchieveRewardGet},
            {kWelcomeMissionReward, &Comm::processWelcomeMissionReward},
            {kWelcomeMissionCompleteReward, &Comm::processWelcomeMissionCompleteReward},
        },
        {kTbAchieveMissionGet, kTbDailyMissionGet},
    };
    return kTable;
}
