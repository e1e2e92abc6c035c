// Map-object action builders: each builds its record(s) into "object_list" and queues the action; the
// client has already applied the change it tells.
#include "Comm/CommMapObject.h"

#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"

namespace {

using Int64 = Json::Int64;

// Gives the time in the JSON library's own 64-bit type, so it enters a record without being
// narrowed to int.
Int64 now() { return static_cast<Int64>(EnvMgr::instance()->getCurrentTime()); }

// Builds the smallest record, an id and the moment of the act; the caller names the time field
// because each action has its own. For id 42 and "sell_time" it holds client_action_id 42 and
// sell_time set to the current time.
Json::Value idRecord(int64_t clientActionId, const char* timeKey) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Int64>(clientActionId);
    record[timeKey] = now();
    return record;
}

// Serves both storing and deleting, which send the same three fields and differ only in the action
// name.
Json::Value keepRecord(int64_t clientActionId, int objectId) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Int64>(clientActionId);
    record["object_id"] = objectId;
    record["del_time"] = now();
    return record;
}

// The build becomes openable at the moment of the request, so "openable_time" is the current time
// and not the time the build would have ended.
Json::Value unlockRecord(int64_t clientActionId, int gemPrice) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Int64>(clientActionId);
    record["openable_time"] = now();
    record["build_gem"] = gemPrice;
    return record;
}

}  // namespace

// Takes the record by value: callers that pass their own variable keep it unchanged, and the copy
// is moved into the list. Appending to the missing "object_list" turns it into an array, so even a
// single record travels as a list of one.
bool Comm::queueObjectList(const char* name, Json::Value record, bool flush) {
    Json::Value data(Json::objectValue);
    data["object_list"].append(std::move(record));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), name, data, flush);
}

// Puts all pairs into one action, in their given order. The first of a pair is the client action
// id, the second the object id. With an empty list the loop adds nothing, and the data is queued
// as a null value without "object_list".
bool Comm::queueObjectDeletes(const char* name, const ObjectPairList& objects) {
    Json::Value data;
    for (const auto& object : objects) data["object_list"].append(keepRecord(object.first, object.second));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), name, data, true);
}

// Chooses the action name for a new object and completes its record. The caller's record is
// changed in place: it may gain the tutorial's marks and an "event_id".
bool Comm::buildObjectMake(Json::Value& record, const char* tutorialName, const char* discountName,
                           const char* plainName) {
    // Without a login id above 0 nothing is queued, and the record is still untouched.
    if (EnvMgr::instance()->getLoginId() <= 0) return false;
    // The null test comes first, so for decorations addTownTutorial is not called and cannot alter
    // the record.
    const bool tutorial = tutorialName && addTownTutorial(record);
    ObjectDiscountEvent* discount = EventMgr::instance()->getObjectDiscountEvent(SafeJson::getInt(record, "object_id"));
    // Added whenever a discount event exists for the object, even if the tutorial name wins below.
    if (discount) record["event_id"] = discount->event_id;
    // The tutorial goes before the discount, the discount before the plain name. A building with a
    // running discount is sent as kTbTutorialObjectMake during the tutorial and as
    // kTbObjectDiscountMake otherwise.
    const char* name = tutorial ? tutorialName : discount ? discountName : plainName;
    // The only queueing in these builders that passes false for flush; the others pass true.
    return queueObjectList(name, record, false);
}

bool Comm::tbObjectMake(Json::Value& record) {
    return buildObjectMake(record, CommMapObject::kTbTutorialObjectMake, CommMapObject::kTbObjectDiscountMake, CommMapObject::kTbObjectMake);
}

// The null name switches the tutorial branch off, leaving only the discount and plain names.
bool Comm::tbObjectDecoMake(Json::Value& record) {
    return buildObjectMake(record, nullptr, CommMapObject::kTbDecoObjectDiscountMake, CommMapObject::kTbDecoObjectMake);
}

bool Comm::tbObjectUnlockBuildTimeCost(int64_t clientActionId, int gemPrice) {
    return queueObjectList(CommMapObject::kTbObjectUnlockBuildTimeCost, unlockRecord(clientActionId, gemPrice), true);
}

