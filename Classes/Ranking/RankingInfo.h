#pragma once
// One ranked player of a ranking answer: who, the portrait, the level, the place and the board's points.
#include <cstdint>
#include <string>

#include <json/value.h>

struct RankingInfo {
    std::string userKey;
    int64_t userId = 0;
    std::string portrait;  // a URL, or the number of a built-in portrait
    std::string nickname;
    int32_t level = 0;
    int32_t ranking = 0;  // 1 is first, 0 not ranked
    int32_t score = 0;

    // Every field from the object; a missing key or one of another kind leaves its default.
    void deserialize(const Json::Value& object);
};
