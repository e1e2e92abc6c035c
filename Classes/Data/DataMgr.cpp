/*
 * Brings the game's static data from cached JSON files into the feature tables and managers, one
 * poll at a time. A poll goes through the kinds in a fixed order; each is read from its file,
 * parsed, compared with the server's version and handed to its receiver, and a failed check starts
 * a download whose result a later poll picks up. The state shared between polls is the attempt
 * count, loaded version and loaded text of each kind. The base document is spread over the object,
 * toy, town, social, gacha, cycle and mission tables in an order that the price tables depend on.
 */
#include "Data/DataMgr.h"

#include <chrono>
#include <memory>

#include "Data/DataMgrGachaTables.h"
#include "Data/DataMgrGameCycleTables.h"
#include "Data/DataMgrObjectTables.h"
#include "Data/DataMgrMissionTables.h"
#include "Data/DataMgrSocialTables.h"
#include "Data/DataMgrTownTables.h"
#include "Data/DataMgrToyTables.h"
#include "Data/TbFactor.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Notice/NoticeMgr.h"
#include "Tutorial/TutorialMgr.h"
#include "Util/make_string.h"

using StaticDataDownload::Kind;

namespace {

// What differs between the kinds apart from file name, address and receiver. A required kind that
// fails for good restarts the game, an optional one is left out.
struct KindInfo {
    const char* name;        // the stem of every log text of the kind
    const char* versionKey;
    // Null for the optional kinds, which is allowed because initialize() prints it only after
    // testing required.
    const char* downloadingLog;  // a required kind waits for its download
    bool required;
};

// Indexed by the Kind value, so the rows must stand in the order of that enum: a swapped pair
// would check one kind against the other's version key.
const KindInfo kKinds[StaticDataDownload::KIND_COUNT] = {
    {"langinfo", "langinfo_version", "lang info downloading..", true},
    {"baseinfo", "baseinfo_version", "base info downloading..", true},
    {"eventinfo", "eventinfo_version", nullptr, false},
    {"noticeinfo", "noticeinfo_version", nullptr, false},
};

// A locale reaches a file name or an address only when it is one of the game's languages.
bool localeUsable() {
    if (STR::isKnownLocale(STR::g_locale)) return true;
    GameLog::error("unknown locale '%s'.", STR::g_locale.c_str());
    return false;
}

// False means that no name can be formed, so check() fails and startDownload() starts nothing. The
// name carries whatever the content depends on: the locale for texts, the country for events, both
// for notices. Thus a file cached for one language is not taken for another's.
bool fileNameOf(Kind kind, std::string& name) {
    switch (kind) {
        case StaticDataDownload::LANG:
            if (!localeUsable()) return false;
            name = make_string::format("lang_from_db_%s.json", STR::g_locale.c_str());
            return true;
        case StaticDataDownload::BASE:
            name = "import_from_db.json";
            return true;
        case StaticDataDownload::EVENT:
            name = make_string::format("event_from_db_%s.json", EnvMgr::instance()->getCountryCode().c_str());
            return true;
        default:
            if (!localeUsable()) return false;
            name = make_string::format("notice_from_db_%s_%s.json", STR::g_locale.c_str(),
                                       EnvMgr::instance()->getCountryCode().c_str());
            return true;
    }
}

// Varies by the same locale and country as fileNameOf(), and the two must change together. The
// locale is not tested here: startDownload() calls fileNameOf() first and stops on an unknown one.
std::string serverPathOf(Kind kind) {
    switch (kind) {
        case StaticDataDownload::LANG: return "/api/getLangInfo/" + STR::g_locale;
        case StaticDataDownload::BASE: return "/api/getBaseInfo/";
        case StaticDataDownload::EVENT: return "/api/getEventInfo/" + EnvMgr::instance()->getCountryCode();
        default: return "/api/getNoticeInfo/" + STR::g_locale + "/" + EnvMgr::instance()->getCountryCode();
    }
}

// The row count is logged only when the tutorial manager does not take the rows; anything but an
// array is logged as 0.
void setTutorialEventInfo(TutorialMgr::eTutorialType type, const Json::Value& rows) {
    if (TutorialMgr::instance()->setData(type, rows)) return;
    GameLog::info("story_list data size : %d", rows.isArray() ? static_cast<int>(rows.size()) : 0);
}

}  // namespace

