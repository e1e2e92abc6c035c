#include "Data/DataMgrGameCycleTables.h"

#include <algorithm>

#include "Frame/SafeJson.h"

GameCycleLobbyInfo::GAME_CYCLE_TYPE GameCycleLobbyInfo::getTypeFromString(const std::string& text) {
    static constexpr std::pair<const char*, GAME_CYCLE_TYPE> kTypes[] = {
        {"GC_BLOCK_MACHINE", GC_BLOCK_MACHINE},
        {"GC_BLOCK_EXCHANGE", GC_BLOCK_EXCHANGE},
        {"GC_TOY_BALL_EXCHANGE", GC_TOY_BALL_EXCHANGE},
        {"GC_GACHA_REWARD", GC_GACHA_REWARD},
    };
    for (const auto& [name, type] : kTypes) {
        if (text == name) return type;
    }
    return GC_NONE;
}

GameCycleLobbyInfo GameCycleLobbyInfo::fromJson(const Json::Value& row) {
    GameCycleLobbyInfo info;
    info.gameCycleTypeId = SafeJson::getInt(row, "game_cycle_type_id");
    info.gameCycleType = SafeJson::getString(row, "game_cycle_type");
    info.type = getTypeFromString(info.gameCycleType);
    info.gameCycleTitle = SafeJson::getString(row, "game_cycle_title");
    info.gameCycleImg = SafeJson::getString(row, "game_cycle_img");
    info.gameUseEnergy = SafeJson::getInt(row, "game_use_energy");
    info.gameRetryCost = SafeJson::getInt(row, "game_retry_cost");
    info.gameRetryBonus = SafeJson::getInt(row, "game_retry_bonus");
    return info;
}

void DataMgr::setGameCycleLobbyInfos(const Json::Value& table) {
    std::vector<GameCycleLobbyInfo>& infos = _gameCycleTables->lobbyInfos;
    infos.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) infos.push_back(GameCycleLobbyInfo::fromJson(row));
}

const GameCycleLobbyInfo* DataMgr::getGameCycleLobbyInfo(int position) const {
    const std::vector<GameCycleLobbyInfo>& infos = _gameCycleTables->lobbyInfos;
    if (position < 0 || static_cast<std::size_t>(position) >= infos.size()) return nullptr;
    return &infos[static_cast<std::size_t>(position)];
}

namespace {

template <class Matches>
const GameCycleLobbyInfo* firstOf(const std::vector<GameCycleLobbyInfo>& infos, Matches matches) {
    const auto found = std::find_if(infos.begin(), infos.end(), matches);
    return found == infos.end() ? nullptr : &*found;
}

}  // namespace

const GameCycleLobbyInfo* DataMgr::getGameCycleLobbyInfoById(int entryId) const {
    return firstOf(_gameCycleTables->lobbyInfos,
                   [entryId](const GameCycleLobbyInfo& info) { return info.gameCycleTypeId == entryId; });
}

const GameCycleLobbyInfo* DataMgr::getGameCycleLobbyInfoByType(int type) const {
    return firstOf(_gameCycleTables->lobbyInfos, [type](const GameCycleLobbyInfo& info) { return info.type == type; });
}
