#pragma once
// The level part of a profile ("status" of a "user_profile_get" element).
#include <cstdint>
#include <string>

#include <json/value.h>

class ProfileUserStatus {
public:
    // Fills every field; missing or mistyped keys read as 0 or empty.
    void deserialize(const Json::Value& status);
    bool isGuideTown() const;

    int64_t userId = 0;
    int32_t exp = 0;  // shown against the span of the current level
    int32_t totalExp = 0;
    int32_t level = 0;
    int32_t levelPercent = 0;  // 0 to 100, the gauge width
    std::string insertDate;    // as sent
};
