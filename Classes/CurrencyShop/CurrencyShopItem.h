#pragma once
// One entry of the currency shop as the server lists it: a gem pack or package sold in the store, or coin
// or candy sold for gems, with the store's price once its product details arrived and the sale window of
// an event entry. A plain value, copied whole.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "CurrencyShop/RewardItem.h"

class CurrencyShopItem {
public:
    enum SHOP_CATEGORY { CATEGORY_NONE = 0, BASICS = 1, FIRST = 2, AGAIN = 3, PACKAGE = 4, DAILY_PACKAGE = 5 };
    enum TAG_CATEGORY { TAG_NONE = 0, TAG_NEW = 1, TAG_HOT = 2, TAG_EVENT = 3, TAG_SALE = 4 };

    // Whole, case-sensitive texts; any other text is 0.
    static SHOP_CATEGORY getShopCategory(const std::string& text);
    static TAG_CATEGORY getTagCategory(const std::string& text);

    // Reads an entry afresh: missing or mistyped keys read as 0, empty or false.
    void deserialize(const Json::Value& json);
    // The sale window of an event entry.
    void deserializeEvent(const Json::Value& json);
    // Not an event entry, or start_time <= now < end_time in server seconds.
    bool isOnSale(int64_t now) const;
    bool isPackage() const { return shopCategoryType == PACKAGE || shopCategoryType == DAILY_PACKAGE; }
    // The gem price of a coin or candy entry, both parts.
    int gemPrice() const { return paid_gem + free_gem; }

    int paid_gem = 0;
    int order_seq = 0;
    std::string timeline;
    std::string bonus_desc;
    int org_gem = 0;
    bool is_event = false;
    bool is_purchase_period = false;
    std::string tag_category;
    TAG_CATEGORY tagCategoryType = TAG_NONE;
    int max_count = 0;
    int user_count = 0;
    int gem_id = 0;
    std::string product_id;
    int free_gem = 0;
    std::string shop_category;
    SHOP_CATEGORY shopCategoryType = CATEGORY_NONE;
    // From the store's product details.
    std::string storeCurrencyCode;
    std::string storeCurrencySign;
    std::string storeText6;
    double storePrice = 0.0;
    int shop_id = 0;
    int paid_reward = 0;
    int free_reward = 0;
    // The event window.
    int64_t start_time = 0;
    int64_t buy_time = 0;
    int64_t end_time = 0;
    int count = 0;
    std::string order_id;
    bool get_already_today = false;
    std::string iconFile;
    std::string popupIconFile;
    int img_id = 0;
    // "shop_package".
    int package_count = 0;
    int reward_count = 0;
    int message_id = 0;
    std::vector<RewardItem> rewards;
};
