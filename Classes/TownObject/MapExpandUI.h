#pragma once
// The price panel over a selected expansion area.
#include <utility>
#include <vector>

#include "Data/CurrencyType.h"

class MapObject;

class MapExpandUI {
public:
    void setExpandPrices(MapObject* plot);
    bool isLack();
    bool isCost();
    CURRENCY_TYPE getCurrencyType();
    int getCurrencyNecessary();
    std::vector<std::pair<CURRENCY_TYPE, int>> getInsufficientCurrency();
};
