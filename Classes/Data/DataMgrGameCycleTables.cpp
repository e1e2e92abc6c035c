/*
 * Turns the rows of the lobby, block assembly and block exchange tables into records and answers
 * lookups on them by position, id or type. Each setter replaces its whole table, so pointers and
 * references into the old rows must not be used afterwards. The two block setters also make the
 * exchanger load again, after their table is filled, because it holds such pointers. The lookups
 * give null when nothing fits, and the first row in table order when several do.
 */
#include "Data/DataMgrGameCycleTables.h"

#include <algorithm>

#include "Exchanger/ExchangerDataManager.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Util/CommonUtil.h"

// The match is exact, including case. An unknown text quietly becomes GC_NONE, unlike an unknown
// block level below, which is reported.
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

// Keeps the type both as the table's text and as the enum value, so a row with an unknown type
// still shows what the table said.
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

// Rows of unknown type are kept as GC_NONE rather than dropped, so the positions used by
// getGameCycleLobbyInfo match the rows of the table.
void DataMgr::setGameCycleLobbyInfos(const Json::Value& table) {
    std::vector<GameCycleLobbyInfo>& infos = _gameCycleTables->lobbyInfos;
    infos.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) infos.push_back(GameCycleLobbyInfo::fromJson(row));
}

// An unknown text fails the check and yields LEVEL_TYPE_UNKNOWN; the row that carries it still
// enters the table.
int BlockAssemblyInfo::getBlockLevelTypeFromStr(const std::string& text) {
    static constexpr std::pair<const char*, BLOCK_LEVEL_TYPE> kLevels[] = {
        {"TINY", TINY}, {"SMALL", SMALL}, {"MEDIUM", MEDIUM}, {"LARGE", LARGE}};
    for (const auto& [name, level] : kLevels) {
        if (text == name) return level;
    }
    GAME_FAILED_CHECK("invalid Block Level type.");
    return LEVEL_TYPE_UNKNOWN;
}

BlockAssemblyInfo BlockAssemblyInfo::fromJson(const Json::Value& row) {
    BlockAssemblyInfo info;
    info.blockId = SafeJson::getInt(row, "block_id");
    info.blockType = SafeJson::getString(row, "block_type");
    info.blockLevel = SafeJson::getInt(row, "block_level");
    info.blockLevelType = SafeJson::getString(row, "block_level_type");
    // The colour, the level type and the combine currency are derived from texts read in this
    // function, so each conversion has to follow the line that reads its text.
    info.color = CommonUtil::replaceStrColorType(info.blockType);
    info.levelType = getBlockLevelTypeFromStr(info.blockLevelType);
    info.combineSubBlockCount = SafeJson::getInt(row, "combine_sub_block_count");
    info.combineCurrencyTypeName = SafeJson::getString(row, "combine_currency_type");
    info.combineCurrencyTypeId = SafeJson::getInt(row, "combine_currency_type_id");
    info.combineCurrencyValue = SafeJson::getInt(row, "combine_currency_value");
    info.combineCurrency = CommonUtil::replaceStrCurrencyType(info.combineCurrencyTypeName);
    return info;
}

BlockExchangeInfo BlockExchangeInfo::fromJson(const Json::Value& row) {
    BlockExchangeInfo info;
    info.itemId = SafeJson::getInt(row, "item_id");
    info.blockId1 = SafeJson::getInt(row, "block_id_1");
    info.blockCount1 = SafeJson::getInt(row, "block_count_1");
    info.blockId2 = SafeJson::getInt(row, "block_id_2");
    info.blockCount2 = SafeJson::getInt(row, "block_count_2");
    info.blockId3 = SafeJson::getInt(row, "block_id_3");
    info.blockCount3 = SafeJson::getInt(row, "block_count_3");
    info.orderSeq = SafeJson::getInt(row, "order_seq");
    info.isVisible = SafeJson::getBool(row, "is_visible");
    // Gathers the three fixed id and count pairs into one list, leaving out those with block id 0.
    // Ids 11, 0, 13 with counts 2, 5, 1 give the requirements {11, 2} and {13, 1}. Only the id is
    // tested, so a pair with a real id and count 0 stays in.
    for (const auto& [blockId, count] : {std::pair{info.blockId1, info.blockCount1}, std::pair{info.blockId2, info.blockCount2},
                                         std::pair{info.blockId3, info.blockCount3}}) {
        if (blockId != 0) info.requirements.push_back(Requirement{blockId, count});
    }
    return info;
}

