#pragma once
// The block game centre's tables of the static data, parsed by DataMgrGameCycleTables.cpp.
#include <vector>

#include "Data/BlockAssemblyInfo.h"
#include "Data/BlockExchangeInfo.h"
#include "Data/DataMgr.h"
#include "Data/GameCycleLobbyInfo.h"

struct DataMgr::GameCycleTables {
    // Each in table order.
    std::vector<GameCycleLobbyInfo> lobbyInfos;
    std::vector<BlockAssemblyInfo> blockAssemblyInfos;
    std::vector<BlockExchangeInfo> blockExchangeInfos;
};
