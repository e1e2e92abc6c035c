/*
 * Reads the server's balance numbers and small lookup tables from JSON into one record and answers
 * queries on them. Three loaders fill separate parts: loadFactor the plain numbers, loadJsonFactor
 * four maps, loadRequiredCandy the candy table. loadFactor starts with clear(), which also empties
 * the four maps, so loadJsonFactor has to run after it; the candy table survives and can be loaded
 * before or after. Lookups without an entry give 0 or null instead of failing.
 */
#include "Data/TbFactor.h"

#include <algorithm>

#include "Frame/SafeJson.h"
#include "Tutorial/TutorialMgr.h"

int ExChangeCurrencyFactor::getCurrency(CURRENCY_TYPE type) const {
    for (const auto& rate : _rates) {
        if (rate.first == type) return rate.second;
    }
    return 0;
}

TbFactor::TbFactor(const TbFactor& other) { copyFrom(other); }

TbFactor& TbFactor::operator=(const TbFactor& other) {
    if (this != &other) copyFrom(other);
    return *this;
}

// Written by hand because the std::atomic member rules out the default copy. A new field must be
// added here too: clear() assigns a fresh record through this method, so a forgotten field would
// be lost in copies and would also keep its old value after a clear.
void TbFactor::copyFrom(const TbFactor& other) {
    maxCurrency = other.maxCurrency;
    maxLevel = other.maxLevel;
    exchangeRates = other.exchangeRates;
    coinScale = other.coinScale;
    coinProduction = other.coinProduction;
    expandGuideLevelDiff = other.expandGuideLevelDiff;
    maxFriends = other.maxFriends;
    toyCrossMinLevel = other.toyCrossMinLevel;
    toyMaxLevel = other.toyMaxLevel;
    tutorialProcessTime = other.tutorialProcessTime;
    tutorialObject1 = other.tutorialObject1;
    tutorialObject2 = other.tutorialObject2;
    tutorialItem = other.tutorialItem;
    tutorialCandy = other.tutorialCandy;
    tutorialSkipLevel = other.tutorialSkipLevel;
    defaultEnergy = other.defaultEnergy;
    maxEnergy = other.maxEnergy;
    energyChargingCount = other.energyChargingCount;
    energyChargingInterval = other.energyChargingInterval;
    blockGameCenterObject = other.blockGameCenterObject;
    showcaseCoinBubbleRatio = other.showcaseCoinBubbleRatio;
    globalMessageCallInterval = other.globalMessageCallInterval;
    globalMessageShowInterval = other.globalMessageShowInterval;
    globalMessageShowTime = other.globalMessageShowTime;
    gemCapsuleValue = other.gemCapsuleValue;
    currencyShopIndex = other.currencyShopIndex;
    _showcaseLimits = other._showcaseLimits;
    _gradeWeights = other._gradeWeights;
    _colorWeights = other._colorWeights;
    _collectionPoints = other._collectionPoints;
    _requiredCandy = other._requiredCandy;
    _commReqLimit.store(other._commReqLimit.load());
}

void TbFactor::clear() {
    // The values to keep are set aside before the assignment below resets the whole record, then
    // put back. That assignment also returns the request limit to 1, so a reader on another thread
    // sees a value in range even in the middle of a load.
    const int keptFriends = maxFriends;
    const int keptCrossLevel = toyCrossMinLevel;
    const int keptToyMaxLevel = toyMaxLevel;
    // Moved out rather than copied, as the assignment would empty the map anyway.
    std::map<int, TbRequiredCandy> keptCandy = std::move(_requiredCandy);
    *this = TbFactor();
    maxFriends = keptFriends;
    toyCrossMinLevel = keptCrossLevel;
    toyMaxLevel = keptToyMaxLevel;
    _requiredCandy = std::move(keptCandy);
}

void TbFactor::clearJsonMaps() {
    _showcaseLimits.clear();
    _gradeWeights.clear();
    _colorWeights.clear();
    _collectionPoints.clear();
}

// The id 0 is turned away first because an unloaded tutorial id is 0 as well, and the two would
// match. For example, with tutorialProcessTime 5 and tutorialItem 301, id 301 gets 5 during the
// town tutorial, while id 302 keeps its stored time.
int64_t TbFactor::tutorialProcessTimeOr(int id, std::initializer_list<int> tutorialIds, int64_t storedTime) const {
    if (id == 0 || !TutorialMgr::isCurFlag("TOWN")) return storedTime;
    for (int tutorialId : tutorialIds) {
        if (tutorialId == id) return tutorialProcessTime;
    }
    return storedTime;
}

