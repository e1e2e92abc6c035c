/*
 * Reads the fields shared by the event kinds from one JSON entry and answers whether the event
 * runs now and how long it has left. The derived setInfo methods call this one first and stop when
 * it returns false.
 */
#include "Event/EventInfo.h"

#include <algorithm>

#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"

namespace {

std::vector<std::string> texts(const Json::Value& array) {
    std::vector<std::string> out;
    for (const Json::Value& text : array) out.push_back(SafeJson::toString(text));
    return out;
}

}  // namespace

bool EventInfo::setInfo(const Json::Value& entry) {
    if (entry.empty()) return false;
    event_id = SafeJson::getInt(entry, "event_id");
    event_type = SafeJson::getString(entry, "event_type");
    start_time = SafeJson::getInt64(entry, "start_time");
    end_time = SafeJson::getInt64(entry, "end_time");
    end_purchase_time = SafeJson::getInt64(entry, "end_purchase_time");
    is_mail_reward = SafeJson::getBool(entry, "is_mail_reward");
    is_purchase_period = SafeJson::getBool(entry, "is_purchase_period");
    device_types = texts(elements(entry, "device_type"));
    country_codes = texts(elements(entry, "country_code"));
    return true;
}

bool EventInfo::isEnable() const {
    // The clock is read once, so both ends are tested against the same moment: with start 100 and
    // end 200, 100 is enabled and 200 is not.
    const int64_t current = now();
    return std::find(device_types.begin(), device_types.end(), "android") != device_types.end() &&
           start_time <= current && current < end_time;
}

int64_t EventInfo::getRemainTime() const { return end_time - now(); }

const Json::Value& EventInfo::elements(const Json::Value& object, const char* key) {
    // Static, so the returned reference stays valid while a caller loops over it.
    static const Json::Value kNone(Json::arrayValue);
    const Json::Value& value = SafeJson::member(object, key);
    return value.isArray() ? value : kNone;
}

Reward EventInfo::productReward(const Json::Value& entry) {
    Reward reward;
    reward.type = SafeJson::getString(entry, "product_type");
    reward.id = SafeJson::getInt(entry, "product_id");
    reward.value = SafeJson::getInt(entry, "product_value");
    return reward;
}

int64_t EventInfo::now() { return EnvMgr::instance()->getCurrentTime(); }

// Stops at 0: a count of -1 would make the next claimSent look answered.
void EventInfo::claimAnswered() {
    if (unanswered_claims > 0) --unanswered_claims;
}
