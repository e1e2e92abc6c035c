// Achievement and daily-mission actions.
#include "Comm/CommMission.h"

#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"

// The achievements are the player's own: named by the login id, never by the town shown.
bool Comm::tbAchieveGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbAchieveMissionGet,
                       userListOf(static_cast<int64_t>(EnvMgr::instance()->getLoginId())));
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
