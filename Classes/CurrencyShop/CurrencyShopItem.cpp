/*
 * Turns one server entry into a plain record, keeping the raw category texts and deriving enums
 * and icon names from them and the image id. deserialize resets the whole record, so
 * deserializeEvent must run after it to supply the sale window. isOnSale combines the two: the
 * event flag from the first and the times from the second.
 */
#include "CurrencyShop/CurrencyShopItem.h"

#include "Frame/SafeJson.h"
#include "Util/make_string.h"

CurrencyShopItem::SHOP_CATEGORY CurrencyShopItem::getShopCategory(const std::string& text) {
    if (text == "BASICS") return BASICS;
    if (text == "FIRST") return FIRST;
    if (text == "AGAIN") return AGAIN;
    if (text == "PACKAGE") return PACKAGE;
    if (text == "DAILY_PACKAGE") return DAILY_PACKAGE;
    // isPackage() is false for this value, so a gem entry with an unknown category is listed among
    // the plain gem packs.
    return CATEGORY_NONE;
}

CurrencyShopItem::TAG_CATEGORY CurrencyShopItem::getTagCategory(const std::string& text) {
    if (text == "NEW") return TAG_NEW;
    if (text == "HOT") return TAG_HOT;
    if (text == "EVENT") return TAG_EVENT;
    if (text == "SALE") return TAG_SALE;
    return TAG_NONE;
}

// The reset also drops the store price and the event window, which have to be supplied again
// afterwards.
void CurrencyShopItem::deserialize(const Json::Value& json) {
    *this = CurrencyShopItem();
    paid_gem = SafeJson::getInt(json, "paid_gem");
    order_seq = SafeJson::getInt(json, "order_seq");
    timeline = SafeJson::getString(json, "timeline");
    bonus_desc = SafeJson::getString(json, "bonus_desc");
    org_gem = SafeJson::getInt(json, "org_gem");
    is_event = SafeJson::getBool(json, "is_event");
    is_purchase_period = SafeJson::getBool(json, "is_purchase_period");
    tag_category = SafeJson::getString(json, "tag_category");
    tagCategoryType = getTagCategory(tag_category);
    max_count = SafeJson::getInt(json, "max_count");
    user_count = SafeJson::getInt(json, "user_count");
    gem_id = SafeJson::getInt(json, "gem_id");
    product_id = SafeJson::getString(json, "product_id");
    free_gem = SafeJson::getInt(json, "free_gem");
    shop_category = SafeJson::getString(json, "shop_category");
    shopCategoryType = getShopCategory(shop_category);
    shop_id = SafeJson::getInt(json, "shop_id");
    paid_reward = SafeJson::getInt(json, "paid_reward");
    free_reward = SafeJson::getInt(json, "free_reward");
    img_id = SafeJson::getInt(json, "img_id");
    // The id is padded to four digits: 7 gives "currency_shop_icon_package_0007.png", and a
    // missing id gives 0000.
    iconFile = make_string::format("currency_shop_icon_package_%04d.png", img_id);
    popupIconFile = make_string::format("currency_shop_icon_package_%04d_popup.png", img_id);
    // Entries without a package stop here with no rewards and zero counts, so a field that applies
    // to all entries must be read above this line.
    if (!SafeJson::has(json, "shop_package")) return;
    const Json::Value& package = SafeJson::member(json, "shop_package");
    const Json::Value& list = SafeJson::member(package, "reward_list");
    if (list.isArray()) {
        for (const Json::Value& entry : list) {
            RewardItem reward;
            reward.deserialize(entry);
            rewards.push_back(reward);
        }
    }
    package_count = SafeJson::getInt(package, "count");
    reward_count = SafeJson::getInt(package, "reward_count");
    message_id = SafeJson::getInt(package, "message_id");
}

void CurrencyShopItem::deserializeEvent(const Json::Value& json) {
    start_time = SafeJson::getInt64(json, "start_time");
    buy_time = SafeJson::getInt64(json, "buy_time");
    end_time = SafeJson::getInt64(json, "end_time");
    count = SafeJson::getInt(json, "count");
    order_id = SafeJson::getString(json, "order_id");
    get_already_today = SafeJson::getBool(json, "get_already_today");
}

// The end is exclusive: a window from 1000 to 2000 sells at 1000 and 1999 but not at 2000. An
// event entry whose window was not read has 0 for both times and is off sale.
bool CurrencyShopItem::isOnSale(int64_t now) const { return !is_event || (start_time <= now && now < end_time); }
