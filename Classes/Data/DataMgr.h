#pragma once
// The game's static data: the texts of the current language, the base tables, the timed events and the
// notices. Each kind is cached as a file in the writable folder, checked against the server's version and
// downloaded again by its own thread when missing or old; initialize() is polled by the stage until the
// data is ready. Main thread, except where stated.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Data/StaticDataDownload.h"
#include "Data/TbFactor.h"

class DataMgr {
public:
    static constexpr int kMaxAttempts = 3;

    static DataMgr* instance();
    // Test-only: the next instance() starts empty.
    static void destroyInstance();
    ~DataMgr();

    // --- lifecycle -------------------------------------------------------------------------------------
    // True once language and base data are loaded and event and notice data are loaded or given up.
    bool initialize();
    bool initLangFromDB();
    bool initFromDB();
    bool initEventFromDB();
    bool initNoticeFromDB();
    // Forgets the loaded versions and attempts and empties the tables that a new login loads again.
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
    // True once no download or version request runs (bounded by the time-out).
    static bool waitForTransfers(std::chrono::milliseconds timeout);

    // --- search paths and language ---------------------------------------------------------------------
    static void setSearchPath();
    // The locale switched already: reloads the language and notice data through a new login.
    void changeLang();

    // --- constants ---------------------------------------------------------------------------------------
    const TbFactor* getTbFactor() const { return &_factor; }
    TbFactor* getTbFactor() { return &_factor; }
    void loadFactor(const Json::Value& factors);
    void loadJsonFactor(const Json::Value& jsonFactors);
    void loadRequiredCandyFactor(const Json::Value& rows);
    void clearFactor();
    void clearJsonFactor();
    void clearRequiredCandyFactor();
    int getMaxCurrency() const { return _factor.maxCurrency; }
    int getMaxLevel() const { return _factor.maxLevel; }
    // Any thread.
    int getCommReqLimit() const { return _factor.getCommReqLimit(); }
    int getExpandVisibieLevelRange() const { return _factor.expandGuideLevelDiff; }
    int getFriendMaxCount() const { return _factor.maxFriends; }
    // A failed check and 0 for a currency without an unlock level.
    int getCurrencyUnlockLevel(CURRENCY_TYPE type) const;
    static int getExchangeUnit() { return 1000; }
    // Gems for amount units of the currency, a started gem counting whole; 0 for no amount or no rate.
    int64_t getCurrnecyExchangePerGem(CURRENCY_TYPE type, int64_t amount) const;

    // --- levels ------------------------------------------------------------------------------------------
    // From the base document's "exp" array of {"total_exp"}; replaces the table.
    void setLevels(const Json::Value& table);
    // 0 for an empty table or a level below 1; the level's entry; past the end a failed check and -1.
    int64_t getNeedExp(int level) const;

private:
    enum class Check { LOADED, FAILED, WAITING };
    struct KindState {
        int attempts = 0;
        int loadedVersion = -1;
    };

    DataMgr() = default;

    // The cache check of one kind; WAITING while the server's version is still being asked.
    Check check(StaticDataDownload::Kind kind);
    bool readDocument(StaticDataDownload::Kind kind, const std::string& fileName, Json::Value& document) const;
    // The server's version of the kind; false while it is being fetched.
    bool serverVersion(StaticDataDownload::Kind kind, int& version);
    bool hand(StaticDataDownload::Kind kind, const Json::Value& document);
    void dispatchBase(const Json::Value& document);
    void setTutorialEventInfo(int type, const Json::Value& rows);
    // Counts a failed check and starts a download while attempts remain; false when they are used up.
    bool retry(StaticDataDownload::Kind kind);
    void startDownload(StaticDataDownload::Kind kind);
    void resetKind(StaticDataDownload::Kind kind);

    KindState _kinds[StaticDataDownload::KIND_COUNT];
    std::atomic<int> _loadedEventVersion{-1};  // the server client's worker reads it

    TbFactor _factor;
    int _gemUnlockLevel = 0;
    int _coinUnlockLevel = 0;
    int _candyUnlockLevel = 0;
    int _energyUnlockLevel = 0;
    int _blockGoldTicketUnlockLevel = 0;
    int _gemCapsuleUnlockLevel = 0;

    std::vector<int32_t> _levels;  // entry n - 1 belongs to town level n
};
