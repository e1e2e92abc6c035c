// User-event actions.
#include "Comm/CommEvent.h"

#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"

// The events are the player's own: named by the login id, never by the town shown.
bool Comm::tbUserEventAllGet() {
    Json::Value data(Json::objectValue);
    data["user_list"].append(static_cast<Json::Int64>(EnvMgr::instance()->getLoginId()));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommEvent::kTbUserEventAllGet, data);
}

const CommFeatureTable& CommEvent::table() {
    static const CommFeatureTable kTable{
        {},
        {kTbUserEventAllGet},
    };
    return kTable;
}
