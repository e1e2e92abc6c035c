// Map-object actions: placing, opening, moving, storing, upgrading, selling and deleting objects and
// decorations. The client has applied every change before it sends it.
#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Tutorial/TutorialMgr.h"

namespace {

using Int64 = Json::Int64;

Int64 now() { return static_cast<Int64>(EnvMgr::instance()->getCurrentTime()); }

Json::Value idRecord(int64_t clientActionId, const char* timeKey) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Int64>(clientActionId);
    record[timeKey] = now();
    return record;
}

Json::Value keepRecord(int64_t clientActionId, int objectId) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Int64>(clientActionId);
    record["object_id"] = objectId;
    record["del_time"] = now();
    return record;
}

Json::Value unlockRecord(int64_t clientActionId, int gemPrice) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Int64>(clientActionId);
    record["openable_time"] = now();
    record["build_gem"] = gemPrice;
    return record;
}

}  // namespace

bool Comm::queueObjectList(const char* name, Json::Value record, bool flush) {
    Json::Value data(Json::objectValue);
    data["object_list"].append(std::move(record));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), name, data, flush);
}

bool Comm::queueObjectDeletes(const char* name, const ObjectPairList& objects) {
    Json::Value data;
    for (const auto& object : objects) data["object_list"].append(keepRecord(object.first, object.second));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), name, data, true);
}

bool Comm::buildObjectMake(Json::Value& record, const char* tutorialName, const char* discountName,
                           const char* plainName) {
    if (EnvMgr::instance()->getLoginId() <= 0) return false;
    int tutorialId = 0;
    int orderIndex = 0;
    const bool tutorial = tutorialName && TutorialMgr::instance()->getCurTutorialEvent("TOWN", tutorialId, orderIndex);
    if (tutorial) {
        record["tutorial_id"] = tutorialId;
        record["tutorial_order_index"] = orderIndex;
    }
    ObjectDiscountEvent* discount = EventMgr::instance()->getObjectDiscountEvent(SafeJson::getInt(record, "object_id"));
    if (discount) record["event_id"] = discount->event_id;
    const char* name = tutorial ? tutorialName : discount ? discountName : plainName;
    return queueObjectList(name, record, false);
}

bool Comm::tbObjectMake(Json::Value& record) {
    return buildObjectMake(record, "tb_tutorial_object_make", "tb_object_discount_make", "tb_object_make");
}

bool Comm::tbObjectDecoMake(Json::Value& record) {
    return buildObjectMake(record, nullptr, "tb_deco_object_discount_make", "tb_deco_object_make");
}

bool Comm::tbObjectUnlockBuildTimeCost(int64_t clientActionId, int gemPrice) {
    return queueObjectList("tb_object_unlock_build_time_cost", unlockRecord(clientActionId, gemPrice), true);
}

bool Comm::tbObjectDecoUnlockBuildTimeCost(int64_t clientActionId, int gemPrice) {
    return queueObjectList("tb_deco_object_unlock_build_time_cost", unlockRecord(clientActionId, gemPrice), true);
}

bool Comm::tbObjectOpen(int64_t clientActionId) {
    return queueObjectList("tb_object_open", idRecord(clientActionId, "opened_time"), true);
}

bool Comm::tbObjectDecoOpen(int64_t clientActionId) {
    return queueObjectList("tb_deco_object_open", idRecord(clientActionId, "opened_time"), true);
}

bool Comm::tbObjectPoll(Json::Value& record) { return queueObjectList("tb_object_poll", record, true); }

bool Comm::tbObjectDecoPoll(Json::Value& record) { return queueObjectList("tb_deco_object_poll", record, true); }

bool Comm::tbObjectKeep(int64_t clientActionId, int objectId) {
    return queueObjectList("tb_object_keep", keepRecord(clientActionId, objectId), true);
}

bool Comm::tbObjectDecoKeep(int64_t clientActionId, int objectId) {
    return queueObjectList("tb_deco_object_keep", keepRecord(clientActionId, objectId), true);
}

bool Comm::tbObjectMove(Json::Value& record) { return queueObjectList("tb_object_move", record, true); }

bool Comm::tbObjectDecoMove(Json::Value& record) { return queueObjectList("tb_deco_object_move", record, true); }

bool Comm::tbObjectDelete(ObjectPairList objects) { return queueObjectDeletes("tb_object_delete", objects); }

bool Comm::tbObjectDeleteCost(ObjectPairList objects) { return queueObjectDeletes("tb_object_delete_cost", objects); }

bool Comm::tbObjectUpgrade(Json::Value& record) { return queueObjectList("tb_object_upgrade", record, true); }

bool Comm::tbObjectUpgradeCost(Json::Value& record) { return queueObjectList("tb_object_upgrade_cost", record, true); }

bool Comm::tbObjectUpgradeFinish(int64_t clientActionId, int level) {
    Json::Value record = idRecord(clientActionId, "finish_time");
    record["upgrade_level"] = level;
    return queueObjectList("tb_object_upgrade_finish", record, true);
}

bool Comm::tbObjectSlotExtend(Json::Value& record) { return queueObjectList("tb_object_slot_extend", record, true); }

bool Comm::tbObjectSell(int64_t clientActionId) {
    return queueObjectList("tb_object_sell", idRecord(clientActionId, "sell_time"), true);
}

bool Comm::tbObjectDecoSell(int64_t clientActionId) {
    return queueObjectList("tb_deco_object_sell", idRecord(clientActionId, "sell_time"), true);
}

bool Comm::tbInventoryObjectSell(int objectId, int level, int count) {
    Json::Value record(Json::objectValue);
    record["object_id"] = objectId;
    record["object_level"] = level;
    record["sell_count"] = count;
    record["sell_time"] = now();
    return queueObjectList("tb_inventory_object_sell", record, true);
}

bool Comm::tbInventoryDecoObjectSell(int objectId, int count) {
    Json::Value record(Json::objectValue);
    record["object_id"] = objectId;
    record["sell_count"] = count;
    record["sell_time"] = now();
    return queueObjectList("tb_inventory_deco_object_sell", record, true);
}

bool Comm::tbObjectDecoMakeCost(Json::Value& record) { return queueObjectList("tb_deco_object_make_cost", record, true); }
