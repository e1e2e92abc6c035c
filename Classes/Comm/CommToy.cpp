// Toy, map-toy, coin and collection actions, and the toy answers that update the registry.
#include "Comm/CommToy.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "Town/MapObject.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"

namespace {

using Int64 = Json::Int64;

// Request times come from EnvMgr's clock, the same source for the builders that stamp a record
// themselves. The two builders that take a gatherTime for get_coin_time send the caller's value
// instead.
Int64 now() { return static_cast<Int64>(EnvMgr::instance()->getCurrentTime()); }
// EnvMgr keeps two ids and they are not interchangeable: the poll and move records carry this one
// as user_id, while tbToyMaxLevelListGet asks with loginId().
Int64 shownUserId() { return static_cast<Int64>(EnvMgr::instance()->getUserId()); }
Int64 loginId() { return static_cast<Int64>(EnvMgr::instance()->getLoginId()); }

// One text serves both awaitAnswer in tbToyCollectionGetReward and the grant below, so the wait
// and the grant name the same thing. Change it here and both follow.
const char* const kRewardAwaited = "the collection reward";
// The reward row in table() holds the address of this object, so it must outlive the table;
// namespace scope gives it that lifetime.
const CommGrant kRewardGrant{kRewardAwaited, CommGrant::Entries::NAMED, "collection_id"};
const char* const kRewardFailure = "processTbToyCollectionGetReward failure.";

// Builds a one-field object for data the client needs again when the answer comes. CommWorker
// leaves the attachment out of the posted text and puts it back on the answer's elements, so an
// attached value is not sent to the server that way. The cast names jsoncpp's own 64-bit type,
// because int64_t may be a different type of the same width and leave the choice of constructor
// ambiguous.
Json::Value attachmentOf(const char* key, int64_t value) {
    Json::Value attachment(Json::objectValue);
    attachment[key] = static_cast<Int64>(value);
    return attachment;
}

}  // namespace

// Asks for one toy by its client action id. The answer runs through processTbToyGet into
// addOrUpdateToy, which registers the toy and places it in its building if the town map is there.
bool Comm::tbToyGet(int64_t toyClientActionId) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyGet, listOf("toy_client_action_id_list", static_cast<Int64>(toyClientActionId)));
}