// The header only declares the table structs, so constructor and destructor must stay in this
// source, where the included table headers make the types complete for make_unique and unique_ptr.
DataMgr::DataMgr()
    : _factor(std::make_unique<TbFactor>()),
      _objectTables(std::make_unique<ObjectTables>()),
      _toyTables(std::make_unique<ToyTables>()),
      _townTables(std::make_unique<TownTables>()),
      _socialTables(std::make_unique<SocialTables>()),
      _gameCycleTables(std::make_unique<GameCycleTables>()),
      _gachaTables(std::make_unique<GachaTables>()),
      _missionTables(std::make_unique<MissionTables>()) {}

// The version document belongs to the data it was checked against. Transfers still running give up and
// are joined, so that none outlives the state it reports to and none holds the end for its time-out.
DataMgr::~DataMgr() {
    StaticDataDownload::endTransfers();
    StaticDataDownload::forgetVersionDocument();
}

// Each poll starts again at the language data. Kinds loaded earlier pass quickly through the text
// comparison in check(), and a kind is reached only when those before it are loaded or given up.
bool DataMgr::initialize() {
    for (Kind kind : {StaticDataDownload::LANG, StaticDataDownload::BASE, StaticDataDownload::EVENT,
                      StaticDataDownload::NOTICE}) {
        // A required kind waits for its download. An optional one reads the cache beside it (a download
        // writes elsewhere until it is complete) and counts each failed poll, so that a stalled transfer
        // holds start-up no longer than the kind's attempts.
        if (kKinds[kind].required && StaticDataDownload::isDownloading(kind)) {
            GameLog::info("%s", kKinds[kind].downloadingLog);
            return false;
        }
        // A given-up optional kind is not asked again: its version check would hold back the next kind.
        const bool givenUp = !kKinds[kind].required && _kinds[kind].attempts > kMaxAttempts;
        const Check result = givenUp ? Check::FAILED : check(kind);
        // Waiting for the server's version is no failure: no attempt is counted, and the next poll
        // asks again.
        if (result == Check::WAITING) return false;
        if (result == Check::LOADED) continue;
        // With kMaxAttempts at 3, failures one to three each ask for a download and end the poll
        // here; the fourth falls through to the error or, for an optional kind, to the next kind.
        if (retry(kind)) return false;
        if (kKinds[kind].required) {
            GameLog::error("%s fault.", kKinds[kind].name);
            showErrorMessage(make_string::format("Please check your network environment(%s failure).",
                                                 kKinds[kind].name));
            return false;
        }
        GameLog::info("no %s.", kKinds[kind].name);
    }
    return true;
}

// The count rises before the test, so a given-up kind stands above kMaxAttempts, which is what
// initialize() tests for. Only resetKind() sets it back to 0 here.
bool DataMgr::retry(Kind kind) {
    if (++_kinds[kind].attempts > kMaxAttempts) return false;
    startDownload(kind);
    return true;
}

// Without a usable file name nothing is started, yet retry() has counted the attempt, so an
// unknown locale also runs out of attempts instead of polling forever.
void DataMgr::startDownload(Kind kind) {
    std::string fileName;
    if (!fileNameOf(kind, fileName)) return;
    StaticDataDownload::start(kind, GameServices::serverBaseUrl() + serverPathOf(kind),
                              FileMgr::writablePath() + fileName);
}

// These four make a single check: they count no attempt and start no download, and false can also
// mean that the server's version is still awaited.
bool DataMgr::initLangFromDB() { return check(StaticDataDownload::LANG) == Check::LOADED; }
bool DataMgr::initFromDB() { return check(StaticDataDownload::BASE) == Check::LOADED; }
bool DataMgr::initEventFromDB() { return check(StaticDataDownload::EVENT) == Check::LOADED; }
bool DataMgr::initNoticeFromDB() { return check(StaticDataDownload::NOTICE) == Check::LOADED; }

