#pragma once
// The game's static data: the texts of the current language, the base tables, the timed events and the
// notices. Each kind is cached as a file in the writable folder, checked against the server's version and
// downloaded again by its own thread when missing or old; initialize() is polled by the stage until the
// data is ready. Main thread, except where stated.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Data/CurrencyType.h"
#include "Data/StaticDataDownload.h"
#include "Util/LazySingleton.h"

// The records are declared here only: a caller includes the record headers it reads.
struct EnergyShopInfo;
class GachaInfo;
struct BlockAssemblyInfo;
struct BlockExchangeInfo;
struct GachaTicketListInfo;
struct GameCycleLobbyInfo;
struct MapExpandPrice;
class MissionInfo;
struct Price;
struct SocialGiftInfo;
struct SocialStampInfo;
class TbFactor;
class TbItem;
class TbObject;
struct TbObjectBalance;
struct TbObjectSlotPrice;
struct TbObjectUpgrade;
struct TbShowcase;
class TbToy;
struct tbCandyProduct;
struct tbLeaderboard;
struct tbToyCollection;
struct tbToyTower;
struct tbTownRewardInfo;
struct tbTownUnlockInfo;

class DataMgr : public LazySingleton<DataMgr> {
    friend class LazySingleton<DataMgr>;

public:
    static constexpr int kMaxAttempts = 3;

    ~DataMgr();

    // --- lifecycle -------------------------------------------------------------------------------------
    // True once language and base data are loaded and event and notice data are loaded or given up.
    bool initialize();
    bool initLangFromDB();
    bool initFromDB();
    bool initEventFromDB();
    bool initNoticeFromDB();
    // Forgets the loaded versions and attempts and empties the constants, gift, object, item, toy and
    // showcase tables; the others keep their rows until the next base document.
    void clear();
    void showErrorMessage(const std::string& message);
    // Restarts the game with the "SERVER_UNAVAILABLE_RESTART" text.
    void shutDown();
    // The version of the event document last loaded; any thread.
    int getEventInfoVersion() const { return _loadedEventVersion.load(); }

    // The server's version of a kind, asked on the calling thread (it blocks): the worker's gem version.
    static int getVersion(const std::string& baseUrl, const std::string& key,
                          const StaticDataTransfer::TimeOuts& timeOuts);
    // Transfer bounds of the downloads and version requests.
    static void setTransferTimeOuts(const StaticDataTransfer::TimeOuts& timeOuts);
    // True once at most leftRunning downloads and version requests run (bounded by the time-out).
    static bool waitForTransfers(std::chrono::milliseconds timeout, int leftRunning = 0);

    // --- search paths and language ---------------------------------------------------------------------
    static void setSearchPath();
    // The locale switched already: reloads the language and notice data through a new login, which the
    // game backend counts as a re-login.
    void changeLang();
    // Loads the current locale's language tables, polling every kChangeLangLoopSeconds while they download
    // and downloading them again up to kMaxAttempts times; then the network error.
    void changeLangLoop();
    static constexpr float kChangeLangLoopSeconds = 0.33f;

    // --- constants ---------------------------------------------------------------------------------------
    const TbFactor* getTbFactor() const;
    TbFactor* getTbFactor();
    void loadFactor(const Json::Value& factors);
    void loadJsonFactor(const Json::Value& jsonFactors);
    void loadRequiredCandyFactor(const Json::Value& rows);
    void clearFactor();
    void clearJsonFactor();
    void clearRequiredCandyFactor();
    int getMaxCurrency() const;
    int getMaxLevel() const;
    // Any thread.
    int getCommReqLimit() const;
    int getExpandVisibieLevelRange() const;
    int getFriendMaxCount() const;
    // A failed check and 0 for a currency without an unlock level.
    int getCurrencyUnlockLevel(CURRENCY_TYPE type) const;
    static int getExchangeUnit() { return 1000; }
    // Gems for amount units of the currency, a started gem counting whole; 0 for no amount or no rate.
    int64_t getCurrnecyExchangePerGem(CURRENCY_TYPE type, int64_t amount) const;

