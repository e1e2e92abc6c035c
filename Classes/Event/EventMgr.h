#pragma once
// The registry of the timed events: one record per entry of the static event data, by value in a list per
// kind, in the data's order. Records handed out point into the lists and stay valid until the next
// initInfo or clear. Main thread.
#include <cstddef>
#include <vector>

#include <json/value.h>

#include "Event/DiscountEvent.h"
#include "Event/EventRecords.h"
#include "Event/WelcomeMissionEvent.h"
#include "Util/LazySingleton.h"

class EventMgr : public LazySingleton<EventMgr> {
    friend class LazySingleton<EventMgr>;

public:
    // Replaces every record from the event document's "eventinfo" sections; true.
    bool initInfo(const Json::Value& doc);
    void clear();

    // The first login stamp, invitation, settlement (running, then ended), toy set or welcome-mission
    // record with the id, or null; discounts are not searched.
    EventInfo* getEventById(int id);
    std::size_t getSettlementEventCnt() const { return settlement_events.size(); }
    // Null past the end.
    SettlementEvent* getSettlementEventFromIdx(std::size_t index);
    // The first enabled discount of the item or object, or null.
    ItemDiscountEvent* getItemDiscountEvent(int itemId);
    ObjectDiscountEvent* getObjectDiscountEvent(int objectId);
    // The first enabled login stamp with a day to claim whose level the player has reached, or null.
    LoginStampEvent* getValidLoginStampEvent();
    void refreshInfo();
    int getHudEventTypeCount();
    bool isNewMarkHudEvent();

private:
    EventMgr() = default;

    std::vector<LoginStampEvent> login_stamp_events;
    std::vector<InviteFriendEvent> invite_friend_events;
    std::vector<SettlementEvent> settlement_events;
    std::vector<SettlementEvent> expired_settlement_events;
    std::vector<ToySetEvent> toy_set_events;  // those not over when read
    std::vector<WelcomeMissionEvent> welcome_mission_events;
    std::vector<ItemDiscountEvent> item_discount_events;
    std::vector<ObjectDiscountEvent> object_discount_events;
};