// The clamp comes before the store, so another thread cannot read a raw value: 0 is stored as 1,
// 50 as 10.
void TbFactor::setCommReqLimit(int rawLimit) {
    _commReqLimit.store(std::clamp(rawLimit, kMinCommReqLimit, kMaxCommReqLimit));
}

void TbFactor::loadFactor(const Json::Value& f) {
    // Needed for more than tidiness: exchangeRates.add appends and getCurrency returns the first
    // match, so without emptying the list a second load would keep answering with the old rate.
    clear();
    maxLevel = SafeJson::getInt(f, "USER_MAX_LEVEL");
    maxCurrency = SafeJson::getInt(f, "USER_MAX_CURRENCY");
    exchangeRates.add(CURRENCY_CANDY, SafeJson::getInt(f, "EXCHANGE_RATE_GEM_CANDY"));
    // Sent in tenths: 15 becomes 1.5.
    coinScale = static_cast<float>(SafeJson::getInt(f, "BALANCE_CONSTANT_COIN_SCALE")) * 0.1f;
    coinProduction = SafeJson::getInt(f, "BALANCE_CONSTANT_COIN_PRODUCTION");
    expandGuideLevelDiff = SafeJson::getInt(f, "EXPAND_GUIDE_VISIBLE_LEVEL_DIFF");
    maxFriends = SafeJson::getInt(f, "FRIEND_MAX_COUNT");
    toyCrossMinLevel = SafeJson::getInt(f, "TOY_COMPOSITE_MIN_LEVEL");
    toyMaxLevel = SafeJson::getInt(f, "TOY_MAX_LEVEL");
    tutorialProcessTime = SafeJson::getInt(f, "TUTORIAL_PROCESS_TIME");
    tutorialObject1 = SafeJson::getInt(f, "TUTORIAL_MAKE_OBJECT_ID_01");
    tutorialObject2 = SafeJson::getInt(f, "TUTORIAL_MAKE_OBJECT_ID_02");
    tutorialItem = SafeJson::getInt(f, "TUTORIAL_MAKE_ITEM_ID_01");
    tutorialCandy = SafeJson::getInt(f, "TUTORIAL_MAKE_CANDY_ID_01");
    tutorialSkipLevel = SafeJson::getInt(f, "TUTORIAL_BEGINNING_FLOW_SKIP_LEVEL");
    defaultEnergy = SafeJson::getInt(f, "DEF_ENERGY");
    maxEnergy = SafeJson::getInt(f, "MAX_ENERGY");
    energyChargingCount = SafeJson::getInt(f, "ENERGY_CHARGING_COUNT");
    energyChargingInterval = SafeJson::getInt64(f, "ENERGY_CHARGING_INTERVAL");
    blockGameCenterObject = SafeJson::getInt(f, "FIXED_BUILDING_BLOCK_GAME_CENTER");
    setCommReqLimit(SafeJson::getInt(f, "COMM_REQ_LIMIT"));
    // Sent in hundredths: 25 becomes 0.25.
    showcaseCoinBubbleRatio = static_cast<float>(SafeJson::getInt(f, "SHOWCASE_COIN_BUBBLE_RATIO")) * 0.01f;
    globalMessageCallInterval = SafeJson::getInt(f, "GLOBAL_MESSAGE_CALL_INTERVAL_SECONDS");
    globalMessageShowInterval = SafeJson::getInt(f, "GLOBAL_MESSAGE_SHOW_INTERVAL_SECONDS");
    globalMessageShowTime = SafeJson::getInt(f, "GLOBAL_MESSAGE_SHOW_SECONDS");
    gemCapsuleValue = SafeJson::getInt(f, "CURRENCY_GEM_CAPSULE_EXCHANGE_VALUE");
    currencyShopIndex = SafeJson::getInt(f, "CURRENCY_SHOP_SHOW_INDEX");
}

namespace {

// Calls each for the rows in array order; a value that is not an array, such as null, counts as
// having no rows.
template <class Each>
void eachElement(const Json::Value& rows, Each each) {
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) each(row);
}

}  // namespace

