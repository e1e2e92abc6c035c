#pragma once
// The block game centre's tables of the static data, parsed by DataMgrGameCycleTables.cpp.
#include <vector>

#include "Data/DataMgr.h"
#include "Data/GameCycleLobbyInfo.h"

struct DataMgr::GameCycleTables {
    std::vector<GameCycleLobbyInfo> lobbyInfos;  // table order
};
