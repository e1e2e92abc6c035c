/*
 * Keeps one slot's item from allocation to completion and carries it to and from JSON. allocate
 * stamps an id and a time from EnvMgr, setStartTime records the start, and isCompleted moves the
 * status on at the moment it is asked, as no timer here does so. A start time of 0 means not
 * started. Statuses travel as words, which serialize, deserialize and isKnownStatus look up in one
 * shared table.
 */
#include "Town/ObjectItem.h"

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

using Int64 = Json::Int64;

struct StatusName {
    ObjectItem::ITEM_STATUS status;
    const char* name;
};

// UNALLOCATED has no row, so serializing an empty slot ends in the failed check.
constexpr StatusName kStatusNames[] = {
    {ObjectItem::REGISTERED, "REGISTERED"},
    {ObjectItem::FINISHED, "FINISHED"},
    {ObjectItem::OPENED, "OPENED"},
    {ObjectItem::COMPOSITE, "COMPOSITE"},
};

}  // namespace

void ObjectItem::initialize(long mapObjectClientActionId) {
    m_mapObjectClientActionId = mapObjectClientActionId;
    m_status = UNALLOCATED;
}

void ObjectItem::allocate() {
    EnvMgr* env = EnvMgr::instance();
    m_used = true;
    m_clientActionId = env->increaseClientActionId();
    m_regTime = env->getCurrentTime();
    m_status = REGISTERED;
}

void ObjectItem::deallocate() {
    m_clientActionId = 0;
    m_regTime = 0;
    m_startTime = 0;
    m_endTime = 0;
    m_used = false;
    m_finished = false;
    m_status = UNALLOCATED;
}

void ObjectItem::setStartTime(long startTime) {
    if (m_startTime == 0) m_startTime = startTime;
}

bool ObjectItem::isCompleted() {
    if (m_startTime == 0) return false;
    // Relies on the enum's order: FINISHED, OPENED and COMPOSITE all lie above REGISTERED.
    if (m_status > REGISTERED) return true;
    if (m_status != REGISTERED) return false;
    // An end time equal to now counts as reached. getEndTime is virtual, so a derived item can
    // supply its own.
    if (getEndTime() > EnvMgr::instance()->getCurrentTime()) return false;
    m_status = FINISHED;
    return true;
}

void ObjectItem::serialize(Json::Value& out) {
    out["map_object_client_action_id"] = static_cast<Int64>(m_mapObjectClientActionId);
    out["client_action_id"] = static_cast<Int64>(m_clientActionId);
    out["reg_time"] = static_cast<Int64>(m_regTime);
    out["start_time"] = static_cast<Int64>(m_startTime);
    for (const StatusName& entry : kStatusNames) {
        if (entry.status == m_status) {
            out["status"] = entry.name;
            return;
        }
    }
    GAME_FAILED_CHECK("Unallocated item status in serialize.");
}

void ObjectItem::deserialize(const Json::Value& in) {
    m_mapObjectClientActionId = SafeJson::getInt64(in, "map_object_client_action_id");
    m_clientActionId = SafeJson::getInt64(in, "client_action_id");
    m_regTime = SafeJson::getInt64(in, "reg_time");
    m_startTime = SafeJson::getInt64(in, "start_time");
    m_endTime = SafeJson::getInt64(in, "end_time");
    const std::string status = SafeJson::getString(in, "status");
    for (const StatusName& entry : kStatusNames) {
        if (status == entry.name) {
            m_status = entry.status;
            return;
        }
    }
    // By now the ids and times are replaced, while m_status keeps its former value.
    GAME_FAILED_CHECK("Unallocated item status in deserialize.");
}

bool ObjectItem::isKnownStatus(const std::string& name) {
    for (const StatusName& entry : kStatusNames)
        if (name == entry.name) return true;
    return false;
}

void MapObjectAutoGenReward::resetEndTime(long now) {
    if (!m_info) {
        GAME_FAILED_CHECK("MapObject AutoGen Reward info is nullptr.");
        m_endTime = 0;
        return;
    }
    // With now 1000 and an interval of 300 the reward is due at 1300.
    m_endTime = now + m_info->interval;
}
