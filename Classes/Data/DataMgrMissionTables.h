#pragma once
// The mission and leaderboard tables of the static data, parsed by DataMgrMissionTables.cpp.
#include <map>
#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbLeaderboard.h"

struct DataMgr::MissionTables {
    std::vector<MissionInfo> daily;     // table order
    std::vector<MissionInfo> achieve;   // table order
    std::map<std::string, tbLeaderboard> leaderboards;  // by key, byte-wise
};