// emplace leaves an existing key alone, so when two rows share a town level, grade or color, the
// first one counts. Collection points differ: their rows are appended to the grade's list,
// duplicates included.
void TbFactor::loadJsonFactor(const Json::Value& j) {
    clearJsonMaps();
    eachElement(SafeJson::member(j, "OBJECT_SHOWCASE_COUNT_LIMIT"), [this](const Json::Value& row) {
        _showcaseLimits.emplace(SafeJson::getInt(row, "town_level"), SafeJson::getInt(row, "showcase_limit"));
    });
    eachElement(SafeJson::member(j, "TOY_GRADE_WEIGHT"), [this](const Json::Value& row) {
        _gradeWeights.emplace(TbToy::getToyGradeType(SafeJson::getString(row, "grade")), SafeJson::getInt(row, "value"));
    });
    eachElement(SafeJson::member(j, "TOY_COLOR_WEIGHT"), [this](const Json::Value& row) {
        _colorWeights.emplace(TbToy::getToyColorType(SafeJson::getString(row, "color")), SafeJson::getInt(row, "value"));
    });
    // Row order is kept and not sorted here. getToyCollectionTotalPointAtLevel stops at the first
    // higher level, so it counts on each grade's rows coming in ascending level.
    eachElement(SafeJson::member(j, "TOY_COLLECT_POINT_TOY_LEVEL"), [this](const Json::Value& row) {
        _collectionPoints[TbToy::getToyGradeType(SafeJson::getString(row, "grade"))].emplace_back(
            SafeJson::getInt(row, "level"), SafeJson::getInt(row, "value"));
    });
}

// Replaces the whole table, which ends the life of pointers handed out by getRequiredCandy. Of two
// rows for one toy level, the first is kept.
void TbFactor::loadRequiredCandy(const Json::Value& rows) {
    _requiredCandy.clear();
    eachElement(rows, [this](const Json::Value& row) {
        TbRequiredCandy candy;
        candy.requiredCandy = SafeJson::getInt(row, "required_candy");
        candy.requiredSectionCandy = SafeJson::getInt(row, "required_section_candy");
        candy.requiredTotalCandy = SafeJson::getInt(row, "required_total_candy");
        _requiredCandy.emplace(SafeJson::getInt(row, "toy_level"), candy);
    });
}

// Relies on the map iterating in ascending town level, with the last limit passed being the
// answer. With limits 2 at level 1, 4 at level 5 and 6 at level 10, town level 7 gives 4 and town
// level 0 gives 0.
int TbFactor::getShowcaseLimitCount(int townLevel) const {
    int limit = 0;
    for (const auto& entry : _showcaseLimits) {
        if (entry.first > townLevel) break;
        limit = entry.second;
    }
    return limit;
}

int TbFactor::getShowcaseLimitAt(int townLevel) const {
    const auto found = _showcaseLimits.find(townLevel);
    return found == _showcaseLimits.end() ? 0 : found->second;
}

// The pointer leads into the map and is meant for use within one call; clearing or reloading the
// maps invalidates it.
const std::vector<std::pair<int, int>>* TbFactor::collectionList(TbToy::TbToyGradeType grade) const {
    const auto found = _collectionPoints.find(grade);
    return found == _collectionPoints.end() ? nullptr : &found->second;
}

int TbFactor::getToyCollectionPoint(TbToy::TbToyGradeType grade, int level) const {
    const auto* list = collectionList(grade);
    if (!list) return 0;
    for (const auto& entry : *list) {
        if (entry.first == level) return entry.second;
    }
    return 0;
}

// With entries (1, 10), (3, 20) and (5, 30), level 4 adds 10 and 20 and stops at 5, giving 30.
// Unlike getToyCollectionPoint, the level itself need not be listed.
int TbFactor::getToyCollectionTotalPointAtLevel(TbToy::TbToyGradeType grade, int level) const {
    const auto* list = collectionList(grade);
    int total = 0;
    if (!list) return total;
    for (const auto& entry : *list) {
        if (entry.first > level) break;
        total += entry.second;
    }
    return total;
}

void TbFactor::getToyCollectionPointByIndex(TbToy::TbToyGradeType grade, int index, int& level, int& points) const {
    const auto* list = collectionList(grade);
    level = 0;
    points = 0;
    // The sign is tested before the cast, which would turn a negative index into a huge unsigned
    // number. A valid index counts from 0 in row order.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return;
    level = (*list)[index].first;
    points = (*list)[index].second;
}

int TbFactor::getToyCollectionPointCount(TbToy::TbToyGradeType grade) const {
    const auto* list = collectionList(grade);
    return list ? static_cast<int>(list->size()) : 0;
}

int TbFactor::getGradeWeight(TbToy::TbToyGradeType grade) const {
    const auto found = _gradeWeights.find(grade);
    return found == _gradeWeights.end() ? 0 : found->second;
}

int TbFactor::getColorWeight(COLOR_TYPE color) const {
    const auto found = _colorWeights.find(color);
    return found == _colorWeights.end() ? 0 : found->second;
}

const TbRequiredCandy* TbFactor::getRequiredCandy(int toyLevel) const {
    const auto found = _requiredCandy.find(toyLevel);
    return found == _requiredCandy.end() ? nullptr : &found->second;
}
