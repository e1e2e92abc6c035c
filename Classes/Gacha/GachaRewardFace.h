#pragma once
// How a gacha reward card shows a drawn prize: its display kind ("TOY" for a toy ball, "OBJECT", "ITEM" for
// any other item or a currency), its picture and its name. Empty for an id the tables do not hold.
#include <string>

struct Reward;

struct GachaRewardFace {
    std::string kind;
    std::string picture;
    std::string name;

    // A prize kind other than currency, item, object upgrade or object is a failed check and empty.
    static GachaRewardFace of(const Reward& reward);
};
