// Crane mini-game, candy factory and toy lab actions.
#include "Comm/CommMiniGame.h"

#include <functional>
#include <string>
#include <vector>

#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameMgr.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"

namespace {

using CandyStep = void (*)(CandyFactoryDataManager& factories, const Json::Value& data);
using CandyIdsStep = std::function<void(CandyFactoryDataManager& factories, const std::vector<int64_t>& clientActionIds)>;

const char* const kPurchaseAwaited = "the candy purchase";

void hideWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

// A candy answer that lists products or productions: only its first entry speaks for it, and the manager
// reads the whole data. The wait layer goes whatever the answer held, an empty or a refused one too.
void answerCandy(const char* handler, Json::Value& data, CandyStep step) {
    CommResponse::logData(handler, data);
    CommResponse::walk(CommResponse::Shape::FIRST_ONLY, std::string(handler) + " failure.", data,
                       [](Json::Value&) {}, [&data, step] {
                           if (CandyFactoryDataManager::checkInstance()) step(*CandyFactoryDataManager::instance(), data);
                       });
    hideWaitLayer();
}

// A candy answer that names the factories it started, finished or emptied: each entry is one server
// action, so a refusal anywhere restarts, and the manager takes the ids of a wholly accepted answer only.
void answerCandyIds(const char* handler, Json::Value& data, const CandyIdsStep& step) {
    CommResponse::logData(handler, data);
    std::vector<int64_t> ids;
    CommResponse::walk(
        CommResponse::Shape::LAST_RESULT, std::string(handler) + " failure.", data,
        [&ids](Json::Value& entry) {
            for (const Json::Value& id : SafeJson::member(entry, "client_action_id_list")) ids.push_back(SafeJson::toInt64(id));
        },
        [&ids, &step] {
            if (CandyFactoryDataManager::checkInstance()) step(*CandyFactoryDataManager::instance(), ids);
        });
    hideWaitLayer();
}

Json::Value idRecord(int64_t clientActionId) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
    return record;
}

Json::Int64 now() { return static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime()); }

}  // namespace

// --- the crane block game ------------------------------------------------------------------------------------

namespace {

const char* const kCraneStartAwaited = "the crane game's start";
const char* const kCraneInfoAwaited = "the crane game's rules";
const char* const kCraneEndAwaited = "the crane game's result";
const char* const kCraneStartFailure = "processTbCraneGameStart failure.";
const char* const kCraneInfoFailure = "tb_crane_game_info failure.";
const char* const kCraneEndFailure = "tb_crane_game_end failure.";

Json::Value miniGameData(Json::Value record) {
    Json::Value data(Json::objectValue);
    data["mini_game_data"] = std::move(record);
    return data;
}

// A loading answer walked whole, an empty one too, moves the running game's loading on once.
void advanceLoading() {
    if (BlockGameLayer* layer = BlockGameMgr::instance()->getIngameLayer()) layer->loadingNextProcess();
}

}  // namespace

bool Comm::tbMiniGameToyInfo() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbMiniGameToyInfo, Json::Value());
}

void Comm::processTbMiniGameToyInfo(Json::Value& data) {
    CommResponse::logData("processTbMiniGameToyInfo", data);
    CommResponse::walk(
        CommResponse::Shape::STANDARD, "processTbMiniGameToyInfo failure.", data,
        [](Json::Value& entry) { BlockGameMgr::instance()->setBlockToy(SafeJson::member(entry, "toy_info_list")); },
        [] {
            // After the home's load the answer only refreshes the toys.
            if (StageTown::instance()) advanceLoading();
        });
}

bool Comm::tbCraneGameStart(int useEnergy, const std::vector<int64_t>& toyClientActionIds) {
    Json::Value record(Json::objectValue);
    record["use_energy"] = useEnergy;
    for (int64_t id : toyClientActionIds) record["toy_client_action_id_list"].append(static_cast<Json::Int64>(id));
    awaitAnswer(kCraneStartAwaited, kCraneStartFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCraneGameStart, miniGameData(record));
}

