#include <algorithm>

#include "Data/DataMgrMissionTables.h"
#include "Frame/SafeJson.h"

namespace {

bool isListKind(int kind) { return kind == MissionInfo::DAILY || kind == MissionInfo::ACHIEVE; }

const MissionInfo* findMission(const std::vector<MissionInfo>& list, int missionId) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [missionId](const MissionInfo& mission) { return mission.missionId == missionId; });
    return found == list.end() ? nullptr : &*found;
}

const tbLeaderboard* seasonOfLink(const tbLeaderboard& board, int link) {
    for (const tbLeaderboard& season : board.seasons) {
        if (season.linkNumber == link) return &season;
    }
    return nullptr;
}

}  // namespace

// --- missions ------------------------------------------------------------------------------------------------

void DataMgr::setMissionInfo(int kind, const Json::Value& table) {
    if (!isListKind(kind)) return;
    std::vector<MissionInfo>& list = kind == MissionInfo::DAILY ? _missionTables->daily : _missionTables->achieve;
    list.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) list.push_back(MissionInfo::fromJson(row));
}

const std::vector<MissionInfo>& DataMgr::getMissionInfos(int kind) const {
    return kind == MissionInfo::ACHIEVE ? _missionTables->achieve : _missionTables->daily;
}

const MissionInfo* DataMgr::getMissionInfo(int kind, int missionId) const {
    return isListKind(kind) ? findMission(getMissionInfos(kind), missionId) : nullptr;
}

const MissionInfo* DataMgr::getMissionInfo(int missionId) const {
    if (const MissionInfo* daily = findMission(_missionTables->daily, missionId)) return daily;
    return findMission(_missionTables->achieve, missionId);
}

int DataMgr::getMissionInfoType(int missionId) const {
    if (findMission(_missionTables->daily, missionId)) return MissionInfo::DAILY;
    if (findMission(_missionTables->achieve, missionId)) return MissionInfo::ACHIEVE;
    return -1;
}

// --- leaderboards ----------------------------------------------------------------------------------------------

void DataMgr::setTbLeaderboard(const Json::Value& map) {
    if (!map.isObject()) return;
    // A board the new table leaves out keeps its earlier record.
    for (const std::string& key : map.getMemberNames()) {
        tbLeaderboard board;
        board.fromJson(map[key]);
        _missionTables->leaderboards[key] = std::move(board);
    }
}

void DataMgr::clearTbLeaderboard() { _missionTables->leaderboards.clear(); }

const tbLeaderboard* DataMgr::getLeaderboard(const std::string& key) const {
    const auto found = _missionTables->leaderboards.find(key);
    return found == _missionTables->leaderboards.end() ? nullptr : &found->second;
}

const tbLeaderboard* DataMgr::getLeaderboardSeason(const std::string& key, const std::string& boardId) const {
    const tbLeaderboard* board = getLeaderboard(key);
    return board ? board->getSeason(boardId) : nullptr;
}

const tbLeaderboard* DataMgr::getLeaderboardByRankingFactor(int factor, int link) const {
    for (const auto& [key, board] : _missionTables->leaderboards) {
        if (board.rankingFactor != factor) continue;
        if (link == 0) return &board;
        if (const tbLeaderboard* season = seasonOfLink(board, link)) return season;
    }
    return nullptr;
}

const tbLeaderboard* DataMgr::getSeasonBySeasonLinkId(int factor, int link) const {
    const tbLeaderboard* board = getLeaderboardByRankingFactor(factor, 0);
    return board ? seasonOfLink(*board, link) : nullptr;
}

std::vector<const tbLeaderboard*> DataMgr::getSeasonsBySeasonLinkIds(int factor,
                                                             const std::vector<int>& links) const {
    std::vector<const tbLeaderboard*> seasons;
    const tbLeaderboard* board = getLeaderboardByRankingFactor(factor, 0);
    if (!board) return seasons;
    for (const tbLeaderboard& season : board->seasons) {
        if (std::find(links.begin(), links.end(), season.linkNumber) != links.end()) seasons.push_back(&season);
    }
    return seasons;
}
