#include "Event/EventMgr.h"

#include <algorithm>

#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Town/StageTown.h"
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
    hud_event_types.clear();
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

InviteFriendEvent* EventMgr::getValidInviteFriendEvent() {
    for (InviteFriendEvent& event : invite_friend_events) {
        if (event.isEnable()) return &event;
    }
    return nullptr;
}

WelcomeMissionEvent* EventMgr::getValidWelcomeMissionEvent() { return nullptr; }

std::vector<ToySetEvent*> EventMgr::getValidtoySetEvent() { return {}; }

int EventMgr::getToyCountFromSetEvent(int) const { return 0; }

int64_t EventMgr::getLoginStampEventRefreshTime() { return -1; }

int64_t EventMgr::getInviteFriendEventRefreshTime() { return -1; }

int64_t EventMgr::getWelcomeMissionEventRefreshTime() { return -1; }

// --- the HUD's event list ----------------------------------------------------------------------------------

namespace {

template <class Record>
bool anyEnabled(const std::vector<Record>& list) {
    return std::any_of(list.begin(), list.end(), [](const Record& record) { return record.isEnable(); });
}

template <class Record>
void dropOver(std::vector<Record>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Record& record) { return !record.isEnable(); }),
               list.end());
}

// Every tier whose need the count has reached, in order, past those already rewarded.
bool hasUnclaimedTier(const SettlementEvent& event) {
    const auto reached = std::count_if(event.reward_tiers.begin(), event.reward_tiers.end(),
                                       [&event](const auto& tier) { return tier.first <= event.count; });
    return reached > event.reward_count;
}

// The ranking seasons come with the rankings; until then an ended event with a ranking counts as in season.
bool isRankingRunning(const SettlementEvent& event) { return event.ranking_factor != 0; }

bool hasUnclaimedReward(const ToySetEvent& event) {
    if (event.is_received_reward || event.toy_get_info.empty()) return false;
    return std::all_of(event.toy_get_info.begin(), event.toy_get_info.end(), [](const auto& toy) { return toy.second; });
}

}  // namespace

void EventMgr::refreshInfo() {
    dropOver(invite_friend_events);
    dropOver(toy_set_events);
    for (auto it = settlement_events.begin(); it != settlement_events.end();) {
        if (it->isEnable()) {
            ++it;
            continue;
        }
        expired_settlement_events.push_back(*it);
        it = settlement_events.erase(it);
    }
    refreshHud();
}

void EventMgr::refreshHud() {
    hud_event_types.clear();
    if (!invite_friend_events.empty()) hud_event_types.push_back(INVITE_FRIEND);
    if (anyEnabled(settlement_events)) hud_event_types.push_back(SETTLEMENT);
    if (isExpairSettlementEvent()) hud_event_types.push_back(SETTLEMENT_RANKING);
    if (!toy_set_events.empty()) hud_event_types.push_back(TOY_SET);
}

int EventMgr::getHudEventTypeByIdx(int index) const {
    if (index < 0 || index >= getHudEventTypeCount()) {
        GAME_FAILED_CHECK("index is out of the hud event list.");
        return -1;
    }
    return hud_event_types[static_cast<std::size_t>(index)];
}

bool EventMgr::isNewMarkHudEvent() const {
    return isNewMarkInviteFriendEvent() || isNewMarkSettlementEvent() || isNewMarkToySetEvent();
}

bool EventMgr::isNewMarkInviteFriendEvent() const {
    return std::any_of(invite_friend_events.begin(), invite_friend_events.end(), [this](const InviteFriendEvent& event) {
        return event.isEnable() && !isEnteredEvent(event.event_id);
    });
}

bool EventMgr::isNewMarkSettlementEvent() const {
    return std::any_of(settlement_events.begin(), settlement_events.end(), [this](const SettlementEvent& event) {
        return event.isEnable() && (hasUnclaimedTier(event) || !isEnteredEvent(event.event_id));
    });
}

