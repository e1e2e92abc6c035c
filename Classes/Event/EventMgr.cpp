/*
 * Sorts the event document's sections into one list per kind, answers lookups on them and derives
 * the HUD's event types and new marks. initInfo empties everything, fills the lists and rebuilds
 * the HUD list; refreshInfo later retires events whose time has run out and rebuilds it again. The
 * HUD list is a snapshot taken at those moments, while lookups and new marks test the records when
 * called. The ids of entered events live apart from the event data, in a file of their own.
 */
#include "Event/EventMgr.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbLeaderboard.h"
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
    // A section that is missing or not an array adds nothing, so its list stays as clear left it.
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
    // Naming Record selects the callback overload; a call that passes a list has Record deduced
    // from it and lands here.
    readSection<Record>(sections, name, [&list](const Record& record) { list.push_back(record); });
}

// A pointer into the list (const for a const list), or null.
template <class List, class Match>
auto firstOf(List& list, Match match) -> decltype(&list.front()) {
    // By reference, so the address returned is that of the list's own element and not of a copy.
    for (auto& record : list) {
        if (match(record)) return &record;
    }
    return nullptr;
}

bool enabled(const EventInfo& event) { return event.isEnable(); }

template <class Record>
Record* firstWithId(std::vector<Record>& list, int id) {
    return firstOf(list, [id](const Record& record) { return record.event_id == id; });
}

}  // namespace

bool EventMgr::initInfo(const Json::Value& doc) {
    // readSection only appends, so without this a second document would add to the records of the
    // first.
    clear();
    engine::log("initinfo = %s", doc.toStyledString().c_str());
    const Json::Value& sections = SafeJson::member(doc, "eventinfo");
    // One reading of the clock decides for the settlements and the toy sets alike.
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    readSection(sections, "USER_CURRENCY_LOGIN", login_stamp_events);
    readSection(sections, "FRIEND_INVITE", invite_friend_events);
    // At now 1000 an event ending at 1001 goes to the running list and one ending at 1000 to the
    // expired list. Ended settlements are kept because their ranking may still run.
    readSection<SettlementEvent>(sections, "TOY_PLACED", [this, now](const SettlementEvent& event) {
        (event.end_time - now >= 1 ? settlement_events : expired_settlement_events).push_back(event);
    });
    // A toy set that is over is dropped. Only end_time is tested, so one that has not started yet
    // is kept.
    readSection<ToySetEvent>(sections, "TOY_SET", [this, now](const ToySetEvent& event) {
        if (event.end_time - now > 0) toy_set_events.push_back(event);
    });
    readSection(sections, "WELCOME_MISSION", welcome_mission_events);
    readSection(sections, "ITEM_DISCOUNT", item_discount_events);
    readSection(sections, "OBJECT_DISCOUNT", object_discount_events);
    // Needs the lists above filled, but not the entered ids, which clear emptied and the next call
    // reads back.
    refreshHud();
    loadEnteredEventIds();
    return true;
}

// Empties memory only: the saved file keeps the entered ids, and entered_loaded makes enterEvent
// read them back before it adds one.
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
    entered_event_ids.clear();
    entered_loaded = false;
}

// The search order decides when two kinds share an id: a login stamp wins over a toy set. The
// caller gets the base type and is not told which list the record came from.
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
    // The id and the running test belong together: an ended discount for the same item does not
    // hide a running one further down the list.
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
        // claimable starts false and setClaimed raises it, so a freshly read record is passed over
        // even while it runs.
        if (event.isEnable() && event.level <= level && event.claimable) return &event;
    }
    return nullptr;
}

InviteFriendEvent* EventMgr::getValidInviteFriendEvent() { return firstOf(invite_friend_events, enabled); }

WelcomeMissionEvent* EventMgr::getValidWelcomeMissionEvent() {
    return firstOf(welcome_mission_events, enabled);
}

std::vector<ToySetEvent*> EventMgr::getValidtoySetEvent() {
    std::vector<ToySetEvent*> events;
    for (ToySetEvent& event : toy_set_events) {
        if (event.isEnable()) events.push_back(&event);
    }
    return events;
}

// Sums over every record with the id: two sets with 2 and 3 got toys give 5. An unknown id, or
// sets without user data yet, give 0.
int EventMgr::getToyCountFromSetEvent(int eventId) const {
    int got = 0;
    for (const ToySetEvent& event : toy_set_events) {
        if (event.event_id != eventId) continue;
        got += static_cast<int>(std::count_if(event.toy_get_info.begin(), event.toy_get_info.end(),
                                              [](const auto& toy) { return toy.second; }));
    }
    return got;
}

