#pragma once
// The server's named constants from the base document ("factor_list", "json_factor_list",
// "tb_toy_level"), held in one record inside the static-data manager. Main thread, except the request
// limit, which the server client's worker reads while a new base document may be loading.
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Data/CurrencyType.h"
#include "Data/TbToy.h"

// Gems per 1000 units of a currency.
class ExChangeCurrencyFactor {
public:
    void add(CURRENCY_TYPE type, int rate) { _rates.emplace_back(type, rate); }
    // The rate of the first pair of the type; 0 when none.
    int getCurrency(CURRENCY_TYPE type) const;
    void clear() { _rates.clear(); }

private:
    std::vector<std::pair<CURRENCY_TYPE, int>> _rates;
};

struct TbRequiredCandy {
    int requiredCandy = 0;
    int requiredSectionCandy = 0;
    int requiredTotalCandy = 0;
};

class TbFactor {
public:
    static constexpr int kMinCommReqLimit = 1;
    static constexpr int kMaxCommReqLimit = 10;

    TbFactor() = default;
    TbFactor(const TbFactor& other);
    TbFactor& operator=(const TbFactor& other);

    // Every number back to its start value and the maps emptied; max friends, toy levels and the
    // required-candy map stay for their next load.
    void clear();
    void clearJsonMaps();
    // "factor_list"; the max energy goes to the inventory.
    void loadFactor(const Json::Value& factors);
    void loadJsonFactor(const Json::Value& jsonFactors);
    void loadRequiredCandy(const Json::Value& rows);

    // The limit of the greatest listed town level not above townLevel; 0 below the first.
    int getShowcaseLimitCount(int townLevel) const;
    // The limit listed for exactly this town level; 0 when none.
    int getShowcaseLimitAt(int townLevel) const;
    int getToyCollectionPoint(TbToy::TbToyGradeType grade, int level) const;
    // Points of the grade's entries in order up to the first entry above level.
    int getToyCollectionTotalPointAtLevel(TbToy::TbToyGradeType grade, int level) const;
    // Both 0 when the index is outside the grade's list.
    void getToyCollectionPointByIndex(TbToy::TbToyGradeType grade, int index, int& level, int& points) const;
    int getToyCollectionPointCount(TbToy::TbToyGradeType grade) const;
    int getGradeWeight(TbToy::TbToyGradeType grade) const;
    int getColorWeight(COLOR_TYPE color) const;
    // Null when the toy level has no entry.
    const TbRequiredCandy* getRequiredCandy(int toyLevel) const;

    // The tutorial's short process time while the town tutorial runs and the id is one of the tutorial's
    // ids (ids of 0 are no ids); else the stored time.
    int64_t tutorialProcessTimeOr(int id, std::initializer_list<int> tutorialIds, int64_t storedTime) const;

    // Clamped to 1..10 when stored.
    int getCommReqLimit() const { return _commReqLimit.load(); }
    void setCommReqLimit(int rawLimit);

    int maxCurrency = 0;
    int maxLevel = 0;
    ExChangeCurrencyFactor exchangeRates;
    float coinScale = 0.f;
    int coinProduction = 0;
    int expandGuideLevelDiff = 0;
    int maxFriends = 0;
    int toyCrossMinLevel = 0;
    int toyMaxLevel = 0;
    int tutorialProcessTime = 0;
    int tutorialObject1 = 0;
    int tutorialObject2 = 0;
    int tutorialItem = 0;
    int tutorialCandy = 0;
    int tutorialSkipLevel = 0;
    int defaultEnergy = 0;
    int maxEnergy = 0;
    int energyChargingCount = 0;
    int64_t energyChargingInterval = 0;
    int blockGameCenterObject = 0;
    float showcaseCoinBubbleRatio = 0.f;
    int globalMessageCallInterval = 0;  // whole seconds; below 1 no poll
    int globalMessageShowInterval = 0;
    int globalMessageShowTime = 0;
    int gemCapsuleValue = 0;
    int currencyShopIndex = 0;

private:
    const std::vector<std::pair<int, int>>* collectionList(TbToy::TbToyGradeType grade) const;
    void copyFrom(const TbFactor& other);

    std::map<int, int> _showcaseLimits;
    std::map<TbToy::TbToyGradeType, int> _gradeWeights;
    std::map<COLOR_TYPE, int> _colorWeights;
    std::map<TbToy::TbToyGradeType, std::vector<std::pair<int, int>>> _collectionPoints;  // (level, points)
    std::map<int, TbRequiredCandy> _requiredCandy;
    std::atomic<int> _commReqLimit{kMinCommReqLimit};  // read by the server client's worker
};