    // --- map-object tables: each setter replaces its table from the base document's rows -----------------
    void setTbObject(const Json::Value& rows);
    // The three price parsers append to the kinds of the table set just before.
    void setTbObjectPriceMake(const Json::Value& rows);
    void setTbObjectPriceSell(const Json::Value& rows);
    void setTbObjectPriceDelete(const Json::Value& rows);
    void setTbObjectPriceDeleteReward(const Json::Value& rows);
    // Appends delete rewards without emptying the lists first.
    void setObjectDeleteRewards(const Json::Value& rows);
    // The keyed tables keep the first row of a repeated key.
    void setTbObjectSlotPrice(const Json::Value& rows);
    void setTbObjectBalance(const Json::Value& rows);
    void setTbObjectUpgrade(const Json::Value& rows);
    void setTbObjectLimitCount(const Json::Value& rows);
    void setTbShowcase(const Json::Value& rows);
    // Records, or null; valid until their table is set again or cleared.
    TbObject* getTbObject(int objectId) const;
    // The first kind of the type (a TbObject::TbObjectType).
    TbObject* getTbObjectFromObjectType(int type) const;
    const TbObjectSlotPrice* getTbObjectSlotPrice(int objectId, int slotNumber) const;
    const TbObjectBalance* getTbObjectBalance(int objectId, int level) const;
    const TbObjectUpgrade* getTbObjectUpgrade(int objectId, int level) const;
    const TbShowcase* getTbShowcase(int objectId) const;
    // 0 for an object without upgrade rows.
    int getTbObjectMaxLevel(int objectId) const;
    int getTbObjectMaxImgStep(int objectId) const;
    // The limit of the greatest listed town level not above townLevel; 0 below the first or unlisted.
    int getTbObjectLimitCount(int objectId, int townLevel) const;
    // The constants table's showcase limit for exactly this town level; 0 when none.
    int getShowcaseLimit(int townLevel) const;
    // Visible kinds by order.
    std::vector<TbObject*> getShopShowcaseList() const;
    std::vector<TbObject*> getShopFacilityList() const;
    std::vector<TbObject*> getShopDecoList() const;

    // --- toy and item tables --------------------------------------------------------------------------
    void setTbItem(const Json::Value& rows);
    // A repeated toy id or link item id keeps its first toy.
    void setTbToy(const Json::Value& rows);
    const TbToy* getTbToy(int toyId) const;
    // The toy the toy-ball item opens into, or null.
    const TbToy* getTbToyLinkItemId(int itemId) const;
    const TbItem* getTbItem(int itemId) const;
    // Null, with a log line, for a code no item has.
    const TbItem* getTbItem(const std::string& itemCode) const;
    // Visible toy balls by order.
    std::vector<const TbItem*> getShopToyballList() const;

    // --- gacha machines ----------------------------------------------------------------------------------
    // Rows limited to other countries are dropped; machines and their prizes by order. The gacha data
    // manager re-files the machines after each parse.
    void setGachaList(const Json::Value& table);
    void setGachaTicketListInfo(const Json::Value& table);
    // A row without "country_set" is offered everywhere; an unlisted country counts as "UNK".
    bool checkGachaEnable(const Json::Value& row) const;
    const std::vector<GachaInfo>& getGachaInfos() const;
    // Positions and the count pass over event machines.
    const GachaInfo* getGachaInfo(int position) const;
    int getGachaInfoSize() const;
    // The first machine with that id, or null.
    const GachaInfo* getGachaInfoById(int gachaId) const;
    const GachaInfo* getGachaInfoByType(const std::string& typeName) const;
    // The name in any letter case.
    const GachaInfo* getGachaInfo(const std::string& name) const;
    // The first machine, event machines included, with the toy among its prizes; null when none has it.
    const GachaInfo* getGachaInfoByToyId(long toyId) const;
    const GachaTicketListInfo* getGachaTickectListInfo(int ticketId) const;

    // --- production, tower, collection and town tables: keyed, the first row of a key kept ---------------
    void setTbCandyProductList(const Json::Value& rows);
    void setTbToyTowerList(const Json::Value& rows);
    void setTbToyCollectionList(const Json::Value& rows);
    void setTbTownRewardList(const Json::Value& rows);
    void setTbTownUnlockList(const Json::Value& rows);
    const tbCandyProduct* getTbCandyProductList(int productId) const;
    const std::map<int, tbCandyProduct>& getTbCandyProductList() const;
    const tbToyTower* getTbToyTowerList(int objectId, int level) const;
    // -1 for an empty table.
    int getToyTowerMaxLevel() const;
    // The first row in (object id, level) order whose tower property is the colour, or null.
    const tbToyTower* getTbToyTowerFromColor(COLOR_TYPE color) const;
    const tbToyCollection* getTbToyCollectionList(int collectionId) const;
    const tbTownRewardInfo* getTbTownRewardList(int level) const;
    bool isTbTownRewardList(int level) const;
    const tbTownUnlockInfo* getTbTownUnlockList(int level) const;
    bool isTbTownUnlockList(int level) const;

