#pragma once
// The mission and leaderboard tables of the static data, parsed by DataMgrMissionTables.cpp.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbLeaderboard.h"

struct DataMgr::MissionTables {
    // One list of definitions in table order, with the place of each id's first row: every progress report
    // looks definitions up, mission by mission.
    struct Missions {
        std::vector<MissionInfo> rows;
        std::unordered_map<int, std::size_t> firstRowOfId;

        const MissionInfo* find(int missionId) const {
            const auto found = firstRowOfId.find(missionId);
            return found == firstRowOfId.end() ? nullptr : &rows[found->second];
        }
    };
    Missions daily;
    Missions achieve;
    std::map<std::string, tbLeaderboard> leaderboards;  // by key, byte-wise
};
