/*
 * Fills a reward from the server's JSON, starting from defaults so that a reused object keeps
 * nothing old.
 */
#include "CurrencyShop/RewardItem.h"

#include "Frame/SafeJson.h"
#include "Util/CommonUtil.h"

void RewardItem::deserialize(const Json::Value& json) {
    *this = RewardItem();
    type = SafeJson::getString(json, "type");
    // Derived from the text just read, so type must come first.
    productType = CommonUtil::replaceStr2ProductType(type);
    id = SafeJson::getInt(json, "id");
    value = SafeJson::getInt(json, "value");
    billing_item_id = SafeJson::getString(json, "billing_item_id");
    use_gem = SafeJson::getInt(json, "use_gem");
}