// Goes from the cheapest test to the dearest: same text, same version, then the server's version,
// and only then the hand-over. Every failure before the hand-over leaves the loaded tables as they
// were.
DataMgr::Check DataMgr::check(Kind kind) {
    const KindInfo& info = kKinds[kind];
    // initialize() has already turned back in this case; the test serves direct calls such as
    // initFromDB().
    if (kind == StaticDataDownload::BASE && StaticDataDownload::isDownloading(kind)) return Check::FAILED;
    std::string fileName;
    if (!fileNameOf(kind, fileName)) return Check::FAILED;
    std::string text;
    if (!readText(kind, fileName, text)) return Check::FAILED;
    KindState& state = _kinds[kind];
    // A later town's road asks again: the file it loaded, unchanged, holds the loaded version.
    if (state.loadedFile && state.loadedFile->version == state.loadedVersion && state.loadedFile->name == fileName &&
        state.loadedFile->text == text) {
        return Check::LOADED;
    }
    Json::Value document;
    if (!parseDocument(kind, text, document)) return Check::FAILED;
    if (!SafeJson::has(document, info.versionKey)) {
        GameLog::error("%s version none.", info.name);
        return Check::FAILED;
    }
    const int fileVersion = SafeJson::getInt(document, info.versionKey);
    // The text differs from the remembered one but the version does not, so the tables stay and
    // the server is not asked. Remembering the new text lets the next call return before parsing.
    if (fileVersion == state.loadedVersion) {
        state.loadedFile = LoadedFile{fileName, std::move(text), fileVersion};
        return Check::LOADED;
    }
    int server = 0;
    if (!serverVersion(kind, server)) return Check::WAITING;
    if (kind == StaticDataDownload::LANG) {
        GameLog::info("new langinfo version : %d, old : %d", fileVersion, _kinds[kind].loadedVersion);
        EnvMgr::instance()->setLanginfoVersion(fileVersion);
    } else {
        GameLog::info("new %s version : %d", info.name, fileVersion);
        // Must come before hand(), because dispatchBase() reads the loaded version back from
        // EnvMgr.
        if (kind == StaticDataDownload::BASE) EnvMgr::instance()->setBaseinfoVersion(fileVersion);
    }
    const bool required = info.required;
    // A required file may be newer than the server's version, an optional one must match it
    // exactly. With the server at 12, a base file of 13 is accepted and an event file of 13
    // refused. A failed version request gives 0, so a cached base file of 11 still loads, while an
    // event file of 11 is refused.
    if (required ? fileVersion < server : fileVersion != server) {
        GameLog::info("%s version older.", info.name);
        return Check::FAILED;
    }
    // When the receiver returns false the version stays unrecorded, so a later check hands the
    // document over again; the result is still LOADED and start-up moves on.
    if (hand(kind, document)) {
        state.loadedVersion = fileVersion;
        state.loadedFile = LoadedFile{fileName, std::move(text), fileVersion};
        if (kind == StaticDataDownload::EVENT) _loadedEventVersion.store(fileVersion);
    }
    return Check::LOADED;
}

bool DataMgr::readText(Kind kind, const std::string& fileName, std::string& text) const {
    if (FileMgr::isExist("", fileName, false) && FileMgr::loadFile(fileName.c_str(), text)) return true;
    GameLog::info("%s none.", kKinds[kind].name);
    return false;
}

// Valid JSON is not enough: a bare number or string is refused, as it could hold no version key.
// The text is logged through "%s" because it may contain percent signs of its own.
bool DataMgr::parseDocument(Kind kind, const std::string& text, Json::Value& document) const {
    const KindInfo& info = kKinds[kind];
    if (SafeJson::parse(text, document) && (document.isObject() || document.isArray())) return true;
    // The base document can be megabytes: only the smaller kinds show their text.
    if (kind != StaticDataDownload::BASE) {
        if (text.empty()) GameLog::info("%s empty", info.name);
        else GameLog::info("%s", text.c_str());
    }
    GameLog::error("%s parse error.", info.name);
    return false;
}