bool Comm::tbToyMapObjectPoll(int64_t toyClientActionId, int64_t mapObjectClientActionId) {
    Json::Value record(Json::objectValue);
    record["user_id"] = shownUserId();
    record["toy_client_action_id"] = static_cast<Int64>(toyClientActionId);
    record["map_object_client_action_id"] = static_cast<Int64>(mapObjectClientActionId);
    record["reg_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyMapObjectPoll, listOf("map_object_toy_list", record));
}

// Sends both ends of the move. The source matters again on the answer: processTbToyMapObjectMove
// finds the showcase the toy left by from_map_object_client_action_id and corrects its coins.
bool Comm::tbToyMapObjectMove(int64_t toyClientActionId, int64_t fromMapObjectClientActionId,
                              int64_t toMapObjectClientActionId) {
    Json::Value record(Json::objectValue);
    record["user_id"] = shownUserId();
    record["toy_client_action_id"] = static_cast<Int64>(toyClientActionId);
    record["from_map_object_client_action_id"] = static_cast<Int64>(fromMapObjectClientActionId);
    record["to_map_object_client_action_id"] = static_cast<Int64>(toMapObjectClientActionId);
    record["reg_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyMapObjectMove, listOf("map_object_toy_list", record));
}

bool Comm::tbToyMapObjectSell(int64_t toyClientActionId, int64_t mapObjectClientActionId) {
    Json::Value record(Json::objectValue);
    record["toy_client_action_id"] = static_cast<Int64>(toyClientActionId);
    record["map_object_client_action_id"] = static_cast<Int64>(mapObjectClientActionId);
    record["sell_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyMapObjectSell, listOf("map_object_toy_list", record));
}

// Despite the key's name, the list holds objects with the toy's id, its toy_id and the wanted lock
// state, while tbToyGet puts bare ids under the same key. The lock is not applied here;
// ToyAdminDataManager gets the answer.
bool Comm::tbToyLock(int64_t toyClientActionId, int toyId, bool locked) {
    Json::Value record(Json::objectValue);
    record["toy_client_action_id"] = static_cast<Int64>(toyClientActionId);
    record["toy_id"] = toyId;
    record["is_locked"] = locked;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyLock, listOf("toy_client_action_id_list", record));
}

// Repeats one record per feeding instead of sending a number. A count of 3 gives three equal
// records with the same request_time, since the record is filled once before the loop. A count of
// 0 or less adds nothing and data stays null, yet the action is still queued.
bool Comm::tbToyFeed(int64_t toyClientActionId, int toyId, int count) {
    Json::Value data;
    Json::Value record(Json::objectValue);
    record["toy_client_action_id"] = static_cast<Int64>(toyClientActionId);
    record["toy_id"] = toyId;
    record["request_time"] = now();
    for (int i = 0; i < count; ++i) data["toy_client_action_id_list"].append(record);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyFeed, data, false);
}

// The compact form of tbToyFeed: one record whose feed_count carries the number, so 3 feedings are
// one element and not three. Both actions share the handler processTbToyFeed.
bool Comm::tbToyFeedBatch(int64_t toyClientActionId, int toyId, int feedCount) {
    Json::Value record(Json::objectValue);
    record["toy_client_action_id"] = static_cast<Int64>(toyClientActionId);
    record["toy_id"] = toyId;
    record["feed_count"] = feedCount;
    record["request_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyFeedBatch, listOf("toy_client_action_id_list", record), false);
}

// Reports the coins gathered from a showcase together with the toys that earned them. The total
// comes from the caller and is not recomputed from the toys. Without a showcase nothing is queued
// and the result is false.
bool Comm::tbToyMapObjectCoinAutogen(Showcase* showcase, int totalCoins, int64_t gatherTime) {
    if (!showcase) return false;
    Json::Value record(Json::objectValue);
    for (Toy* toy : showcase->getToys()) {
        // Skipping before either append keeps the two lists parallel: position i in both means the
        // same toy. With toys A, null, B in the toy lab and C, the lists hold the ids of A and C
        // and the start times of A and C. If no toy qualifies, neither list key is in the record.
        if (!toy || toy->isInToyLab()) continue;
        record["toy_client_action_id_list"].append(static_cast<Int64>(toy->getClientActionId()));
        record["log_toy_autogen_start_time_list"].append(static_cast<Int64>(toy->getAutogenStartTime()));
    }
    record["map_object_client_action_id"] = static_cast<Int64>(showcase->getClientActionId());
    record["total_autogen_coin"] = totalCoins;
    record["get_coin_time"] = static_cast<Int64>(gatherTime);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyMapObjectCoinAutogen, listOf("map_object_toy_list", record));
}

// get_time is read from EnvMgr at the call, unlike get_coin_time in the showcase and town hall
// actions. The action goes out as kTbMapObjectGetCoinCapacity, so look for that name, not this
// method's, when following the request.
bool Comm::tbMapObjectCoinAutogen(int64_t mapObjectClientActionId, int coinCapacity, int64_t) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Int64>(mapObjectClientActionId);
    record["get_coin_capacity"] = coinCapacity;
    record["get_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbMapObjectGetCoinCapacity, listOf("object_list", record));
}

// Carries the hourly rate and the gather time, but no coin total: nothing is multiplied out on
// this side.
bool Comm::tbToyTownHallCoinAutogen(int64_t toyClientActionId, int64_t townHallClientActionId, int coinsPerHour,
                                    int64_t gatherTime) {
    Json::Value record(Json::objectValue);
    record["toy_client_action_id"] = static_cast<Int64>(toyClientActionId);
    record["town_hall_client_action_id"] = static_cast<Int64>(townHallClientActionId);
    record["autogen_coin_per_hour"] = coinsPerHour;
    record["get_coin_time"] = static_cast<Int64>(gatherTime);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyTownHallCoinAutogen, listOf("map_object_toy_list", record));
}

