#pragma once
// What something costs: a product type (1 currency, 2 item), which one of that type, and the amount.
#include <cstdint>

struct Price {
    int32_t type = 0;
    int32_t typeId = 0;
    int32_t value = 0;
};

// An amount of that currency (a CURRENCY_TYPE), not an item.
inline bool isCurrencyPrice(const Price& price, int32_t currency) { return price.type == 1 && price.typeId == currency; }
