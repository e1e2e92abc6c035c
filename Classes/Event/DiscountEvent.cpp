#include "Event/DiscountEvent.h"

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

void DiscountEvent::readDiscounts(const Json::Value& table) {
    if (!table.isObject()) return;
    for (const std::string& name : table.getMemberNames()) {
        int64_t key = 0;
        if (!SafeJson::parseDecimal(name, key) || key < INT32_MIN || key > INT32_MAX) {
            GameLog::info("discount key '%s' of event %d is not a number.", name.c_str(), event_id);
            continue;
        }
        discounts.emplace_back(static_cast<int32_t>(key), SafeJson::getInt(table, name.c_str()));
    }
}

bool ItemDiscountEvent::setInfo(const Json::Value& entry) {
    if (!EventInfo::setInfo(entry)) return false;
    for (const Json::Value& detail : elements(entry, "event_detail")) {
        const Json::Value& condition = SafeJson::member(detail, "condition");
        item_id = SafeJson::getInt(condition, "item_id");
        readDiscounts(SafeJson::member(condition, "item_discount"));
    }
    return true;
}

bool ObjectDiscountEvent::setInfo(const Json::Value& entry) {
    if (!EventInfo::setInfo(entry)) return false;
    for (const Json::Value& detail : elements(entry, "event_detail")) {
        const Json::Value& condition = SafeJson::member(detail, "condition");
        object_id = SafeJson::getInt(condition, "object_id");
        readDiscounts(SafeJson::member(condition, "object_discount"));
    }
    return true;
}