bool Comm::tbMapToyMake(int64_t clientActionId, int64_t mapObjectClientActionId, int toyId, int slotId) {
    Json::Value record(Json::objectValue);
    record["toy_id"] = toyId;
    record["slot_id"] = slotId;
    record["client_action_id"] = static_cast<Int64>(clientActionId);
    record["map_object_client_action_id"] = static_cast<Int64>(mapObjectClientActionId);
    record["reg_time"] = now();
    record["start_time"] = now();
    // addTownTutorial gets the record first and its result then picks the action name. Keep it as
    // a statement of its own: C++ does not fix the order in which one call's arguments are
    // evaluated, so inside the queueAction call it could run after listOf had read the record.
    const bool tutorial = addTownTutorial(record);
    // The two names lead to different handlers: the tutorial one also hides the packet loading
    // layer.
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), tutorial ? CommToy::kTbTutorialMapToyMake : CommToy::kTbMapToyMake, listOf("map_toy_list", record));
}

// finish_gem is the caller's figure. The accepted answer changes nothing in
// processTbMapToyFinishCost, so the gems are not charged there.
bool Comm::tbMapToyFinishCost(int64_t mapToyClientActionId, int64_t mapObjectClientActionId, int finishGems) {
    Json::Value record(Json::objectValue);
    record["map_toy_client_action_id"] = static_cast<Int64>(mapToyClientActionId);
    record["map_object_client_action_id"] = static_cast<Int64>(mapObjectClientActionId);
    record["finish_gem"] = finishGems;
    record["end_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbMapToyFinishCost, listOf("map_toy_list", record));
}

bool Comm::tbMapToyOpen(int64_t mapToyClientActionId, int64_t fromMapObjectClientActionId) {
    Json::Value record(Json::objectValue);
    record["map_toy_client_action_id"] = static_cast<Int64>(mapToyClientActionId);
    record["from_map_object_client_action_id"] = static_cast<Int64>(fromMapObjectClientActionId);
    record["open_time"] = now();
    // The factory's id travels twice: in the record for the server and as an attachment for
    // processTbMapToyOpen, which needs it to find the factory that shows the opened toy. The
    // attachment key must stay equal to the one that handler reads.
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbMapToyOpen, listOf("map_toy_list", record), true,
                          attachmentOf("attachClientActionId", fromMapObjectClientActionId));
}

bool Comm::tbMapToySell(int64_t mapToyClientActionId, int64_t mapObjectClientActionId) {
    Json::Value record(Json::objectValue);
    record["map_toy_client_action_id"] = static_cast<Int64>(mapToyClientActionId);
    record["map_object_client_action_id"] = static_cast<Int64>(mapObjectClientActionId);
    record["sell_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbMapToySell, listOf("map_toy_list", record));
}

// newToyClientActionId is the id the client expects the gathered toy to have. It is left out of
// the record and kept as an attachment, so that processTbMapToyGather can compare it with the id
// the server answers.
bool Comm::tbMapToyGather(int64_t mapToyClientActionId, int64_t fromMapObjectClientActionId,
                          int64_t toMapObjectClientActionId, int64_t newToyClientActionId) {
    Json::Value record(Json::objectValue);
    record["map_toy_client_action_id"] = static_cast<Int64>(mapToyClientActionId);
    record["from_map_object_client_action_id"] = static_cast<Int64>(fromMapObjectClientActionId);
    record["to_map_object_client_action_id"] = static_cast<Int64>(toMapObjectClientActionId);
    record["gather_time"] = now();
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbMapToyGather, listOf("map_toy_list", record), true,
                          attachmentOf("attachToyClientActionId", newToyClientActionId));
}

