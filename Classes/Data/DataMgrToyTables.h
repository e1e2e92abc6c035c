#pragma once
// The toy and item tables of the static data, parsed by DataMgrToyTables.cpp.
#include <map>
#include <memory>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"

struct DataMgr::ToyTables {
    std::vector<std::unique_ptr<TbToy>> toys;
    std::map<int, const TbToy*> toysById;
    std::map<int, const TbToy*> toysByLinkItem;
    std::vector<std::unique_ptr<TbItem>> itemTable;  // row order
    std::vector<const TbItem*> shopToyBalls;
};
