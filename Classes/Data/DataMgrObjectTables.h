#pragma once
// The map-object tables of the static data, parsed by DataMgrObjectTables.cpp.
#include <map>
#include <memory>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"

struct DataMgr::ObjectTables {
    std::vector<std::unique_ptr<TbObject>> objects;  // row order
    std::vector<TbObject*> shopShowcases;
    std::vector<TbObject*> shopFacilities;
    std::vector<TbObject*> shopDecos;
    std::map<ObjectLevelKey, TbObjectSlotPrice> slotPrices;
    std::map<ObjectLevelKey, TbObjectBalance> balances;
    std::map<ObjectLevelKey, TbObjectUpgrade> upgrades;
    std::map<int, int> maxLevels;
    std::map<int, int> maxImageSteps;
    std::map<int, std::map<int, int>> limits;  // object id -> town level -> limit
    std::map<int, TbShowcase> showcases;
};
