#pragma once
// One gacha machine of the static data, as far as the town opens its draw results: its name, its type
// text and the type that text maps to, and its id.
#include <string>

class GachaInfo {
public:
    enum TYPE : int { BOX = 0, BLOCK_GAME_CENTER = 1, UNKNOWN = 2 };

    // "BOX" and "BLOCK_GAME_CENTER"; any other text is UNKNOWN.
    static TYPE getGachaTypeFromStr(const std::string& typeName);

    std::string name;
    std::string typeName;
    TYPE type = UNKNOWN;
    int gachaId = 0;
};