    // --- block game centre: "tb_game_cycle_lobby_list" in table order -----------------------------------------
    // Replaces the list; a table that is no array empties it.
    void setGameCycleLobbyInfos(const Json::Value& table);
    // The entry at that position; null outside the list.
    const GameCycleLobbyInfo* getGameCycleLobbyInfo(int position) const;
    // The first entry with that id or kind (a GameCycleLobbyInfo::GAME_CYCLE_TYPE), or null.
    const GameCycleLobbyInfo* getGameCycleLobbyInfoById(int entryId) const;
    const GameCycleLobbyInfo* getGameCycleLobbyInfoByType(int type) const;
    // "tb_block_assembly_list" and "tb_block_exchange_list", each replaced in table order; each parse has
    // the exchanger re-read both.
    void setBlockAssemblyInfo(const Json::Value& table);
    void setBlockExchangeInfo(const Json::Value& table);
    const std::vector<BlockAssemblyInfo>& getBlockAssemblyInfos() const;
    const std::vector<BlockExchangeInfo>& getBlockExchangeInfos() const;
    // The first block with that id, the first offer for that item, or null.
    const BlockAssemblyInfo* getBlockAssemblyInfo(int blockId) const;
    const BlockExchangeInfo* getBlockExchangeInfo(int itemId) const;

    // --- social, shop, energy and expansion tables ---------------------------------------------------------
    // An empty table keeps the previous list; gift boxes by order, descending.
    void setSocialGiftInfo(const Json::Value& table);
    // An empty card keeps the previous one.
    void setSocialGiftStampInfo(const Json::Value& card);
    void setMapExpandPriceList(const Json::Value& table);
    void setEnergyShopInfos(const Json::Value& table);
    // The home answer's purchase counts; unknown shop ids are passed over.
    void setEnergyShopUserDatas(const Json::Value& list);
    std::vector<SocialGiftInfo> getSocialGiftInfoList() const;
    const SocialGiftInfo* getSocialGiftInfo(int64_t giftBoxId) const;
    const SocialGiftInfo* getSocialGiftInfoListAt(int position) const;
    std::vector<SocialStampInfo> getSocialStampInfo() const;
    const EnergyShopInfo* getEnergyShopInfoById(int shopId) const;
    EnergyShopInfo* getEnergyShopInfoById(int shopId);
    // Offers on show: not sold out, and without a parent or with a used-up parent.
    int getEnergyShopInfoSize() const;
    const EnergyShopInfo* getEnergyShopInfo(int position) const;
    const MapExpandPrice* getMapExpandPriceInfo(int objectId) const;
    // The shop lists by position; null past the end.
    TbObject* getShopShowcaseInfo(int i) const;
    TbObject* getShopFacilityInfo(int i) const;
    TbObject* getShopDecoInfo(int i) const;
    const TbItem* getShopToyballInfo(int i) const;

    // --- mission and leaderboard tables ----------------------------------------------------------------------
    // The list kind is a MissionInfo::MISSION_INFO_TYPE, the factor a tbLeaderboard::RankingFactor.
    // Replaces the list of that kind in table order; another kind does nothing.
    void setMissionInfo(int kind, const Json::Value& table);
    // The list of that kind; another kind gives the daily list.
    const std::vector<MissionInfo>& getMissionInfos(int kind) const;
    // The first mission of the id in that list (null for another kind), in either list (daily first).
    const MissionInfo* getMissionInfo(int kind, int missionId) const;
    const MissionInfo* getMissionInfo(int missionId) const;
    // 0 when the daily list has the id, else 1 when the achievement list has it, else -1.
    int getMissionInfoType(int missionId) const;
    // Each member becomes the board under its name; boards the table leaves out stay.
    void setTbLeaderboard(const Json::Value& map);
    void clearTbLeaderboard();
    // Records inside the board map, or null; valid until the map is set again or cleared.
    const tbLeaderboard* getLeaderboard(const std::string& key) const;
    const tbLeaderboard* getLeaderboardSeason(const std::string& key, const std::string& boardId) const;
    // In key order, the first board of the factor (link 0), or the first season of the link among the
    // boards of the factor.
    const tbLeaderboard* getLeaderboardByRankingFactor(int factor, int link) const;
    // Only among the seasons of the factor's first board.
    const tbLeaderboard* getSeasonBySeasonLinkId(int factor, int link) const;
    std::vector<const tbLeaderboard*> getSeasonsBySeasonLinkIds(int factor,
                                                                const std::vector<int>& links) const;