// The result tells whether an answer exists, not whether it is good: a failed request returns true
// with version 0, and check() then decides by the kind. Only a pending request returns false.
bool DataMgr::serverVersion(Kind kind, int& version) {
    Json::Value document;
    switch (StaticDataDownload::takeVersionDocument(GameServices::serverBaseUrl(), document)) {
        case StaticDataDownload::VersionState::PENDING:
            GameLog::info("%s version checking..", kKinds[kind].name);
            return false;
        case StaticDataDownload::VersionState::FAILED:
            GameLog::error("%s failure.", kKinds[kind].versionKey);
            version = 0;
            return true;
        case StaticDataDownload::VersionState::READY:
            version = SafeJson::getInt(document, kKinds[kind].versionKey);
            GameLog::info("file %s version : %d", kKinds[kind].versionKey, version);
            return true;
    }
    return false;
}

// The base document always counts as taken; the other receivers report for themselves whether they
// took theirs.
bool DataMgr::hand(Kind kind, const Json::Value& document) {
    switch (kind) {
        case StaticDataDownload::LANG: return STR::setLangInfo(document);
        case StaticDataDownload::BASE: dispatchBase(document); return true;
        case StaticDataDownload::EVENT: return EventMgr::instance()->initInfo(document);
        default: return NoticeMgr::instance()->initInfo(document);
    }
}

// The object table must be set before the price tables, whose parsers append to its kinds and drop
// rows of kinds they do not find.
void DataMgr::dispatchBase(const Json::Value& d) {
    setTbObject(SafeJson::member(d, "tb_object"));
    setTbObjectPriceMake(SafeJson::member(d, "tb_object_price_make_list"));
    setTbObjectPriceSell(SafeJson::member(d, "tb_object_price_sell_list"));
    setTbObjectPriceDelete(SafeJson::member(d, "tb_object_price_delete_list"));
    setTbObjectPriceDeleteReward(SafeJson::member(d, "tb_object_price_delete_reward_list"));
    setTbObjectSlotPrice(SafeJson::member(d, "tb_object_slot_price_list"));
    setTbObjectBalance(SafeJson::member(d, "tb_object_balance_list"));
    setTbObjectUpgrade(SafeJson::member(d, "tb_object_upgrade_list"));
    setTbObjectLimitCount(SafeJson::member(d, "tb_object_count_list"));
    setTbItem(SafeJson::member(d, "tb_base_item"));
    setTbToy(SafeJson::member(d, "toy_list"));
    setTbShowcase(SafeJson::member(d, "tb_object_showcase_allow_list"));
    setTbCandyProductList(SafeJson::member(d, "tb_candy_product_list"));
    setTbToyTowerList(SafeJson::member(d, "tb_toy_tower_list"));
    setTbToyCollectionList(SafeJson::member(d, "tb_toy_collection"));
    setTbTownRewardList(SafeJson::member(d, "tb_town_reward_list"));
    setTbTownUnlockList(SafeJson::member(d, "tb_town_unlock_list"));
    loadFactor(SafeJson::member(d, "factor_list"));
    loadJsonFactor(SafeJson::member(d, "json_factor_list"));
    loadRequiredCandyFactor(SafeJson::member(d, "tb_toy_level"));
    setSocialGiftInfo(SafeJson::member(d, "tb_gift_box_list"));
    setSocialGiftStampInfo(SafeJson::member(d, "tb_gift_stamp_reward_info"));
    setLevels(SafeJson::member(d, "exp"));
    setMapExpandPriceList(SafeJson::member(d, "tb_object_price_expand_list"));
    // The same number that check() stored in EnvMgr before the hand-over, so the new version is
    // already in place while the remaining tables are set; check() writes it again afterwards.
    _kinds[StaticDataDownload::BASE].loadedVersion = EnvMgr::instance()->getBaseinfoVersion();
    setTutorialEventInfo(TutorialMgr::TUTORIAL_STORY, SafeJson::member(d, "story_list"));
    setTutorialEventInfo(TutorialMgr::TUTORIAL_STORY_EVENT, SafeJson::member(d, "story_event_list"));
    setTutorialEventInfo(TutorialMgr::TUTORIAL_TUTORIAL, SafeJson::member(d, "tutorial_list"));
    setEnergyShopInfos(SafeJson::member(d, "tb_energy_shop_list"));
    setGachaList(SafeJson::member(d, "gacha_list"));
    setGachaTicketListInfo(SafeJson::member(d, "gacha_ticket_list"));
    setGameCycleLobbyInfos(SafeJson::member(d, "tb_game_cycle_lobby_list"));
    // Both block setters have the exchanger re-read both lists, so between these two calls it sees
    // the new blocks with the previous offers.
    setBlockAssemblyInfo(SafeJson::member(d, "tb_block_assembly_list"));
    setBlockExchangeInfo(SafeJson::member(d, "tb_block_exchange_list"));
    setMissionInfo(MissionInfo::DAILY, SafeJson::member(d, "tb_daily_mission_list"));
    setMissionInfo(MissionInfo::ACHIEVE, SafeJson::member(d, "tb_achieve_mission_list"));
    setTbLeaderboard(SafeJson::member(d, "tb_leaderboard_extend_map"));
}