namespace {

// The valid record's time left while it runs, else the time until the first of the kind starts.
template <class Record>
int64_t refreshTime(const std::vector<Record>& list, const EventInfo* valid) {
    if (list.empty()) return -1;
    if (valid && valid->getRemainTime() > 0) return valid->getRemainTime();
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    for (const Record& record : list) {
        if (record.start_time - now > 0) return record.start_time - now;
    }
    return -1;
}

}  // namespace

int64_t EventMgr::getLoginStampEventRefreshTime() {
    return refreshTime(login_stamp_events, getValidLoginStampEvent());
}

int64_t EventMgr::getInviteFriendEventRefreshTime() {
    return refreshTime(invite_friend_events, getValidInviteFriendEvent());
}

int64_t EventMgr::getWelcomeMissionEventRefreshTime() {
    return refreshTime(welcome_mission_events, getValidWelcomeMissionEvent());
}

// --- the HUD's event list ----------------------------------------------------------------------------------

namespace {

// Over once its end has passed, as the data's reading files it; an event not started yet is not over.
bool isOver(const EventInfo& event) { return event.getRemainTime() < 1; }

template <class Record>
void dropOver(std::vector<Record>& list) {
    // remove_if moves the surviving records forward in their order, so a pointer taken into the
    // list before this may afterwards name another record.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Record& record) { return isOver(record); }), list.end());
}

// The ranking of an ended settlement event runs as a season of the settlement board, linked by its id.
constexpr int kSettlementRankingFactor = 3;

bool isRankingRunning(const SettlementEvent& event) {
    // Factor 0 means no ranking and ends the test before any season is looked up.
    if (event.ranking_factor == 0) return false;
    const tbLeaderboard* season = DataMgr::instance()->getSeasonBySeasonLinkId(kSettlementRankingFactor, event.event_id);
    return season && season->isProgress();
}

}  // namespace

// Login stamps, welcome missions and discounts are not pruned here; their getValid and discount
// lookups test isEnable on each call instead.
void EventMgr::refreshInfo() {
    dropOver(invite_friend_events);
    dropOver(toy_set_events);
    for (auto it = settlement_events.begin(); it != settlement_events.end();) {
        if (!isOver(*it)) {
            ++it;
            continue;
        }
        // Copied with its progress and unanswered claims before erase destroys it. erase returns
        // the following element, so this branch must not advance the iterator as well.
        expired_settlement_events.push_back(*it);
        it = settlement_events.erase(it);
    }
    // Comes last because it reads the lists changed above.
    refreshHud();
}

// The lists keep invitations and toy sets that have not started yet: those kinds show once one runs, as they
// did when a refresh dropped the others. A settlement to come shows, as it always has.
void EventMgr::refreshHud() {
    // Starting from empty keeps repeated calls from adding a type twice. The push order is the
    // index order of getHudEventTypeByIdx: a running invitation and an ended settlement with a
    // running ranking give {1, 3}, so index 1 is SETTLEMENT_RANKING.
    hud_event_types.clear();
    if (firstOf(invite_friend_events, enabled)) hud_event_types.push_back(INVITE_FRIEND);
    if (!settlement_events.empty()) hud_event_types.push_back(SETTLEMENT);
    if (isExpairSettlementEvent()) hud_event_types.push_back(SETTLEMENT_RANKING);
    if (firstOf(toy_set_events, enabled)) hud_event_types.push_back(TOY_SET);
}

int EventMgr::getHudEventTypeByIdx(int index) const {
    if (index < 0 || index >= getHudEventTypeCount()) {
        GAME_FAILED_CHECK("index is out of the hud event list.");
        // No EventType has this value, and the name and picture lookups answer it with an empty
        // string.
        return -1;
    }
    return hud_event_types[static_cast<std::size_t>(index)];
}

bool EventMgr::isNewMarkHudEvent() const {
    return isNewMarkInviteFriendEvent() || isNewMarkSettlementEvent() || isNewMarkToySetEvent();
}

bool EventMgr::isNewMarkInviteFriendEvent() const {
    const InviteFriendEvent* invite = firstOf(invite_friend_events, enabled);
    if (!invite) return false;
    // With reached_index 2 and rewarded_index 0, tiers 1 and 2 wait to be claimed. When both are
    // -1 the mark depends only on whether the event was entered.
    return invite->rewarded_index < invite->reached_index || !isEnteredEvent(invite->event_id);
}

