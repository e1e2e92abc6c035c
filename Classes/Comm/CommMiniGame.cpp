// Crane mini-game, candy factory and toy lab actions.
#include "Comm/CommMiniGame.h"

#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"

bool Comm::tbMiniGameToyInfo() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbMiniGameToyInfo, Json::Value());
}

bool Comm::tbCandyFactoryProduceGet(int64_t clientActionId) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
    record["target_user_id"] = static_cast<Json::Int64>(EnvMgr::instance()->getUserId());
    Json::Value data(Json::objectValue);
    data["candy_produce_list"].append(record);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyProduceGet, data);
}

bool Comm::toyCompositeEventGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyCompositeEventGet, Json::Value());
}

const CommFeatureTable& CommMiniGame::table() {
    static const CommFeatureTable kTable{
        {},
        {kTbMiniGameToyInfo, kTbCandyProduceGet, kToyCompositeEventGet},
    };
    return kTable;
}
