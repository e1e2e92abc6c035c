// The prompts shown when the player cannot pay: the callers work out the missing amounts, the stage only
// builds the box and points its OK at the currency shop.
#include "Town/StageTown.h"

#include <string>

#include "CurrencyShop/BuyCurrencyToGemUI.h"
#include "CurrencyShop/BuyCurrencyUI.h"
#include "CurrencyShop/InsufficientDiaUI.h"
#include "Data/Price.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/MakeObjectInterface.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"

namespace {

constexpr int kCurrencyPrice = 1;

// The currencies the shop sells, ranked by which tab a box short of several opens: candy, then coin, then
// gem; 0 for the rest.
int shopRank(CURRENCY_TYPE currency) {
    switch (currency) {
        case CURRENCY_GEM: return 1;
        case CURRENCY_COIN: return 2;
        case CURRENCY_CANDY: return 3;
        default: return 0;
    }
}

// The shortage text of a currency the shop sells, filled with the amount.
std::string shopCurrencyLackText(CURRENCY_TYPE currency, int amount) {
    const char* key = currency == CURRENCY_GEM ? "GEM_LACK_POPUP"
                      : currency == CURRENCY_COIN ? "COIN_LACK_POPUP"
                                                  : "CANDY_LACK_POPUP";
    return make_string::format(STR::getUIText(key), amount);
}

// The box over the stage; with a tab, OK opens the currency shop on it. The box is the stage's child: it
// never outlives the stage.
void openLackBox(StageTown* stage, const std::string& message, MsgBox::TYPE type, CURRENCY_TYPE tab, int zOrder) {
    MsgBox* box = MsgBox::createWithFormat(message, type);
    if (!box) return;
    if (tab != CURRENCY_NONE) {
        box->setSelector(engine::CallFunc::create([stage, tab]() { stage->openCurrencyShopUI(tab); }), nullptr);
    }
    stage->addScreen(box, zOrder);
    box->open();
}

}  // namespace

void StageTown::showCurrencyShort(CURRENCY_TYPE currency, int shortfall) {
    if (currency != CURRENCY_GEM && currency != CURRENCY_COIN) {
        GAME_FAILED_CHECK("not implemented yet.");
        return;
    }
    openLackBox(this, shopCurrencyLackText(currency, shortfall), MsgBox::TYPE_OK_CANCEL, currency, ZLayer::kTop);
}

void StageTown::openBuyCurrencyUI(CURRENCY_TYPE currency, int shortfall) {
    const bool shop = shopRank(currency) > 0;
    std::string message;
    if (shop) {
        message = shopCurrencyLackText(currency, shortfall);
    } else if (currency == CURRENCY_BLOCK_GOLD_TICKET) {
        message = STR::getUIText("GENERALKEY_LACK");
    } else {
        GAME_FAILED_CHECK("Add To Currency Type.");
    }
    openLackBox(this, message, shop ? MsgBox::TYPE_OK_CANCEL : MsgBox::TYPE_OK, shop ? currency : CURRENCY_NONE,
                ZLayer::kPopup);
}

void StageTown::openBuyCurrencyUI(ObjectPriceInterface* priced, bool flag) {
    if (!priced) return;
    std::string message;
    CURRENCY_TYPE tab = CURRENCY_NONE;
    for (const Price& price : priced->getInsufficientPrices(flag)) {
        const auto currency = static_cast<CURRENCY_TYPE>(price.typeId);
        if (price.type != kCurrencyPrice || shopRank(currency) == 0) continue;
        message += shopCurrencyLackText(currency, price.value);
        if (shopRank(currency) > shopRank(tab)) tab = currency;
    }
    openLackBox(this, message, MsgBox::TYPE_OK_CANCEL, tab, ZLayer::kPopup);
}

void StageTown::openBuyCurrencyUI(MakeObjectInterface* maker, ObjectPriceInterface* priced) {
    BuyCurrencyUI* popup = BuyCurrencyUI::createByCCB();
    if (!popup) return;
    popup->setBuyingInfo(maker, priced);
    addScreen(popup, ZLayer::kPopup);
    popup->open();
}

void StageTown::openBuyCurrencyToGemUI(CURRENCY_TYPE currency, int missing, int gachaId) {
    BuyCurrencyToGemUI* popup = BuyCurrencyToGemUI::createByCCB();
    if (!popup) return;
    popup->setCurrencyInfo(currency, missing, gachaId);
    // Over the tutorial overlay, with the loading layers.
    addScreen(popup, ZLayer::kLoading);
    popup->open();
}

void StageTown::openInsufficientDiaUI() {
    InsufficientDiaUI* popup = InsufficientDiaUI::createByCCB();
    if (!popup) return;
    addScreen(popup, ZLayer::kPopup);
    openUI(popup);
}
