#pragma once
// The gacha machine and ticket tables of the static data, parsed by DataMgrGachaTables.cpp.
#include <vector>

#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"

struct DataMgr::GachaTables {
    // By order after each parse; the gacha data manager points into it until the next parse.
    std::vector<GachaInfo> gachaInfos;
    std::vector<GachaTicketListInfo> ticketInfos;  // table order
};
