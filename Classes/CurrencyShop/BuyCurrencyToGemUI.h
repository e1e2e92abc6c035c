#pragma once
// The popup that pays gems for the missing amount of a currency, read from "gacha_popup_dia_1draw.ccbi".
// As far as the stage opens it: the currency, the gem price of the amount and the count it is for.
#include <cstdint>
#include <string>

#include "Data/CurrencyType.h"
#include "UI/LayoutScreen.h"

class BuyCurrencyToGemUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "gacha_popup_dia_1draw.ccbi";
    static constexpr const char* kClassName = "BuyCurrencyToGemUI";

    ENGINE_CREATE_FUNC(BuyCurrencyToGemUI)
    // Not yet opened; null (a failed check) when the layout yields no BuyCurrencyToGemUI.
    static BuyCurrencyToGemUI* createByCCB() { return LayoutScreen::read<BuyCurrencyToGemUI>(); }

    // Prices the amount in gems; a count below 1 keeps the earlier one. The block gold ticket takes the
    // gacha texts; a currency the popup cannot sell is a failed check.
    void setCurrencyInfo(CURRENCY_TYPE currency, int amount, int count);
    CURRENCY_TYPE getCurrency() const { return _currency; }
    int64_t getGemPrice() const { return _gemPrice; }
    int getCount() const { return _count; }
    const std::string& getTitle() const { return _title; }
    const std::string& getMessage() const { return _message; }

protected:
    BuyCurrencyToGemUI() = default;

private:
    CURRENCY_TYPE _currency = CURRENCY_NONE;
    int64_t _gemPrice = 0;
    int _count = 1;
    std::string _title;
    std::string _message;
};

// Makes the layout class "BuyCurrencyToGemUI".
using BuyCurrencyToGemUILoader = LayoutLoader<BuyCurrencyToGemUI, UILayerLoader>;
