#pragma once
// The currency shop's OK boxes (purchase done or refused, the daily package's note): on the town stage at
// the shop's message layer, over the shop. Nothing without a town stage.
#include <string>

class CurrencyShopMessage {
public:
    static void open(const std::string& text);
};
