/*
 * Turns one row of a mission table into a MissionInfo value and reads mission texts as types and
 * numbers. fromJson keeps the type and condition as text, and resolves only the type at once
 * through getMissionTypeFromStr. The condition value stays a string until parseConditionValue is
 * called on it, because it may be a name as well as a number.
 */
#include "Data/MissionInfo.h"

#include <algorithm>
#include <cstdint>

#include "Frame/SafeJson.h"

MissionInfo::MISSION_TYPE MissionInfo::getMissionTypeFromStr(const std::string& text) {
    // In type order from 1.
    static const char* const kNames[] = {
        "ATTENDANCE_STAMP_COUNT", "COMBI_TOY_LABORATORY_COUNT", "MAKE_CANDY_FACTORY_COUNT", "FEED_TOY_COUNT",
        "SEND_GIFT_FRIEND_TOWN_COUNT", "COMBINE_BLOCK_GAME_CENTER_COUNT", "VISIT_FRIEND_TOWN_COUNT",
        "COLLECT_TOY_GRADE_COUNT", "COLLECT_TOY_LEVEL_COUNT", "COLLECT_TOY_COLOR_COUNT", "PLACE_TOY_SHOWCASE_COUNT",
        "BUY_SHOP_TOYBALL_ID", "BUY_SHOP_SHOWCASE_ID", "BUY_SHOP_OBJECT_ID", "BUY_SHOP_DECO_ID",
        "BUY_SHOP_CANDY_FACTORY_COUNT", "BUY_SHOP_TOWER_COUNT", "BUY_SHOP_SHOWCASE_COUNT",
        "BUY_SHOP_DECO_ROAD_FENCE_COUNT", "BUY_SHOP_DECO_DECORATION_COUNT", "BUY_SHOP_DECO_NATURE_COUNT",
        "EXPAND_NEW_AREA_COUNT", "GATHER_COIN_SHOWCASE_COUNT", "BUY_SHOP_TOYBALL_COUNT", "PLACE_TOY_TOWNHALL_COUNT",
        "PLACE_TOY_TOYBOX_COUNT", "REMOVE_OBSTACLE_COUNT", "ACHIEVE_TOWN_LEVEL", "ACHIEVE_TOY_POINT",
        "PLAY_BLOCK_GAME_CENTER_COUNT", "ATTENDANCE_COUNT", "COMPLETE_SETBOOK_ID", "BUY_SHOP_TOWER_ID",
    };
    // The array takes its size from its entries, so a missing or extra name stops the build. Two
    // swapped names would pass and give wrong types, so the order has to be kept by hand.
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == BUY_SHOP_TOWER_ID, "one name per type");
    // Type 1 is at index 0, hence the minus one: FEED_TOY_COUNT is type 4 and stands at index 3.
    for (int type = ATTENDANCE_STAMP_COUNT; type <= BUY_SHOP_TOWER_ID; ++type) {
        if (text == kNames[type - 1]) return static_cast<MISSION_TYPE>(type);
    }
    return NONE;
}

MissionInfo MissionInfo::fromJson(const Json::Value& row) {
    MissionInfo mission;
    mission.missionId = SafeJson::getInt(row, "mission_id");
    mission.missionTypeName = SafeJson::getString(row, "mission_type");
    // An unknown name gives NONE, but the row is still accepted and keeps its text in
    // missionTypeName.
    mission.missionType = getMissionTypeFromStr(mission.missionTypeName);
    const Json::Value& condition = SafeJson::member(row, "condition_conf");
    // Without a condition both texts stay empty.
    if (!condition.empty()) {
        mission.conditionType = SafeJson::getString(condition, "type");
        mission.conditionValue = SafeJson::getString(condition, "value");
    }
    mission.levelMin = SafeJson::getInt(row, "level_min");
    mission.order = SafeJson::getInt(row, "order_seq");
    if (mission.order == 0) mission.order = mission.missionId;
    const Json::Value& rewards = SafeJson::member(row, "reward");
    // A reward that is not an array leaves the list empty. Only type, id and value are read; the
    // other Reward members keep their defaults.
    if (rewards.isArray()) {
        for (const Json::Value& entry : rewards) {
            Reward reward;
            reward.type = SafeJson::getString(entry, "type");
            reward.id = SafeJson::getInt(entry, "id");
            reward.value = SafeJson::getInt(entry, "value");
            mission.rewards.push_back(reward);
        }
    }
    return mission;
}

int MissionInfo::parseConditionValue(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    // One sign at most is taken, so "+-5" has no digit next and gives 0.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    // Held wide and cut to the int range, so that an overlong number reads as a bound, never overflows.
    int64_t number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // The cap is 2147483648, one above INT32_MAX, so that the smallest int can still be
        // reached after negation. Ten times the cap fits easily in 64 bits.
        number = std::min<int64_t>(number * 10 + (text[at] - '0'), int64_t{INT32_MAX} + 1);
    }
    if (negative) number = -number;
    // "99999999999" is held at 2147483648 and cut to 2147483647; with a minus sign it becomes
    // -2147483648.
    return static_cast<int>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
}