bool Comm::tbToyCollectionGet(int64_t userId, int64_t targetId, bool toyBook, bool setBook) {
    Json::Value data;
    // A book that was not asked for becomes a null pointer and is skipped, so the list gets one
    // record per wanted book, TOY_BOOK before SET_BOOK. With toyBook false and setBook true it
    // holds the SET_BOOK record alone; with both false, data stays null and the action is queued
    // without a list.
    for (const char* type : {toyBook ? "TOY_BOOK" : nullptr, setBook ? "SET_BOOK" : nullptr}) {
        if (!type) continue;
        Json::Value record(Json::objectValue);
        record["user_id"] = static_cast<Int64>(userId);
        record["target_id"] = static_cast<Int64>(targetId);
        record["collection_type"] = type;
        data["collection_list"].append(record);
    }
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyCollectionGet, data);
}

bool Comm::tbToyCollectionGetReward(int collectionId) {
    // The claim's wait layer stays up until the answer.
    awaitAnswer(kRewardAwaited, kRewardFailure, {collectionId});
    // Queued after awaitAnswer, because the worker thread may take the action as soon as it is in
    // the queue and the wait should be registered by then.
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyCollectionGetReward, listOf("collection_id_list", collectionId));
}

bool Comm::tbToyMaxLevelListGet() { return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbToyMaxLevelListGet, userListOf(loginId())); }

bool Comm::tbToyCollectionPointAllGet() { return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommToy::kTbTcpAllMaxLevelGet, Json::Value()); }

void Comm::processTbToyMapObjectPoll(Json::Value& data) {
    CommResponse::logData("processTbToyMapObjectPoll", data);
    // The null step means an accepted element has nothing to apply here; the walk is still needed,
    // as it is what acts on a refusal. The other handlers that pass nullptr and no closing step
    // work the same way.
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbToyMapObjectPoll failure.", data, nullptr);
}

void Comm::processTbToyMapObjectMove(Json::Value& data) {
    CommResponse::logData("processTbToyMapObjectMove", data);
    // The showcase that lost the toy gets the server's coin figure. The isObject test comes before
    // isMember because jsoncpp does not allow a member lookup on a value such as a number or text.
    // Presence is what counts: a sent 0 passes and is set.
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbToyMapObjectMove failure.", data, [](Json::Value& entry) {
        StageTown* stage = StageTown::instance();
        TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
        // Without the figure the showcase keeps the coins it holds.
        if (!map || !entry.isObject() || !entry.isMember("from_map_object_coin_capacity")) return;
        // The id may name no object, or a map object of another kind. The cast gives null in both
        // cases and the answer is then ignored.
        auto* showcase = dynamic_cast<Showcase*>(map->getMapObject(SafeJson::getInt64(entry, "from_map_object_client_action_id")));
        if (showcase) showcase->setfixedAutogenCoin(SafeJson::getInt(entry, "from_map_object_coin_capacity"));
    });
}

