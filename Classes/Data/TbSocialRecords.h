#pragma once
// The friend gift boxes and stamp card, the energy shop offers and the expansion plot prices of the static
// tables. Plain values kept in lists by the static-data manager.
#include <cstdint>
#include <string>
#include <vector>

#include "Data/Price.h"

struct SocialGiftInfo {
    int64_t giftBoxId = 0;
    std::string textKey;
    std::string image;
    Price purchasePrice;
    std::string receiveProductType;
    Price receivedAmount;
    int32_t dailyPurchaseLimit = 0;
    int32_t order = 0;
    bool active = false;

    // The box's picture file, its name + ".png". The name comes from the tables: one that is not bare
    // gives no file (logged), so that it never reaches the file system.
    std::string imageFile() const;
};

struct SocialStampReward {
    int64_t stampRewardId = 0;
    int32_t stampStandardValue = 0;
    std::string rewardType;
    int32_t rewardId = 0;
    int32_t rewardValue = 0;
};

struct SocialStampInfo {
    std::vector<SocialStampReward> rewards;  // by stamp reward id, descending
    int32_t stampMaxValue = 0;
};

struct EnergyShopInfo {
    enum Kind : int { KIND_NONE = 0, GCEST_FILL = 1, GCEST_GAUGE_UP = 2 };

    int32_t shopId = 0;
    Kind kind = KIND_NONE;
    std::string kindText;
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string popupImage;
    Price price;
    int32_t parentId = 0;
    int32_t maxPurchasedCount = 0;  // below 1: unlimited
    bool visible = true;
    int32_t purchasedCount = 0;

    bool soldOut() const { return maxPurchasedCount >= 1 && purchasedCount >= maxPurchasedCount; }
    // The currency the price names (a CURRENCY_TYPE); 0 for a price that is no currency, which buys nothing.
    int32_t priceCurrency() const { return price.type == 1 ? price.typeId : 0; }
    // A parent counts as used up once bought as often as its maximum (a maximum of 0 included).
    bool exhausted() const { return purchasedCount >= maxPurchasedCount; }
};

struct MapExpandPrice {
    struct Price {
        // The two kinds of price line: an amount of the currency `typeId`, a count of the item `typeId`.
        static constexpr const char* kCurrency = "CURRENCY";
        static constexpr const char* kItem = "ITEM";
        std::string type;
        int32_t typeId = 0;
        int32_t value = 0;
    };
    int32_t objectId = 0;
    std::vector<Price> prices;
};
