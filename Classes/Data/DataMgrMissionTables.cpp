/*
 * Holds the daily and achievement mission lists and the leaderboards, and answers lookups on them.
 * A mission list is rebuilt whole together with its id index, whereas leaderboards are merged key
 * by key and need an explicit clear to drop old ones. Lookups return pointers into these tables,
 * so a later set or clear can end them.
 */
#include <algorithm>

#include "Data/DataMgrMissionTables.h"
#include "Frame/SafeJson.h"

namespace {

bool isListKind(int kind) { return kind == MissionInfo::DAILY || kind == MissionInfo::ACHIEVE; }

const tbLeaderboard* seasonOfLink(const tbLeaderboard& board, int link) {
    for (const tbLeaderboard& season : board.seasons) {
        if (season.linkNumber == link) return &season;
    }
    return nullptr;
}

}  // namespace

// --- missions ------------------------------------------------------------------------------------------------

void DataMgr::setMissionInfo(int kind, const Json::Value& table) {
    // Leaves both lists as they are for a kind that is neither daily nor achievement.
    if (!isListKind(kind)) return;
    MissionTables::Missions& list = kind == MissionInfo::DAILY ? _missionTables->daily : _missionTables->achieve;
    list.rows.clear();
    list.firstRowOfId.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) {
        list.rows.push_back(MissionInfo::fromJson(row));
        // emplace does not overwrite, so a repeated id keeps its first row: ids 7, 9, 7 give 7 at
        // index 0 and 9 at index 1. The index stores places rather than pointers because rows may
        // move while the vector grows.
        list.firstRowOfId.emplace(list.rows.back().missionId, list.rows.size() - 1);
    }
}

// Any kind other than ACHIEVE gets the daily list, while getMissionInfo below returns null for an
// unknown kind.
const std::vector<MissionInfo>& DataMgr::getMissionInfos(int kind) const {
    return kind == MissionInfo::ACHIEVE ? _missionTables->achieve.rows : _missionTables->daily.rows;
}

const MissionInfo* DataMgr::getMissionInfo(int kind, int missionId) const {
    if (!isListKind(kind)) return nullptr;
    return (kind == MissionInfo::DAILY ? _missionTables->daily : _missionTables->achieve).find(missionId);
}

// An id present in both lists resolves to the daily one; getMissionInfoType checks in the same
// order, so the two agree.
const MissionInfo* DataMgr::getMissionInfo(int missionId) const {
    if (const MissionInfo* daily = _missionTables->daily.find(missionId)) return daily;
    return _missionTables->achieve.find(missionId);
}

int DataMgr::getMissionInfoType(int missionId) const {
    if (_missionTables->daily.find(missionId)) return MissionInfo::DAILY;
    if (_missionTables->achieve.find(missionId)) return MissionInfo::ACHIEVE;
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

// Link 0 asks for the board itself. With any other link, a board that lacks the season does not
// end the search, and later boards with the same factor are tried in key order.
const tbLeaderboard* DataMgr::getLeaderboardByRankingFactor(int factor, int link) const {
    for (const auto& [key, board] : _missionTables->leaderboards) {
        if (board.rankingFactor != factor) continue;
        if (link == 0) return &board;
        if (const tbLeaderboard* season = seasonOfLink(board, link)) return season;
    }
    return nullptr;
}

// Looks only in the first board with this factor, and link 0 is searched for like any other
// number.
const tbLeaderboard* DataMgr::getSeasonBySeasonLinkId(int factor, int link) const {
    const tbLeaderboard* board = getLeaderboardByRankingFactor(factor, 0);
    return board ? seasonOfLink(*board, link) : nullptr;
}

// The result follows the order of the board's seasons, not of the links, and a repeated link adds
// nothing: seasons linked 3, 5, 7 with links 7, 3, 7 give 3, then 7.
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
