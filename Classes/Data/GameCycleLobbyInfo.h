#pragma once
// One entry of the block game centre's lobby table "tb_game_cycle_lobby_list": its kind, title, picture,
// energy per play and retry terms. A plain value kept in table order by the static-data manager.
#include <string>

#include <json/value.h>

struct GameCycleLobbyInfo {
    enum GAME_CYCLE_TYPE {
        GC_NONE = 0,
        GC_BLOCK_MACHINE = 1,
        GC_BLOCK_EXCHANGE = 2,
        GC_TOY_BALL_EXCHANGE = 3,
        GC_GACHA_REWARD = 4,
    };

    int gameCycleTypeId = 0;
    GAME_CYCLE_TYPE type = GC_NONE;
    std::string gameCycleType;
    std::string gameCycleTitle;
    std::string gameCycleImg;
    int gameUseEnergy = 0;
    int gameRetryCost = 0;
    int gameRetryBonus = 0;

    // GC_NONE for any text but the four kinds.
    static GAME_CYCLE_TYPE getTypeFromString(const std::string& text);
    // A missing or mistyped key reads as 0 or the empty text.
    static GameCycleLobbyInfo fromJson(const Json::Value& row);
};