void Comm::processTbMapToyMake(Json::Value& data) {
    CommResponse::logData("processTbMapToyMake", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbMapToyMake failure.", data, nullptr);
}

void Comm::processTbTutorialMapToyMake(Json::Value& data) {
    CommResponse::logData("processTbTutorialMapToyMake", data);
    // Hidden before the walk, so the loading layer goes away for accepted and refused answers
    // alike.
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    // One restart however many elements refuse: a second would start over the restart already under way.
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbTutorialMapToyMake failure.", data, nullptr);
}

void Comm::processTbMapToyFinishCost(Json::Value& data) {
    CommResponse::logData("processTbMapToyFinishCost", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbMapToyFinishCost failure.", data, nullptr);
}

void Comm::processTbMapToySell(Json::Value& data) {
    CommResponse::logData("processTbMapToySell", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbMapToySell failure.", data, nullptr);
}

void Comm::processTbMapToyOpen(Json::Value& data) {
    CommResponse::logData("processTbMapToyOpen", data);
    Json::ArrayIndex index = 0;
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbMapToyOpen failure.", data, [&data, &index](Json::Value& entry) {
        // Each call of the step takes the next attached factory id: the first call reads position
        // 0, the second position 1. The increment must therefore stay outside any condition, or
        // later elements would get another toy's factory.
        const int64_t factoryId = CommResponse::attachedValue(data, "attachClientActionId", index++);
        // The set events are credited before the factory is looked up and do not depend on it, so
        // they count even when the player has left the town. The isArray test lets an answer
        // without the list pass.
        const Json::Value& events = SafeJson::member(entry, "toy_set_event_list");
        if (events.isArray()) {
            for (const Json::Value& event : events)
                EventMgr::instance()->addToyToSetEvent(SafeJson::getInt(event, "event_id"), SafeJson::getInt(event, "toy_id"));
        }
        StageTown* stage = StageTown::instance();
        // The opened toy's id and its is_new flag are given to the factory that was asked to open
        // it. Without a town stage or that factory, this part of the answer is dropped.
        if (ToyFactory* factory = stage ? stage->toyFactoryOnMap(factoryId) : nullptr)
            factory->setToyOpenData(SafeJson::getInt64(entry, "toy_client_action_id"), SafeJson::getBool(entry, "is_new"));
    });
}

// Checks that client and server agree on the new toy's id before anything is applied. The walk
// step shares index and mismatched across elements, so both live outside the lambda and are
// captured by reference.
void Comm::processTbMapToyGather(Json::Value& data) {
    CommResponse::logData("processTbMapToyGather", data);
    Json::ArrayIndex index = 0;
    bool mismatched = false;
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbMapToyGather failure.", data, [&](Json::Value& entry) {
        // After the first mismatch the remaining elements are ignored, so the restart is asked for
        // once and no later element is applied.
        if (mismatched) return;
        const int64_t toyId = SafeJson::getInt64(entry, "toy_client_action_id");
        if (toyId != CommResponse::attachedValue(data, "attachToyClientActionId", index++)) {
            mismatched = true;
            CommResponse::restart("processTbMapToyGather failure.", "toy_client_action_id ERROR");
            return;
        }
        EnvMgr* env = EnvMgr::instance();
        // Keeps the client's id counter above the gathered toy's id, so that the id is not given
        // out again. With toyId 50, a counter at 50 or lower becomes 51, while one at 60 stays: it
        // is never moved back.
        if (env->getClientActionId() <= toyId) env->setClientActionId(static_cast<long>(toyId + 1));
        const Json::Value& events = SafeJson::member(entry, "toy_event_response_list");
        if (events.isArray()) {
            for (const Json::Value& event : events)
                EventMgr::instance()->addSettlementEvent(SafeJson::getInt(event, "event_id"), SafeJson::getInt(event, "count"),
                                                         SafeJson::getInt(event, "reward_count"));
        }
        // A gathered toy can change the collection, so its data is asked for again, but only if
        // checkInstance reports a manager.
        if (ToyCollectionDataManager::checkInstance()) ToyCollectionDataManager::instance()->reqGetInfo();
    });
}

void Comm::processTbToyGet(Json::Value& data) {
    CommResponse::logData("processTbToyGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbToyGet failure.", data,
                       [this](Json::Value& entry) { addOrUpdateToy(entry); });
}

