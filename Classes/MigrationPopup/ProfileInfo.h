#pragma once
// The profile of an account found on the game server, as the migration profile popup shows it.
#include <cstdint>
#include <string>

#include <json/value.h>

struct ProfileInfo {
    std::string img_url;
    std::string town_name;
    int32_t user_level = 0;
    int32_t coin = 0;
    int32_t gem = 0;
    int32_t star_point = 0;

    // Every field from the element; a missing or mistyped key gives its empty value.
    static ProfileInfo fromJson(const Json::Value& element);
};
