#pragma once
// The prizes of one drawn gacha as its answer element lists them: read and checked whole before anything
// moves, applied to the inventory once, and their best rank. Main thread only.
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/Reward.h"

class GachaPrizes {
public:
    // The element's "reward_list" in the server's order. False, with a logged error and no rewards, when a
    // prize gives a negative amount or an id the static data does not hold (an unknown currency, item or
    // object): nothing of such a draw may reach the inventory.
    static bool read(const Json::Value& element, std::vector<Reward>& rewards);
    // S beats A beats B beats C; an unknown or empty rank never wins; "C" when no prize has a known rank.
    static std::string bestRank(const std::vector<Reward>& rewards);
    // Every prize into the inventory, in order ("OBJECT" at level 1 with that level's balance slot count,
    // 1 without a balance row), the storage badge raised for items and objects, and the received prizes
    // reported to analytics in one event. A prize kind it does not know is a failed check and skipped.
    static void apply(const std::vector<Reward>& rewards);
};