namespace {

// Works for any row type with a static fromJson. The old rows go before the array test, so a table
// that is not an array empties the list.
template <class Row>
void fillFrom(std::vector<Row>& rows, const Json::Value& table) {
    rows.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) rows.push_back(Row::fromJson(row));
}

// The exchanger keeps pointers into both block tables: a table replaced alone must not leave it holding
// rows that are gone.
void reloadExchanger() {
    // Skipped when checkInstance finds no exchanger, so the tables can be loaded without one.
    if (Singleton<ExchangerDataManager>::checkInstance()) Singleton<ExchangerDataManager>::instance()->loadExchangerInfos();
}

}  // namespace

// The reload must follow the fill, or the exchanger would take pointers to rows that are about to
// be destroyed. When both block tables change, the first setter reloads it while the other table
// is still the old one, and the second setter brings it up to date.
void DataMgr::setBlockAssemblyInfo(const Json::Value& table) {
    fillFrom(_gameCycleTables->blockAssemblyInfos, table);
    reloadExchanger();
}

void DataMgr::setBlockExchangeInfo(const Json::Value& table) {
    fillFrom(_gameCycleTables->blockExchangeInfos, table);
    reloadExchanger();
}

const std::vector<BlockAssemblyInfo>& DataMgr::getBlockAssemblyInfos() const { return _gameCycleTables->blockAssemblyInfos; }

const std::vector<BlockExchangeInfo>& DataMgr::getBlockExchangeInfos() const { return _gameCycleTables->blockExchangeInfos; }

// The position is the row's place in the table, starting at 0; a negative one or one past the last
// row gives null.
const GameCycleLobbyInfo* DataMgr::getGameCycleLobbyInfo(int position) const {
    const std::vector<GameCycleLobbyInfo>& infos = _gameCycleTables->lobbyInfos;
    if (position < 0 || static_cast<std::size_t>(position) >= infos.size()) return nullptr;
    return &infos[static_cast<std::size_t>(position)];
}

namespace {

// The pointer leads into the vector passed in, so it lives only until that table is set again.
template <class Row, class Matches>
const Row* firstOf(const std::vector<Row>& infos, Matches matches) {
    const auto found = std::find_if(infos.begin(), infos.end(), matches);
    return found == infos.end() ? nullptr : &*found;
}

}  // namespace

const GameCycleLobbyInfo* DataMgr::getGameCycleLobbyInfoById(int entryId) const {
    return firstOf(_gameCycleTables->lobbyInfos,
                   [entryId](const GameCycleLobbyInfo& info) { return info.gameCycleTypeId == entryId; });
}

// Asking for GC_NONE finds the first row whose type text was not recognised, if there is one.
const GameCycleLobbyInfo* DataMgr::getGameCycleLobbyInfoByType(int type) const {
    return firstOf(_gameCycleTables->lobbyInfos, [type](const GameCycleLobbyInfo& info) { return info.type == type; });
}

const BlockAssemblyInfo* DataMgr::getBlockAssemblyInfo(int blockId) const {
    return firstOf(_gameCycleTables->blockAssemblyInfos,
                   [blockId](const BlockAssemblyInfo& info) { return info.blockId == blockId; });
}

const BlockExchangeInfo* DataMgr::getBlockExchangeInfo(int itemId) const {
    return firstOf(_gameCycleTables->blockExchangeInfos,
                   [itemId](const BlockExchangeInfo& info) { return info.itemId == itemId; });
}