// The running list is in the data's order: the search ends at the first event not running yet.
bool EventMgr::isNewMarkSettlementEvent() const {
    for (const SettlementEvent& event : settlement_events) {
        if (!event.isEnable()) return false;
        if (event.isYetReward() || !isEnteredEvent(event.event_id)) return true;
    }
    return false;
}

bool EventMgr::isNewMarkToySetEvent() const {
    for (const ToySetEvent& event : toy_set_events) {
        // Unlike the settlement search, this one passes over an event that is not running and goes
        // on to the later ones.
        if (!event.isEnable()) continue;
        if (event.isYetReward() || !isEnteredEvent(event.event_id)) return true;
    }
    return false;
}

// Asks for the season anew on each call, so the answer can change without a refreshInfo.
bool EventMgr::isExpairSettlementEvent() const {
    return std::any_of(expired_settlement_events.begin(), expired_settlement_events.end(), isRankingRunning);
}

SettlementEvent* EventMgr::getExpairSettlementEventFromIdx(std::size_t index) {
    // The index counts only events whose ranking runs, not positions in expired_settlement_events:
    // if the first has no ranking and the second does, index 0 is the second. The vector is
    // temporary, but its pointers lead into the member list and outlive it.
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

// Read when made as well: the toy lab's cross events ask before any event data arrives.
EventMgr::EventMgr() { loadEnteredEventIds(); }

void EventMgr::loadEnteredEventIds() {
    entered_event_ids.clear();
    // Set before the file is read, so a missing or unreadable file counts as loaded with an empty
    // list and enterEvent does not try again.
    entered_loaded = true;
    std::string text;
    Json::Value saved;
    if (!FileMgr::loadFile(kEnteredEventsFile, text) || !SafeJson::parse(text, saved)) return;
    const Json::Value& ids = SafeJson::member(saved, "list");
    if (!ids.isArray()) return;
    for (const Json::Value& id : ids) entered_event_ids.push_back(SafeJson::toInt64(id));
}

void EventMgr::saveEnteredEventIds() const {
    Json::Value saved(Json::objectValue);
    // A reference into the document, so the ids appended below end up in the text that is written.
    Json::Value& ids = saved["list"] = Json::Value(Json::arrayValue);
    for (int64_t id : entered_event_ids) ids.append(static_cast<Json::Int64>(id));
    const std::string text = saved.toStyledString();
    // A failed save is only logged; the ids stay in memory and go out with the next save.
    if (!FileMgr::saveFile(kEnteredEventsFile, text.data(), text.size())) GameLog::error("event_entered_list not saved.");
}

bool EventMgr::isEnteredEvent(int64_t eventId) const {
    return std::find(entered_event_ids.begin(), entered_event_ids.end(), eventId) != entered_event_ids.end();
}

// After a clear the list is not the file's: saving it then would forget every earlier id.
void EventMgr::enterEvent(int64_t eventId) {
    if (!entered_loaded) loadEnteredEventIds();
    // A known id ends here, which spares the file write and the mark refresh on later visits.
    if (isEnteredEvent(eventId)) return;
    entered_event_ids.push_back(eventId);
    saveEnteredEventIds();
    // Follows the change to the list, because the new-mark tests read it through isEnteredEvent.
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
    // The rows are indexed by type - 1, so they must keep the order of EventType and its values
    // must stay contiguous from 1: type 3 takes row 2, "E.RANK". The table is static, so the
    // pointer stays valid.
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

// Marks the toy only in toy_get_info, which the server's user data fills; before that arrives
// there is nothing to mark. The next user data replaces the list, and this mark with it.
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

// Reaches running settlements only: an id already moved to the expired list changes nothing.
// setProgress decides whether rewardCount may lower the stored value.
void EventMgr::addSettlementEvent(int eventId, int count, int rewardCount) {
    for (SettlementEvent& event : settlement_events) {
        if (event.event_id != eventId) continue;
        event.setProgress(count, rewardCount);
    }
    refreshStageNewMark();
}

void EventMgr::refreshStageNewMark() {
    // Without a town stage there is no mark to refresh and the call does nothing.
    if (StageTown* stage = StageTown::instance()) stage->refreshEventNewMark();
}