// With the loaded version back at -1 and the text forgotten, the next check goes through the
// server comparison and the hand-over again, even for an unchanged file. The attempts start anew
// as well.
void DataMgr::resetKind(Kind kind) {
    _kinds[kind] = KindState();
    if (kind == StaticDataDownload::EVENT) _loadedEventVersion.store(-1);
}

void DataMgr::clear() {
    for (Kind kind : {StaticDataDownload::LANG, StaticDataDownload::BASE, StaticDataDownload::EVENT,
                      StaticDataDownload::NOTICE})
        resetKind(kind);
    // The next check then has to obtain the server's versions again instead of using the ones
    // already fetched.
    StaticDataDownload::forgetVersionDocument();
    // The other tables keep their rows until the next base document replaces them.
    clearFactor();
    clearJsonFactor();
    clearGiftTables();
    clearObjectTables();
    // A null value has no rows, so the setter replaces its table with an empty one.
    setTbItem(Json::Value());
    setTbToy(Json::Value());
    TutorialMgr::resetTutorial();
    TutorialMgr::instance()->clear();
}

// The message itself goes to the log only; the player gets the general restart text from
// shutDown().
void DataMgr::showErrorMessage(const std::string& message) {
    GameLog::error("%s", message.c_str());
    shutDown();
}

void DataMgr::shutDown() {
    GameServices::restartWithMsg(STR::getUIText("SERVER_UNAVAILABLE_RESTART"));
}

// Static, with address and time-outs passed in, so the calling worker reads no member of the
// manager. A failed request and a missing key both give 0.
int DataMgr::getVersion(const std::string& baseUrl, const std::string& key,
                        const StaticDataTransfer::TimeOuts& timeOuts) {
    Json::Value document;
    if (!StaticDataDownload::fetchVersionDocument(baseUrl, timeOuts, document)) {
        GameLog::error("%s failure.", key.c_str());
        return 0;
    }
    if (!SafeJson::has(document, key.c_str())) return 0;
    const int version = SafeJson::getInt(document, key.c_str());
    GameLog::info("file %s version : %d", key.c_str(), version);
    return version;
}

void DataMgr::setTransferTimeOuts(const StaticDataTransfer::TimeOuts& timeOuts) {
    StaticDataDownload::setTimeOuts(timeOuts);
}

bool DataMgr::waitForTransfers(std::chrono::milliseconds timeout, int leftRunning) {
    return StaticDataDownload::waitUntilIdle(timeout, leftRunning);
}

void DataMgr::setLevels(const Json::Value& table) {
    // Emptied before the type test, so a table that is no array leaves no old levels behind and
    // getNeedExp() answers 0.
    _levels.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) _levels.push_back(SafeJson::getInt(row, "total_exp"));
}

int64_t DataMgr::getNeedExp(int level) const {
    // Levels below 1 must be sorted out before the cast below, which would turn a negative level
    // into a huge unsigned number.
    if (_levels.empty() || level < 1) return 0;
    // With entries 0, 100 and 250, level 2 reads index 1 and gives 100, level 3 gives 250, and
    // level 4 is past the end and gives -1.
    if (static_cast<std::size_t>(level) <= _levels.size()) return _levels[level - 1];
    GAME_FAILED_CHECK("No Data Next Level Exp");
    return -1;
}
