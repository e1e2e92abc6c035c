#pragma once
// The registry of the timed events: one record per entry of the static event data, by value in a list per
// kind, in the data's order. Records handed out point into the lists and stay valid until the next
// initInfo, refreshInfo or clear. Main thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "Event/DiscountEvent.h"
#include "Event/EventRecords.h"
#include "Event/WelcomeMissionEvent.h"
#include "Util/LazySingleton.h"

class EventMgr : public LazySingleton<EventMgr> {
    friend class LazySingleton<EventMgr>;

public:
    // The HUD's kinds of event.
    enum EventType : int { INVITE_FRIEND = 1, SETTLEMENT = 2, SETTLEMENT_RANKING = 3, TOY_SET = 4 };

    // Replaces every record from the event document's "eventinfo" sections; true.
    bool initInfo(const Json::Value& doc);
    void clear();

    // The first login stamp, invitation, settlement (running, then ended), toy set or welcome-mission
    // record with the id, or null; discounts are not searched.
    EventInfo* getEventById(int id);
    // A settlement event is running (not yet over when last refreshed).
    bool isValidSettlementEvent() const { return !settlement_events.empty(); }
    std::size_t getSettlementEventCnt() const { return settlement_events.size(); }
    // Null past the end.
    SettlementEvent* getSettlementEventFromIdx(std::size_t index);
    // The first enabled discount of the item or object, or null.
    ItemDiscountEvent* getItemDiscountEvent(int itemId);
    ObjectDiscountEvent* getObjectDiscountEvent(int objectId);
    // The first enabled login stamp with a day to claim whose level the player has reached, or null.
    LoginStampEvent* getValidLoginStampEvent();
    // The first enabled invitation, or null.
    InviteFriendEvent* getValidInviteFriendEvent();
    // The first welcome-mission record enabled for the player, or null.
    WelcomeMissionEvent* getValidWelcomeMissionEvent();
    // Every enabled toy set, in list order.
    std::vector<ToySetEvent*> getValidtoySetEvent();
    // Got toys over the toy sets with the id.
    int getToyCountFromSetEvent(int eventId) const;

    // Seconds until the valid event of the kind ends, else until the first of the kind starts; -1 when
    // there is neither.
    int64_t getLoginStampEventRefreshTime();
    int64_t getInviteFriendEventRefreshTime();
    int64_t getWelcomeMissionEventRefreshTime();

    // --- the HUD's event list ----------------------------------------------------------------------------
    // Drops the invitations and toy sets that are over, moves the settlements that are over to the ended
    // ones, then rebuilds the HUD's list. Events not started yet stay until they start.
    void refreshInfo();
    // The list in the order invitation, settlement, ranking of an ended settlement, toy set; each at most
    // once; invitations and toy sets only while one of them runs.
    void refreshHud();
    int getHudEventTypeCount() const { return static_cast<int>(hud_event_types.size()); }
    // -1 past the end.
    int getHudEventTypeByIdx(int index) const;
    bool isNewMarkHudEvent() const;
    bool isNewMarkInviteFriendEvent() const;
    bool isNewMarkSettlementEvent() const;
    bool isNewMarkToySetEvent() const;
    // An ended settlement event still has its ranking running.
    bool isExpairSettlementEvent() const;
    // The ended settlement events whose ranking season (factor 3, linked by the event id) runs.
    std::vector<SettlementEvent*> getExpairSettlementEvents();
    // Null past the end.
    SettlementEvent* getExpairSettlementEventFromIdx(std::size_t index);
    // Whether the player has opened the event's screen: the id is in the entered list.
    bool isEnteredEvent(int64_t eventId) const;
    // Adds the id to the entered list, saves it ("event_entered_list") and refreshes the stage's new mark;
    // nothing for an id already there. Reads the file first when a clear emptied the list.
    void enterEvent(int64_t eventId);
    // The entered list from "event_entered_list" (empty when missing or unreadable), and back.
    void loadEnteredEventIds();
    void saveEnteredEventIds() const;
    // "INVITE", "COLLECT", "E.RANK", "SET"; empty for another type.
    static std::string getEventNameByType(int type);
    // The type's entry picture; empty for another type.
    static std::string getEventIconPathByType(int type);
    // A toy of a toy-set event was obtained.
    void addToyToSetEvent(int eventId, int toyId);
    // A settlement event's counts from the server.
    void addSettlementEvent(int eventId, int count, int rewardCount);

private:
    EventMgr();
    static void refreshStageNewMark();

    std::vector<LoginStampEvent> login_stamp_events;
    std::vector<InviteFriendEvent> invite_friend_events;
    std::vector<SettlementEvent> settlement_events;
    std::vector<SettlementEvent> expired_settlement_events;
    std::vector<ToySetEvent> toy_set_events;  // those not over when read
    std::vector<WelcomeMissionEvent> welcome_mission_events;
    std::vector<ItemDiscountEvent> item_discount_events;
    std::vector<ObjectDiscountEvent> object_discount_events;
    std::vector<int> hud_event_types;
    std::vector<int64_t> entered_event_ids;  // as saved, read when made and by initInfo
    bool entered_loaded = false;  // entered_event_ids holds the file's list
};
