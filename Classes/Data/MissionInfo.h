#pragma once
// What a mission counts, as the static tables and the welcome-mission event name it. The mission
// definition rows themselves come with the mission tables.
#include <string>

class MissionInfo {
public:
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
};
