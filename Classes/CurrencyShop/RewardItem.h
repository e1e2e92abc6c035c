#pragma once
// One reward of a package entry of the currency shop, as the server lists it.
#include <string>

#include <json/value.h>

#include "Util/ProductType.h"

struct RewardItem {
    std::string type;  // the reward's kind as text
    PRODUCT_TYPE productType = PRODUCT_NONE;
    int id = 0;  // for a currency reward, the currency
    int value = 0;
    std::string billing_item_id;
    int use_gem = 0;  // the gems of the package this reward accounts for

    // Missing or mistyped keys read as 0 or empty.
    void deserialize(const Json::Value& json);
};
