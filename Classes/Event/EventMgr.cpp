#include "Event/EventMgr.h"

#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "engine/base/Log.h"

namespace {

// Every entry of the section as a record of its kind; keep decides where it goes, or that it is dropped.
template <class Record, class Keep>
void readSection(const Json::Value& sections, const char* name, Keep keep) {
    const Json::Value& section = SafeJson::member(sections, name);
    if (!section.isArray()) return;
    for (const Json::Value& entry : section) {
        Record record;
        record.setInfo(entry);
        keep(record);
    }
}

template <class Record>
void readSection(const Json::Value& sections, const char* name, std::vector<Record>& list) {
    readSection<Record>(sections, name, [&list](const Record& record) { list.push_back(record); });
}

template <class Record, class Match>
Record* firstOf(std::vector<Record>& list, Match match) {
    for (Record& record : list) {
        if (match(record)) return &record;
    }
    return nullptr;
}

template <class Record>
Record* firstWithId(std::vector<Record>& list, int id) {
    return firstOf(list, [id](const Record& record) { return record.event_id == id; });
}

}  // namespace

bool EventMgr::initInfo(const Json::Value& doc) {
    clear();
    engine::log("initinfo = %s", doc.toStyledString().c_str());
    const Json::Value& sections = SafeJson::member(doc, "eventinfo");
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    readSection(sections, "USER_CURRENCY_LOGIN", login_stamp_events);
    readSection(sections, "FRIEND_INVITE", invite_friend_events);
    readSection<SettlementEvent>(sections, "TOY_PLACED", [this, now](const SettlementEvent& event) {
        (event.end_time - now >= 1 ? settlement_events : expired_settlement_events).push_back(event);
    });
    readSection<ToySetEvent>(sections, "TOY_SET", [this, now](const ToySetEvent& event) {
        if (event.end_time - now > 0) toy_set_events.push_back(event);
    });
    readSection(sections, "WELCOME_MISSION", welcome_mission_events);
    readSection(sections, "ITEM_DISCOUNT", item_discount_events);
    readSection(sections, "OBJECT_DISCOUNT", object_discount_events);
    return true;
}

void EventMgr::clear() {
    login_stamp_events.clear();
    invite_friend_events.clear();
    settlement_events.clear();
    expired_settlement_events.clear();
    toy_set_events.clear();
    welcome_mission_events.clear();
    item_discount_events.clear();
    object_discount_events.clear();
}

EventInfo* EventMgr::getEventById(int id) {
    if (EventInfo* found = firstWithId(login_stamp_events, id)) return found;
    if (EventInfo* found = firstWithId(invite_friend_events, id)) return found;
    if (EventInfo* found = firstWithId(settlement_events, id)) return found;
    if (EventInfo* found = firstWithId(expired_settlement_events, id)) return found;
    if (EventInfo* found = firstWithId(toy_set_events, id)) return found;
    return firstWithId(welcome_mission_events, id);
}

SettlementEvent* EventMgr::getSettlementEventFromIdx(std::size_t index) {
    return index < settlement_events.size() ? &settlement_events[index] : nullptr;
}

ItemDiscountEvent* EventMgr::getItemDiscountEvent(int itemId) {
    return firstOf(item_discount_events,
                   [itemId](const ItemDiscountEvent& event) { return event.item_id == itemId && event.isEnable(); });
}

ObjectDiscountEvent* EventMgr::getObjectDiscountEvent(int objectId) {
    return firstOf(object_discount_events, [objectId](const ObjectDiscountEvent& event) {
        return event.object_id == objectId && event.isEnable();
    });
}

LoginStampEvent* EventMgr::getValidLoginStampEvent() {
    const int level = InventoryMgr::instance()->getLevel();
    for (LoginStampEvent& event : login_stamp_events) {
        if (event.isEnable() && event.level <= level && event.claimable) return &event;
    }
    return nullptr;
}