void Comm::processTbMapObjectCoinAutogen(Json::Value& data) {
    CommResponse::logData("processTbMapObjectCoinAutogen", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbMapObjectCoinAutogen failure.", data, nullptr);
}

void Comm::processTbToyMapObjectCoinAutogen(Json::Value& data) {
    CommResponse::logData("processTbToyMapObjectCoinAutogen", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbToyMapObjectCoinAutogen failure.", data, nullptr);
}

void Comm::processTbToyMapObjectSell(Json::Value& data) {
    CommResponse::logData("processTbToyMapObjectSell", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbToyMapObjectSell failure.", data, nullptr);
}

// Two rows of the table lead here, kTbToyFeed and kTbToyFeedBatch, so a refused batch is reported
// with the same failure text.
void Comm::processTbToyFeed(Json::Value& data) {
    CommResponse::logData("processTbToyFeed", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "tb_toy_feed failure.", data, nullptr);
}

void Comm::processTbToyLock(Json::Value& data) {
    CommResponse::logData("processTbToyLock", data);
    // Once for the whole answer: resToyLock walks the list itself, and once per element would show its
    // lock message once per toy.
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbToyLock failure.", data, nullptr, [&data] {
        if (ToyAdminDataManager::checkInstance()) ToyAdminDataManager::instance()->resToyLock(data);
    });
}

// Refreshes objects that are on the town map from the server's record. An unknown id, or an answer
// that arrives outside the town, is ignored; no object is created here.
void Comm::processTbMapObjectGet(Json::Value& data) {
    static constexpr char kFailed[] = "processTbMapObjectGet failed";
    CommResponse::logData("processTbMapObjectGet", data);
    CommResponse::walk(
        CommResponse::Shape::TOLERANT, kFailed, data,
        [](Json::Value& entry) {
            StageTown* stage = StageTown::instance();
            TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
            MapObject* object = map ? map->getMapObject(SafeJson::getInt64(entry, "client_action_id")) : nullptr;
            if (object) object->deserialize(entry);
        },
        CommResponse::ClosingStep(), kFailed);
}

void Comm::processTbToyCollectionGet(Json::Value& data) {
    CommResponse::logData("processTbToyCollectionGet", data);
    // No work per element: the closing step hands the whole answer to the manager, which therefore
    // gets data as it came and not single entries.
    CommResponse::walk(CommResponse::Shape::LAST_RESULT, "processTbToyCollectionGet failure.", data, nullptr, [&data] {
        if (ToyCollectionDataManager::checkInstance()) ToyCollectionDataManager::instance()->resGetInfo(data);
    });
}

void Comm::processTbToyCollectionGetReward(Json::Value& data) {
    CommResponse::logData("processTbToyCollectionGetReward", data);
    CommResponse::walk(CommResponse::Shape::LAST_RESULT, kRewardFailure, data, nullptr, [&data] {
        if (ToyCollectionDataManager::checkInstance()) ToyCollectionDataManager::instance()->resGetReward(data);
    });
    // an empty list reaches no manager, yet the claim's wait layer must not stay up
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

void Comm::processTbToyTownHallCoinAutogen(Json::Value& data) {
    CommResponse::logData("processTbToyTownHallCoinAutogen", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbToyTownHallCoinAutogen failure.", data, nullptr);
}

// Passes the level list of each accepted element on to ToyMgr as it is; the list is not checked
// here for being present or an array.
void Comm::processTbToyMaxLevelListGet(Json::Value& data) {
    CommResponse::logData("processTbToyMaxLevelListGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbToyMaxLevelListGet failure.", data, [](Json::Value& entry) {
        ToyMgr::instance()->deserializeMaxLevel(SafeJson::member(entry, "tb_toy_max_level_list"));
    });
}

void Comm::processTbToyCollectionPointAllGet(Json::Value& data) {
    static constexpr char kFailed[] = "processTbToyCollectionPointAllGet failed";
    CommResponse::logData("processTbToyCollectionPointAllGet", data);
    // A refused element carries no levels: it must not empty the earned table.
    CommResponse::walk(
        CommResponse::Shape::TOLERANT, kFailed, data,
        [](Json::Value& entry) {
            ToyMgr::instance()->setEarnedCollectedPointLevel(SafeJson::member(entry, "max_toy_collection_level"));
        },
        CommResponse::ClosingStep(), kFailed);
}

// Registers a toy from a server record with ToyMgr and, where possible, puts it into its building
// on the town map. The result is null only when ToyMgr gives no toy. A toy that could not be
// placed is still returned, since it is registered all the same. The caller must not delete it.
Toy* Comm::addOrUpdateToy(const Json::Value& record) {
    const Json::Value& slot = SafeJson::member(record, "map_object_slot_id");
    Toy* toy = ToyMgr::instance()->addToy(
        SafeJson::getInt64(record, "client_action_id"), SafeJson::getInt(record, "toy_id"),
        SafeJson::getInt64(record, "reg_time"), SafeJson::getInt(record, "toy_level"), -1,
        SafeJson::getInt(record, "toy_exp"), -1, -1, 0, SafeJson::toInt64(slot), SafeJson::getInt64(record, "autogen_start_time"));
    if (!toy) return nullptr;
    // Before the building gets the toy, so that the toy already carries the record's data when it
    // is added.
    toy->setAddData(record);
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    // An absent or null slot means the toy stands in no building, and without a town map there is
    // nothing to place it in. Both are normal and end here without a log line.
    if (slot.isNull() || !map) return toy;
    // Despite its name, the slot field is used as the id of a map object: a value of 77 looks up
    // the object with client action id 77. A missing object and one that is not a ToyBuilding both
    // end in the failed check below.
    auto* building = dynamic_cast<ToyBuilding*>(map->getMapObject(SafeJson::toInt64(slot)));
    if (building) building->addToy(toy, false);
    else GAME_FAILED_CHECK("ToyBuilding obj is nullptr.");
    return toy;
}

// Links each action name to the handler of its answer. The table is built once, at the first call,
// and callers get a reference to that one object. A new action needs its name in the header and a
// row here; a row may also carry a grant, as the reward's does. Two names may share a handler, but
// a misplaced pair would send an answer to the wrong one.
const CommFeatureTable& CommToy::table() {
    static const CommFeatureTable kTable{
        {
            {kTbToyGet, &Comm::processTbToyGet},
            {kTbToyMapObjectPoll, &Comm::processTbToyMapObjectPoll},
            {kTbMapObjectGetCoinCapacity, &Comm::processTbMapObjectCoinAutogen},
            {kTbToyMapObjectCoinAutogen, &Comm::processTbToyMapObjectCoinAutogen},
            {kTbMapObjectGet, &Comm::processTbMapObjectGet},
            {kTbToyLock, &Comm::processTbToyLock},
            {kTbToyMapObjectSell, &Comm::processTbToyMapObjectSell},
            {kTbToyFeed, &Comm::processTbToyFeed},
            {kTbToyFeedBatch, &Comm::processTbToyFeed},
            {kTbToyCollectionGet, &Comm::processTbToyCollectionGet},
            {kTbToyCollectionGetReward, &Comm::processTbToyCollectionGetReward, &kRewardGrant},
            {kTbToyTownHallCoinAutogen, &Comm::processTbToyTownHallCoinAutogen},
            {kTbToyMaxLevelListGet, &Comm::processTbToyMaxLevelListGet},
            {kTbTcpAllMaxLevelGet, &Comm::processTbToyCollectionPointAllGet},
            {kTbToyMapObjectMove, &Comm::processTbToyMapObjectMove},
            {kTbMapToyMake, &Comm::processTbMapToyMake},
            {kTbTutorialMapToyMake, &Comm::processTbTutorialMapToyMake},
            {kTbMapToyFinishCost, &Comm::processTbMapToyFinishCost},
            {kTbMapToySell, &Comm::processTbMapToySell},
            {kTbMapToyOpen, &Comm::processTbMapToyOpen},
            {kTbMapToyGather, &Comm::processTbMapToyGather},
        },
        {
        },
    };
    return kTable;
}
