// Achievement and daily-mission actions.
#include "Comm/CommMission.h"

#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"

// The achievements are the player's own: named by the login id, never by the town shown.
bool Comm::tbAchieveGet() {
    Json::Value data(Json::objectValue);
    data["user_list"].append(static_cast<Json::Int64>(EnvMgr::instance()->getLoginId()));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbAchieveMissionGet, data);
}

bool Comm::tbDailyMissionGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbDailyMissionGet, Json::Value());
}

const CommFeatureTable& CommMission::table() {
    static const CommFeatureTable kTable{
        {},
        {kTbAchieveMissionGet, kTbDailyMissionGet},
    };
    return kTable;
}
