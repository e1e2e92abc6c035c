#pragma once
// Price discounts: on one item ("ITEM_DISCOUNT") or on the build price of one map object
// ("OBJECT_DISCOUNT"). The discount list holds (key, rate in percent) in the data's order.
#include <cstdint>
#include <utility>
#include <vector>

#include "Event/EventInfo.h"

class DiscountEvent : public EventInfo {
public:
    std::vector<std::pair<int32_t, int32_t>> discounts;  // (key, rate)

    // The rate (percent) under key 0; 0 when the list has none.
    int getDiscountRate() const;
    // price x (100 - rate) / 100, truncated.
    int calcDiscountPrice(int price) const;
    // Whether the lists show the time left: the event's purchase period is shown.
    bool isViewEventPeriod() const { return is_purchase_period; }

protected:
    // The shared fields, then per "event_detail" element the condition's id and the members of its
    // discount object, named by their key in decimal.
    bool setDiscountInfo(const Json::Value& entry, const char* idKey, const char* tableKey, int32_t& id);
};

class ItemDiscountEvent : public DiscountEvent {
public:
    bool setInfo(const Json::Value& entry) override;
    // The discounted currency value of the item; -1 (failed check "item is null.") for an item the tables
    // do not know.
    int getDiscountPrice() const;

    int32_t item_id = 0;
};

class ObjectDiscountEvent : public DiscountEvent {
public:
    bool setInfo(const Json::Value& entry) override;
    // The discounted last currency make price of the object; -1 (failed check "object is null.") for an
    // object the tables do not know.
    int getDiscountPrice() const;

    int32_t object_id = 0;
};