bool EventMgr::isNewMarkToySetEvent() const {
    return std::any_of(toy_set_events.begin(), toy_set_events.end(), [this](const ToySetEvent& event) {
        return event.isEnable() && (hasUnclaimedReward(event) || !isEnteredEvent(event.event_id));
    });
}

bool EventMgr::isExpairSettlementEvent() const {
    return std::any_of(expired_settlement_events.begin(), expired_settlement_events.end(), isRankingRunning);
}

SettlementEvent* EventMgr::getExpairSettlementEventFromIdx(std::size_t index) {
    const std::vector<SettlementEvent*> events = getExpairSettlementEvents();
    return index < events.size() ? events[index] : nullptr;
}

std::vector<SettlementEvent*> EventMgr::getExpairSettlementEvents() {
    std::vector<SettlementEvent*> events;
    for (SettlementEvent& event : expired_settlement_events) {
        if (isRankingRunning(event)) events.push_back(&event);
    }
    return events;
}

namespace {

const char kEnteredEventsFile[] = "event_entered_list";

}  // namespace

void EventMgr::loadEnteredEventIds() {
    entered_event_ids.clear();
    entered_loaded = true;
    std::string text;
    Json::Value saved;
    if (!FileMgr::loadFile(kEnteredEventsFile, text) || !SafeJson::parse(text, saved)) return;
    const Json::Value& ids = SafeJson::member(saved, "list");
    if (!ids.isArray()) return;
    for (const Json::Value& id : ids) entered_event_ids.push_back(SafeJson::toInt64(id));
}

void EventMgr::saveEnteredEventIds() const {}

bool EventMgr::isEnteredEvent(int64_t eventId) const {
    return std::find(entered_event_ids.begin(), entered_event_ids.end(), eventId) != entered_event_ids.end();
}

void EventMgr::enterEvent(int64_t eventId) {
    if (isEnteredEvent(eventId)) return;
    entered_event_ids.push_back(eventId);
    Json::Value saved(Json::objectValue);
    Json::Value& ids = saved["list"] = Json::Value(Json::arrayValue);
    for (int64_t id : entered_event_ids) ids.append(static_cast<Json::Int64>(id));
    const std::string text = saved.toStyledString();
    if (!FileMgr::saveFile(kEnteredEventsFile, text.data(), text.size())) GameLog::error("event_entered_list not saved.");
    refreshStageNewMark();
}

namespace {

struct HudEventLook {
    const char* name;
    const char* icon;
};

const HudEventLook* hudEventLook(int type) {
    static const HudEventLook kLooks[] = {
        {"INVITE", "hud_btn_right_event_2depth_icon_invite.png"},
        {"COLLECT", "hud_btn_right_event_2depth_icon_collect.png"},
        {"E.RANK", "hud_btn_right_event_2depth_icon_erank.png"},
        {"SET", "hud_btn_right_event_2depth_icon_set.png"},
    };
    return type >= EventMgr::INVITE_FRIEND && type <= EventMgr::TOY_SET ? &kLooks[type - 1] : nullptr;
}

}  // namespace

std::string EventMgr::getEventNameByType(int type) {
    const HudEventLook* look = hudEventLook(type);
    return look ? look->name : "";
}

std::string EventMgr::getEventIconPathByType(int type) {
    const HudEventLook* look = hudEventLook(type);
    return look ? look->icon : "";
}

void EventMgr::addToyToSetEvent(int eventId, int toyId) {
    for (ToySetEvent& event : toy_set_events) {
        if (event.event_id != eventId) continue;
        // A toy the event does not list is not added.
        for (auto& toy : event.toy_get_info) {
            if (toy.first == toyId) toy.second = true;
        }
    }
    refreshStageNewMark();
}

void EventMgr::addSettlementEvent(int eventId, int count, int rewardCount) {
    for (SettlementEvent& event : settlement_events) {
        if (event.event_id != eventId) continue;
        event.count = count;
        event.reward_count = rewardCount;
    }
    refreshStageNewMark();
}

void EventMgr::refreshStageNewMark() {
    if (StageTown* stage = StageTown::instance()) stage->refreshEventNewMark();
}
