#pragma once
// One block of "tb_block_assembly_list": its colour, its size within the colour and what combining the
// next smaller blocks into it costs. A plain value kept in table order by the static-data manager.
#include <string>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Data/CurrencyType.h"

struct BlockAssemblyInfo {
    enum BLOCK_LEVEL_TYPE { TINY = 0, SMALL = 1, MEDIUM = 2, LARGE = 3, LEVEL_TYPE_UNKNOWN = 4 };

    int blockId = 0;
    std::string blockType;  // a colour name
    int blockLevel = 0;     // 1 to 4 within the colour, also the number of its picture
    std::string blockLevelType;
    COLOR_TYPE color = COLOR_ALL;
    int levelType = LEVEL_TYPE_UNKNOWN;
    int combineSubBlockCount = 0;  // smaller blocks one combination consumes
    std::string combineCurrencyTypeName;
    int combineCurrencyTypeId = 0;
    int combineCurrencyValue = 0;  // the price of one block of this row
    CURRENCY_TYPE combineCurrency = CURRENCY_NONE;

    // LEVEL_TYPE_UNKNOWN, after a failed check, for any text but the four sizes.
    static int getBlockLevelTypeFromStr(const std::string& text);
    // A missing or mistyped key reads as 0 or the empty text.
    static BlockAssemblyInfo fromJson(const Json::Value& row);
};
