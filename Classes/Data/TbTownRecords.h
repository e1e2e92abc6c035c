#pragma once
// The production, tower, collection and town rows of the static tables. Plain values kept in ordered maps
// by the static-data manager.
#include <cstdint>
#include <string>
#include <vector>

#include "Data/ColorType.h"
#include "Util/ProductType.h"

struct tbCandyProduct {
    int productId = 0;
    std::string productCode;
    int makeExp = 0;
    int candyAmount = 0;
    int flashGem = 0;
    int unlockFactoryLevel = 0;
    bool visible = false;
    std::string currencyType;
    int currencyValue = 0;
    int currencyTypeId = 0;
    int64_t makeTime = 0;

    // The tutorial's process time for the tutorial candy while the town tutorial runs.
    int64_t getMakeTime() const;
    void setMakeTime(int64_t time) { makeTime = time; }
};

struct tbToyTower {
    int objectId = 0;
    int objectLevel = 0;
    std::string resourceCode;
    COLOR_TYPE towerProperty = COLOR_ALL;
    int toyLimitLevel = 0;
    int toyLevel = 0;
    COLOR_TYPE color1 = COLOR_ALL;
    int colorCount1 = 0;
    COLOR_TYPE color2 = COLOR_ALL;
    int colorCount2 = 0;
    COLOR_TYPE color3 = COLOR_ALL;
    int colorCount3 = 0;
};

struct tbToyCollection {
    enum Category : int { CATEGORY_NONE = 0, LIMITED = 1, HIDDEN = 2, EVENT = 3, EXCLUDE = 4 };
    enum Status : int { STATUS_NONE = 0, GET = 1 };
    enum RewardStatus : int { REWARD_NONE = 0, COMPLETE = 1, RECEIVED = 2 };

    // "NONE" and unknown texts give 0, an unknown one with a failed check.
    static Category getCategoryType(const std::string& text);
    static Status getStatusType(const std::string& text);
    static RewardStatus getRewardStatusType(const std::string& text);

    int collectionId = 0;
    int toyIds[5] = {0, 0, 0, 0, 0};
    std::vector<int> toyIdList;  // the ids that are not 0, in order
    std::string rewardTypeName;
    PRODUCT_TYPE rewardType = PRODUCT_NONE;
    int rewardId = 0;
    int rewardValue = 0;
};

struct tbTownRewardInfo {
    struct rewardData {
        PRODUCT_TYPE type = PRODUCT_NONE;
        int id = 0;
        int value = 0;
    };
    int level = 0;
    std::vector<rewardData> rewards;
};

struct tbTownUnlockInfo {
    struct objectCountInfo {
        int objectId = 0;
        int townLevel = 0;
        int objectLimit = 0;
    };
    int level = 0;
    std::vector<int> objects;
    std::vector<objectCountInfo> objectCounts;
    std::vector<int> items;
};