bool Comm::tbObjectDecoUnlockBuildTimeCost(int64_t clientActionId, int gemPrice) {
    return queueObjectList(CommMapObject::kTbDecoObjectUnlockBuildTimeCost, unlockRecord(clientActionId, gemPrice), true);
}

bool Comm::tbObjectOpen(int64_t clientActionId) {
    return queueObjectList(CommMapObject::kTbObjectOpen, idRecord(clientActionId, "opened_time"), true);
}

bool Comm::tbObjectDecoOpen(int64_t clientActionId) {
    return queueObjectList(CommMapObject::kTbDecoObjectOpen, idRecord(clientActionId, "opened_time"), true);
}

bool Comm::tbObjectPoll(Json::Value& record) { return queueObjectList(CommMapObject::kTbObjectPoll, record, true); }

bool Comm::tbObjectDecoPoll(Json::Value& record) { return queueObjectList(CommMapObject::kTbDecoObjectPoll, record, true); }

bool Comm::tbObjectKeep(int64_t clientActionId, int objectId) {
    return queueObjectList(CommMapObject::kTbObjectKeep, keepRecord(clientActionId, objectId), true);
}

bool Comm::tbObjectDecoKeep(int64_t clientActionId, int objectId) {
    return queueObjectList(CommMapObject::kTbDecoObjectKeep, keepRecord(clientActionId, objectId), true);
}

bool Comm::tbObjectMove(Json::Value& record) { return queueObjectList(CommMapObject::kTbObjectMove, record, true); }

bool Comm::tbObjectDecoMove(Json::Value& record) { return queueObjectList(CommMapObject::kTbDecoObjectMove, record, true); }

bool Comm::tbObjectDelete(ObjectPairList objects) { return queueObjectDeletes(CommMapObject::kTbObjectDelete, objects); }

bool Comm::tbObjectDeleteCost(ObjectPairList objects) { return queueObjectDeletes(CommMapObject::kTbObjectDeleteCost, objects); }

bool Comm::tbObjectUpgrade(Json::Value& record) { return queueObjectList(CommMapObject::kTbObjectUpgrade, record, true); }

bool Comm::tbObjectUpgradeCost(Json::Value& record) { return queueObjectList(CommMapObject::kTbObjectUpgradeCost, record, true); }

// Its answer is the one that reaches the building again: processTbObjectUpgradeFinish looks it up
// by the id sent here.
bool Comm::tbObjectUpgradeFinish(int64_t clientActionId, int level) {
    Json::Value record = idRecord(clientActionId, "finish_time");
    record["upgrade_level"] = level;
    return queueObjectList(CommMapObject::kTbObjectUpgradeFinish, record, true);
}

bool Comm::tbObjectSlotExtend(Json::Value& record) { return queueObjectList(CommMapObject::kTbObjectSlotExtend, record, true); }

bool Comm::tbObjectSell(int64_t clientActionId) {
    return queueObjectList(CommMapObject::kTbObjectSell, idRecord(clientActionId, "sell_time"), true);
}

bool Comm::tbObjectDecoSell(int64_t clientActionId) {
    return queueObjectList(CommMapObject::kTbDecoObjectSell, idRecord(clientActionId, "sell_time"), true);
}

// A stored object has no place on the map, so the record carries no client action id; kind, level
// and count say what is sold.
bool Comm::tbInventoryObjectSell(int objectId, int level, int count) {
    Json::Value record(Json::objectValue);
    record["object_id"] = objectId;
    record["object_level"] = level;
    record["sell_count"] = count;
    record["sell_time"] = now();
    return queueObjectList(CommMapObject::kTbInventoryObjectSell, record, true);
}

// Like tbInventoryObjectSell but without a level.
bool Comm::tbInventoryDecoObjectSell(int objectId, int count) {
    Json::Value record(Json::objectValue);
    record["object_id"] = objectId;
    record["sell_count"] = count;
    record["sell_time"] = now();
    return queueObjectList(CommMapObject::kTbInventoryDecoObjectSell, record, true);
}

// Queues the caller's record as it is, without the login check and the discount lookup of
// tbObjectDecoMake.
bool Comm::tbObjectDecoMakeCost(Json::Value& record) { return queueObjectList(CommMapObject::kTbDecoObjectMakeCost, record, true); }