    // --- local data ---------------------------------------------------------------------------------------
    // "import_from_local.json" of the packaged content, read on each call; a copy in a downloaded or
    // writable folder is never read. Null (logged) when there is none or it is not JSON.
    static Json::Value getLocalData();

    // --- levels ------------------------------------------------------------------------------------------
    // From the base document's "exp" array of {"total_exp"}; replaces the table.
    void setLevels(const Json::Value& table);
    // 0 for an empty table or a level below 1; the level's entry; past the end a failed check and -1.
    int64_t getNeedExp(int level) const;
    int getLevelCount() const { return static_cast<int>(_levels.size()); }

private:
    enum class Check { LOADED, FAILED, WAITING };
    // The file a kind was last found loaded from, as read.
    struct LoadedFile {
        std::string name;
        std::string text;
        int version = -1;
    };
    struct KindState {
        int attempts = 0;
        int loadedVersion = -1;
        std::optional<LoadedFile> loadedFile;
    };

    // Each feature's tables, kept by the source that parses them (DataMgr<Feature>Tables.cpp).
    struct ObjectTables;
    struct ToyTables;
    struct TownTables;
    struct SocialTables;
    struct GameCycleTables;
    struct GachaTables;
    struct MissionTables;
    using ObjectLevelKey = std::pair<int, int>;

    DataMgr();

    // The cache check of one kind; WAITING while the server's version is still being asked.
    Check check(StaticDataDownload::Kind kind);
    bool readText(StaticDataDownload::Kind kind, const std::string& fileName, std::string& text) const;
    bool parseDocument(StaticDataDownload::Kind kind, const std::string& text, Json::Value& document) const;
    // The server's version of the kind; false while it is being fetched.
    bool serverVersion(StaticDataDownload::Kind kind, int& version);
    bool hand(StaticDataDownload::Kind kind, const Json::Value& document);
    void dispatchBase(const Json::Value& document);
    // Counts a failed check and starts a download while attempts remain; false when they are used up.
    bool retry(StaticDataDownload::Kind kind);
    void startDownload(StaticDataDownload::Kind kind);
    void resetKind(StaticDataDownload::Kind kind);
    // How one price parser reports: a failed check where one is named, else a log line.
    struct PriceParser {
        const char* name;
        void (TbObject::*add)(const Price&);
        const char* unknownObjectCheck;
        const char* unsupportedTypeCheck;
    };
    // Appends one price of each row to the row's kind; rows of unknown kinds are dropped.
    void addObjectPrices(const Json::Value& rows, const PriceParser& parser);
    void clearObjectTables();
    void clearGiftTables();
    bool onShow(const EnergyShopInfo& offer) const;
    template <class Match>
    const GachaInfo* findGacha(Match match) const;

    KindState _kinds[StaticDataDownload::KIND_COUNT];
    std::atomic<int> _loadedEventVersion{-1};  // the server client's worker reads it

    std::unique_ptr<TbFactor> _factor;
    int _gemUnlockLevel = 0;
    int _coinUnlockLevel = 0;
    int _candyUnlockLevel = 0;
    int _energyUnlockLevel = 0;
    int _blockGoldTicketUnlockLevel = 0;
    int _gemCapsuleUnlockLevel = 0;

    std::vector<int32_t> _levels;  // entry n - 1 belongs to town level n

    std::unique_ptr<ObjectTables> _objectTables;
    std::unique_ptr<ToyTables> _toyTables;
    std::unique_ptr<TownTables> _townTables;
    std::unique_ptr<SocialTables> _socialTables;
    std::unique_ptr<GameCycleTables> _gameCycleTables;
    std::unique_ptr<GachaTables> _gachaTables;
    std::unique_ptr<MissionTables> _missionTables;
};
