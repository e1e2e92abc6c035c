// Crane mini-game, candy factory and toy lab actions.
#include "Comm/CommMiniGame.h"

#include "CandyFactory/CandyFactoryDataManager.h"
#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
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

// The first entry speaks for the whole answer, which the manager reads.
void Comm::processTbCandyFactoryProduceGet(Json::Value& data) {
    CommResponse::logData("processTbCandyFactoryProduceGet", data);
    CommResponse::walk(CommResponse::Shape::FIRST_ONLY, "processTbCandyFactoryProduceGet failure.", data,
                       [](Json::Value&) {}, [&data] {
                           if (CandyFactoryDataManager* factories = CandyFactoryDataManager::instance())
                               factories->resCandyProduceState(data);
                       });
}

bool Comm::tbCandyFlashComplete(int64_t clientActionId, int gems) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
    record["flash_complete_gem"] = gems;
    record["complete_time"] = static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime());
    Json::Value data(Json::objectValue);
    data["candy_produce_list"].append(record);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyFlashComplete, data);
}

bool Comm::toyCompositeEventGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyCompositeEventGet, Json::Value());
}

const CommFeatureTable& CommMiniGame::table() {
    static const CommFeatureTable kTable{
        {
            {kTbCandyProduceGet, &Comm::processTbCandyFactoryProduceGet},
        },
        {kTbMiniGameToyInfo, kTbCandyFlashComplete, kToyCompositeEventGet},
    };
    return kTable;
}
