#pragma once
// One timed event of the static event data: the fields every kind shares. Each kind derives from it, is
// made by the event manager with its defaults, filled once by setInfo and kept by value in the manager's
// list of its kind. Plain values, copied member by member. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/Reward.h"

class EventInfo {
public:
    // The shared fields of one entry; false, leaving the record untouched, for a null or empty entry.
    virtual bool setInfo(const Json::Value& entry);
    // Runs on "android" and now (server time) lies in [start_time, end_time).
    virtual bool isEnable() const;
    // Seconds until end_time; negative once over.
    virtual int64_t getRemainTime() const;
    // Cached state a kind derives from its user data; none keeps any today.
    virtual void clearData() {}
    // A reward check sent from the device and its answer handled. Until then user data may have been
    // computed before the server had the claim, so it cannot take back what the claim took.
    void claimSent() { ++unanswered_claims; }
    void claimAnswered();
    bool hasUnansweredClaim() const { return unanswered_claims > 0; }

    int32_t event_id = 0;
    std::string event_type;
    int64_t start_time = 0;
    int64_t end_time = 0;
    int64_t end_purchase_time = 0;
    bool is_mail_reward = false;
    std::vector<std::string> device_types;
    std::vector<std::string> country_codes;  // kept, never tested
    bool is_purchase_period = false;
    int32_t unanswered_claims = 0;

protected:
    // The member when it is an array, else an empty one: the data's lists may be missing or of another type.
    static const Json::Value& elements(const Json::Value& object, const char* key);
    // {"product_type", "product_id", "product_value"} of a reward list entry.
    static Reward productReward(const Json::Value& entry);
    static int64_t now();
};
