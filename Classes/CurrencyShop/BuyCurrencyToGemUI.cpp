#include "CurrencyShop/BuyCurrencyToGemUI.h"

#include "Data/DataMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"

void BuyCurrencyToGemUI::setCurrencyInfo(CURRENCY_TYPE currency, int amount, int count) {
    if (count >= 1) _count = count;
    _currency = currency;
    _gemPrice = DataMgr::instance()->getCurrnecyExchangePerGem(currency, amount);
    switch (currency) {
        case CURRENCY_COIN:
        case CURRENCY_CANDY:
            break;
        case CURRENCY_BLOCK_GOLD_TICKET:
            _title = STR::getUIText("GACHA_START");
            _message = STR::getUIText("GOLDENKEY_LACK");
            break;
        default:
            GAME_FAILED_CHECK("Add to Currency Type");
            break;
    }
}
