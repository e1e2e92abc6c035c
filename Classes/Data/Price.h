#pragma once
// What something costs: a product type (1 currency, 2 item), which one of that type, and the amount.
#include <algorithm>
#include <cstdint>
#include <vector>

struct Price {
    int32_t type = 0;
    int32_t typeId = 0;
    int32_t value = 0;
};

// An amount of that currency (a CURRENCY_TYPE), not an item.
inline bool isCurrencyPrice(const Price& price, int32_t currency) { return price.type == 1 && price.typeId == currency; }

// The first amount of that currency in the list; null when none.
inline const Price* firstCurrencyPrice(const std::vector<Price>& prices, int32_t currency) {
    const auto found = std::find_if(prices.begin(), prices.end(),
                                    [currency](const Price& price) { return isCurrencyPrice(price, currency); });
    return found == prices.end() ? nullptr : &*found;
}
