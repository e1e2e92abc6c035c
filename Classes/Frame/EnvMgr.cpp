/*
 * Keeps the session state of the login and of the town being shown, and fills it from server
 * records. deserialize() takes the login answer and sets the login id; setUserInfo() then sets the
 * shown user's id, and comparing the two ids decides whether a value also updates the player's own
 * copy. Server time is kept as an offset to the device clock, so reading it needs no request. The
 * developer pattern and the guest marker are the parts that touch files.
 */
#include "Frame/EnvMgr.h"

#include <algorithm>
#include <cstdlib>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "GamePot/Classes/GamePotManager.h"
#include "PortraitMgr.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/FileUtils.h"

namespace {

// The existence of this file in the writable folder is the whole flag; its content is not read.
const char* const kGuestDdrMarker = "guest_ddr_enabled";
// The developer pattern lock's expected patterns come with the build's content, never from the program.
const char* const kDeveloperPatternFile = "dev_login_patterns.json";

int64_t deviceSeconds() { return static_cast<int64_t>(engine::TimeSource::getInstance()->getWallSeconds()); }

// Leading blanks, an optional sign, digits; 0 without digits (a portrait id written as text).
int decimalValue(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

// A pattern is distinct dots 1 to 9 of the expected length.
std::vector<int> patternFrom(const Json::Value& dots, std::size_t length) {
    // An empty result means invalid. With length 5, the dots 1 5 9 5 3 are refused because 5
    // repeats, and a list of four is refused for its size.
    std::vector<int> pattern;
    if (!dots.isArray() || dots.size() != length) return {};
    for (const Json::Value& dot : dots) {
        // The fallback 0 lies outside 1 to 9, so an entry that yields it fails the range check
        // below.
        const int number = SafeJson::toInt(dot, 0);
        if (number < 1 || number > 9 || std::find(pattern.begin(), pattern.end(), number) != pattern.end()) return {};
        pattern.push_back(number);
    }
    return pattern;
}

}  // namespace

// --- server time -------------------------------------------------------------------------------------------

long EnvMgr::getCurrentTime() const { return static_cast<long>(deviceSeconds() + _serverTimeOffset); }

// With a server time of 1000 and a device clock at 940 the offset is 60; when the device reaches
// 950, getCurrentTime() gives 1010. Changing the device clock in between shifts the result until
// the next call here.
void EnvMgr::setCurrentTime(long serverTime) { _serverTimeOffset = serverTime - deviceSeconds(); }

// --- country code (read by the worker) --------------------------------------------------------------------

std::string EnvMgr::getCountryCode() const {
    // The returned copy is made while the lock is held, so the caller can use it without the
    // mutex.
    std::lock_guard<std::mutex> lock(_countryCodeMutex);
    return _countryCode;
}

void EnvMgr::setCountryCode(std::string code) {
    std::lock_guard<std::mutex> lock(_countryCodeMutex);
    _countryCode = std::move(code);
}

// --- action ids -------------------------------------------------------------------------------------------

void EnvMgr::setClientActionId(long id) {
    if (id < 1) GAME_FAILED_CHECK("ClientActionId is lower than 1.");
    _clientActionId = id;
}

void EnvMgr::setServerActionId(long id) {
    if (id < 1) GAME_FAILED_CHECK("ServerActionId is lower than 1.");
    _serverActionId = id;
}

bool EnvMgr::checkAndIncreaseServerActionId(long id) {
    // With 7 stored, id 7 is accepted and 8 is expected next; a second 7 or an early 9 is refused
    // and changes nothing.
    if (id != _serverActionId) return false;
    ++_serverActionId;
    return true;
}

// --- server records ---------------------------------------------------------------------------------------

void EnvMgr::deserialize(const Json::Value& loginAnswer) {
    setCurrentTime(static_cast<long>(SafeJson::getInt64(loginAnswer, "server_time")));
    setClientActionId(static_cast<long>(SafeJson::getInt64(loginAnswer, "client_action_id")));
    setServerActionId(static_cast<long>(SafeJson::getInt64(loginAnswer, "server_action_id")));
    const int64_t userId = SafeJson::getInt64(loginAnswer, "user_id");
    if (userId < 1) GAME_FAILED_CHECK("user id fault.");
    // Only the login id is set here. The shown user's id follows in setUserInfo(), and amIHome()
    // depends on both.
    _loginId = userId;
    _newAccount = SafeJson::getBool(loginAnswer, "is_new_user");
}

void EnvMgr::serialize(Json::Value& out) const {
    // A value that is not an object is replaced by an empty one; an existing object keeps its
    // other members.
    if (!out.isObject()) out = Json::Value(Json::objectValue);
    out["server_time"] = static_cast<Json::Int64>(getCurrentTime());
    out["client_action_id"] = static_cast<Json::Int64>(_clientActionId);
}

bool EnvMgr::setUserInfo(const Json::Value& userInfo, bool takeUserId) {
    const int64_t recordUserId = SafeJson::getInt64(userInfo, "user_id");
    // The refusal comes before any write, so a record of another town leaves all state as it was.
    if (!takeUserId && recordUserId != _userId) return false;
    // The id has to be stored first: amIHome() and the setters called below use it to decide
    // whether the own values change too.
    if (takeUserId) _userId = recordUserId;

    const std::string nickname = SafeJson::getString(userInfo, "nickname");
    if (amIHome()) _loginName = nickname;
    // The guide town's record names its town by a UI text key.
    const bool guideTown = !amIHome() && amIGuideTownHome();
    // The nickname doubles as the town name. Only a visitor to the guide town gets it looked up as
    // a text key.
    setTownName(guideTown ? STR::getUIText(nickname) : nickname);

    const std::string picture = SafeJson::getString(userInfo, "img_url");
    // At home the picture field is also read as a portrait number, so "12" selects portrait 12; an
    // empty one keeps the current portrait.
    if (!picture.empty() && amIHome()) PortraitMgr::instance()->setCurrentID(decimalValue(picture));

    setResidentSlotGrade(SafeJson::getInt(userInfo, "house_grade"));
    setStoreReviewComplete(SafeJson::getBool(userInfo, "review_completed"));

    const bool guest = GamePotManager::instance()->getLoginType() == GamePotManager::GUEST;
    // At home, a player who is not a guest and has no picture in the record is shown with the
    // social login's picture, and the stored login picture stays unchanged. In the other cases the
    // record's value is used, even when empty.
    if (!guest && picture.empty() && amIHome()) {
        _userPictureUrl = _loginSNSPictureUrl;
    } else {
        if (amIHome()) _loginPictureUrl = picture;
        _userPictureUrl = picture;
    }
    return true;
}

bool EnvMgr::setUserProfile(const Json::Value& profile) {
    _todayVisitorCount = SafeJson::getInt(profile, "visitor_count_cur");
    _totalVisitorCount = SafeJson::getInt64(profile, "visitor_count_total");
    return true;
}

// --- the shown town ---------------------------------------------------------------------------------------

void EnvMgr::setTownName(std::string name) {
    // The own name is copied before the move below empties the parameter.
    if (amIHome()) _ownTownName = name;
    _townName = std::move(name);
}

void EnvMgr::setResidentSlotGrade(int grade) {
    _shownResidentSlotGrade = grade;
    if (!amINeighborHome()) _ownResidentSlotGrade = grade;
}

void EnvMgr::setToyCollectionPoint(int point) {
    _shownToyCollectionPoint = point;
    if (amIHome()) _ownToyCollectionPoint = point;
}

float EnvMgr::getExpGaugeScale() const {
    DataMgr* data = DataMgr::instance();
    const int level = InventoryMgr::instance()->getLevel();
    // The gauge starts at the previous level's figure. Level 0 reads index 0 instead of -1, and a
    // negative figure counts as 0.
    const int64_t base = std::max<int64_t>(data->getNeedExp(std::max(level - 1, 0)), 0);
    const int64_t gained = std::max<int64_t>(InventoryMgr::instance()->getExp() - base, 0);
    const int64_t span = data->getNeedExp(level) - base;
    // A level whose figure does not grow is reached as soon as it is; past the end of the table (its figure
    // -1) there is nothing to fill.
    if (span == 0) return 1.f;
    if (span < 0) return 0.f;
    // With figures 100 and 300 and 150 experience, the gauge shows 50 of 200, or 0.25. Experience
    // beyond 300 stays at 1.
    return std::clamp(static_cast<float>(gained) / static_cast<float>(span), 0.f, 1.f);
}

// --- developer and guest markers --------------------------------------------------------------------------

std::vector<int> EnvMgr::getStaticUserPassword(long loginId) const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A missing file is a normal case and gives an empty pattern without a log entry; a broken
    // file or pattern is logged.
    if (!files->isFileExist(kDeveloperPatternFile)) return {};
    Json::Value patterns;
    if (!SafeJson::parse(files->getStringFromFile(files->fullPathForFilename(kDeveloperPatternFile)), patterns)) {
        GameLog::error("%s is not JSON.", kDeveloperPatternFile);
        return {};
    }
    // Both ends belong to the range: 601 and 700 read the six-dot entry, 600 and 701 the five-dot
    // one.
    const bool sixDots = loginId >= 601 && loginId <= 700;
    std::vector<int> pattern = patternFrom(SafeJson::member(patterns, sixDots ? "six_dot" : "five_dot"), sixDots ? 6 : 5);
    if (pattern.empty()) GameLog::error("%s holds no valid pattern for this login.", kDeveloperPatternFile);
    return pattern;
}

void EnvMgr::enableGuestDdrPermanently() { FileMgr::saveFile(kGuestDdrMarker, "1", 1); }

bool EnvMgr::isGuestDdrEnabledPermenently() const {
    // The full writable path is checked, so a file of that name in the packaged content does not
    // count.
    return engine::FileUtils::getInstance()->isFileExist(FileMgr::writablePath() + kGuestDdrMarker);
}