void Comm::processTbCraneGameStart(Json::Value& data) {
    stopAwaitingAnswer(kCraneStartAwaited);
    CommResponse::logData("processTbCraneGameStart", data);
    CommResponse::walk(
        CommResponse::Shape::STANDARD, kCraneStartFailure, data,
        [](Json::Value& entry) { BlockGameMgr::instance()->setGameId(SafeJson::getNumberInt64(entry, "game_id")); },
        advanceLoading);
}

bool Comm::tbCraneGameInfo() {
    awaitAnswer(kCraneInfoAwaited, kCraneInfoFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCraneGameInfo, Json::Value());
}

void Comm::processTbCraneGameInfo(Json::Value& data) {
    stopAwaitingAnswer(kCraneInfoAwaited);
    CommResponse::logData("processTbCraneGameInfo", data);
    CommResponse::walk(
        CommResponse::Shape::STANDARD, kCraneInfoFailure, data,
        [](Json::Value& entry) { BlockGameMgr::instance()->setBlockGameInfo(entry); }, advanceLoading);
}

bool Comm::tbCraneGameContinue(int64_t gameId, int useGem) {
    Json::Value record(Json::objectValue);
    record["game_id"] = static_cast<Json::Int64>(gameId);
    record["use_gem"] = useGem;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCraneGameRestart, miniGameData(record));
}

void Comm::processTbCraneGameContinue(Json::Value& data) {
    CommResponse::logData("processTbCraneGameContinue", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "tb_crane_game_restart failure.", data, nullptr);
}

bool Comm::tbCraneGameEnd(const Json::Value& data) {
    awaitAnswer(kCraneEndAwaited, kCraneEndFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCraneGameEnd, data);
}

void Comm::processTbCraneGameEnd(Json::Value& data) {
    stopAwaitingAnswer(kCraneEndAwaited);
    hideWaitLayer();
    CommResponse::logData("processTbCraneGameEnd", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, kCraneEndFailure, data,
                       [](Json::Value& entry) { BlockGameMgr::instance()->setGameResult(entry); });
}

// --- candy factory -------------------------------------------------------------------------------------------

bool Comm::tbCandyFactoryAllFactoryGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyProductBatchAllFactoryGet,
                       Json::Value(), false);
}

void Comm::processTbCandyFactoryProductBatchAllGet(Json::Value& data) {
    answerCandy("processTbCandyFactoryProductBatchAllGet", data,
                [](CandyFactoryDataManager& factories, const Json::Value& answer) { factories.resAllProductInfo(answer); });
}

bool Comm::tbCandyFactoryProductGet(int64_t clientActionId, int objectId, bool single) {
    Json::Value record = idRecord(clientActionId);
    record["object_id"] = objectId;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(),
                       single ? CommMiniGame::kTbCandyProductGet : CommMiniGame::kTbCandyProductBatchGet,
                       listOf("candy_product_list", std::move(record)));
}

void Comm::processTbCandyFactoryProductGet(Json::Value& data) {
    answerCandy("processTbCandyFactoryProductGet", data, [](CandyFactoryDataManager& factories, const Json::Value& answer) {
        factories.resProductInfo(answer, true);
    });
}

void Comm::processTbCandyFactoryProductBatchGet(Json::Value& data) {
    answerCandy("processTbCandyFactoryProductBatchGet", data,
                [](CandyFactoryDataManager& factories, const Json::Value& answer) {
                    factories.resProductInfo(answer, false);
                });
}

bool Comm::tbCandyFactoryMake(int64_t clientActionId, int objectId, int productId, int factoryCount, bool single) {
    Json::Value record = idRecord(clientActionId);
    record["object_id"] = objectId;
    record["start_time"] = now();
    record["product_id"] = productId;
    record["factory_count"] = factoryCount;
    const bool tutorial = addTownTutorial(record);
    const char* name = tutorial ? CommMiniGame::kTbTutorialCandyMake
                       : single ? CommMiniGame::kTbCandyMake
                                : CommMiniGame::kTbCandyMakeBatch;
    // The purchase's wait layer stays up until the answer.
    awaitAnswer(kPurchaseAwaited, (std::string(name) + " failure.").c_str());
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), name, listOf("candy_produce_list", std::move(record)));
}

