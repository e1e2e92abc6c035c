#pragma once
// One mission definition of the static tables ("tb_daily_mission_list", "tb_achieve_mission_list"): what
// it counts, its condition, the least town level and its rewards. The welcome-mission event names its
// missions by the same type names. A plain value, copied member by member.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/Reward.h"

class MissionInfo {
public:
    enum MISSION_INFO_TYPE { DAILY = 0, ACHIEVE = 1 };

    enum MISSION_TYPE {
        NONE = 0,
        ATTENDANCE_STAMP_COUNT = 1,
        COMBI_TOY_LABORATORY_COUNT,
        MAKE_CANDY_FACTORY_COUNT,
        FEED_TOY_COUNT,
        SEND_GIFT_FRIEND_TOWN_COUNT,
        COMBINE_BLOCK_GAME_CENTER_COUNT,
        VISIT_FRIEND_TOWN_COUNT,
        COLLECT_TOY_GRADE_COUNT,
        COLLECT_TOY_LEVEL_COUNT,
        COLLECT_TOY_COLOR_COUNT,
        PLACE_TOY_SHOWCASE_COUNT,
        BUY_SHOP_TOYBALL_ID,
        BUY_SHOP_SHOWCASE_ID,
        BUY_SHOP_OBJECT_ID,
        BUY_SHOP_DECO_ID,
        BUY_SHOP_CANDY_FACTORY_COUNT,
        BUY_SHOP_TOWER_COUNT,
        BUY_SHOP_SHOWCASE_COUNT,
        BUY_SHOP_DECO_ROAD_FENCE_COUNT,
        BUY_SHOP_DECO_DECORATION_COUNT,
        BUY_SHOP_DECO_NATURE_COUNT,
        EXPAND_NEW_AREA_COUNT,
        GATHER_COIN_SHOWCASE_COUNT,
        BUY_SHOP_TOYBALL_COUNT,
        PLACE_TOY_TOWNHALL_COUNT,
        PLACE_TOY_TOYBOX_COUNT,
        REMOVE_OBSTACLE_COUNT,
        ACHIEVE_TOWN_LEVEL,
        ACHIEVE_TOY_POINT,
        PLAY_BLOCK_GAME_CENTER_COUNT,
        ATTENDANCE_COUNT,
        COMPLETE_SETBOOK_ID,
        BUY_SHOP_TOWER_ID = 33,
    };

    // The type of its name (exact); NONE for any other text.
    static MISSION_TYPE getMissionTypeFromStr(const std::string& text);
    // One row of a mission list; an order of 0 becomes the mission id.
    static MissionInfo fromJson(const Json::Value& row);
    // A condition value as a number, as C's atoi reads it: leading blanks and a sign, then digits up to the
    // first other character; no digits is 0. Daily, achievement and welcome missions all read it so.
    static int parseConditionValue(const std::string& text);

    int32_t missionId = 0;
    std::string missionTypeName;
    MISSION_TYPE missionType = NONE;
    std::string conditionType;
    std::string conditionValue;  // a grade or colour name, or a decimal number such as an object id
    std::vector<Reward> rewards;
    int32_t levelMin = 0;
    int32_t order = 0;
};
