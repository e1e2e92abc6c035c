#pragma once
// The currency shop's message boxes (purchase done or refused, the daily package's note, the buy button's
// confirmation and shortage boxes): on the town stage at the shop's message layer, over the shop, opened.
// Null, and nothing shown, without a town stage.
#include <string>

#include "UI/MsgBox.h"

class CurrencyShopMessage {
public:
    static MsgBox* open(const std::string& text, MsgBox::TYPE type = MsgBox::TYPE_OK, const std::string& caution = "");
};