void Comm::answerCandyPurchase(const char* handler, Json::Value& data, bool single) {
    stopAwaitingAnswer(kPurchaseAwaited);
    answerCandyIds(handler, data, [single](CandyFactoryDataManager& factories, const std::vector<int64_t>& ids) {
        factories.resCandyProduce(ids, single);
    });
}

void Comm::processTbCandyFactoryMake(Json::Value& data) { answerCandyPurchase("processTbCandyFactoryMake", data, true); }

void Comm::processTbCandyFactoryMakeBatch(Json::Value& data) {
    answerCandyPurchase("processTbCandyFactoryMakeBatch", data, false);
}

void Comm::processTbTutorialCandyMake(Json::Value& data) { answerCandyPurchase("processTbTutorialCandyMake", data, true); }

bool Comm::tbCandyFlashComplete(int64_t clientActionId, int gems) {
    Json::Value record = idRecord(clientActionId);
    record["flash_complete_gem"] = gems;
    record["complete_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyFlashComplete,
                       listOf("candy_produce_list", std::move(record)));
}

void Comm::processTbCandyFlashComplete(Json::Value& data) {
    answerCandyIds("processTbCandyFlashComplete", data,
                   [](CandyFactoryDataManager& factories, const std::vector<int64_t>& ids) {
                       factories.resCandyFlashComplete(ids);
                   });
}

bool Comm::tbCandyFactoryReceive(int64_t clientActionId) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyReceive,
                       listOf("candy_receive_list", idRecord(clientActionId)));
}

void Comm::processTbCandyFactoryReceive(Json::Value& data) {
    answerCandyIds("processTbCandyFactoryReceive", data,
                   [](CandyFactoryDataManager& factories, const std::vector<int64_t>& ids) {
                       factories.resCandyReceive(ids);
                   });
}

bool Comm::tbCandyFactoryProduceGet(int64_t clientActionId) {
    Json::Value record = idRecord(clientActionId);
    record["target_user_id"] = static_cast<Json::Int64>(EnvMgr::instance()->getUserId());
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyProduceGet,
                       listOf("candy_produce_list", std::move(record)));
}

void Comm::processTbCandyFactoryProduceGet(Json::Value& data) {
    answerCandy("processTbCandyFactoryProduceGet", data, [](CandyFactoryDataManager& factories, const Json::Value& answer) {
        factories.resCandyProduceState(answer);
    });
}

// --- toy lab -------------------------------------------------------------------------------------------------

bool Comm::toyCompositeEventGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyCompositeEventGet, Json::Value());
}

const CommFeatureTable& CommMiniGame::table() {
    static const CommFeatureTable kTable{
        {
            {kTbCandyProductBatchAllFactoryGet, &Comm::processTbCandyFactoryProductBatchAllGet},
            {kTbCandyProductGet, &Comm::processTbCandyFactoryProductGet},
            {kTbCandyProductBatchGet, &Comm::processTbCandyFactoryProductBatchGet},
            {kTbCandyMake, &Comm::processTbCandyFactoryMake},
            {kTbCandyMakeBatch, &Comm::processTbCandyFactoryMakeBatch},
            {kTbTutorialCandyMake, &Comm::processTbTutorialCandyMake},
            {kTbCandyFlashComplete, &Comm::processTbCandyFlashComplete},
            {kTbCandyReceive, &Comm::processTbCandyFactoryReceive},
            {kTbCandyProduceGet, &Comm::processTbCandyFactoryProduceGet},
            {kTbMiniGameToyInfo, &Comm::processTbMiniGameToyInfo},
            {kTbCraneGameStart, &Comm::processTbCraneGameStart},
            {kTbCraneGameInfo, &Comm::processTbCraneGameInfo},
            {kTbCraneGameRestart, &Comm::processTbCraneGameContinue},
            {kTbCraneGameEnd, &Comm::processTbCraneGameEnd},
        },
        {kToyCompositeEventGet},
    };
    return kTable;
}
