#pragma once
// The production, tower, collection and town tables of the static data, parsed by DataMgrTownTables.cpp.
#include <map>

#include "Data/DataMgr.h"
#include "Data/TbTownRecords.h"

struct DataMgr::TownTables {
    std::map<int, tbCandyProduct> candyProducts;
    std::map<ObjectLevelKey, tbToyTower> toyTowers;
    std::map<int, tbToyCollection> collections;
    std::map<int, tbTownRewardInfo> townRewards;
    std::map<int, tbTownUnlockInfo> townUnlocks;
};
