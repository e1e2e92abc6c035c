/*
 * Carries one draw from price check to request. Both purchase routes go through the same payment
 * step, which rejects a pending draw, an unsound price and a shortage, in that order, before it
 * touches the inventory. Only a paid draw reaches Comm; the toy route refreshes the HUD, shows the
 * wait layer and reports the purchase on the way, the block route sends at once. The pending state
 * is not kept here but asked of Comm.
 */
#include "Gacha/GachaDraw.h"

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManagerHelper.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"
#include "Util/ProductType.h"

namespace {

CURRENCY_TYPE currencyOf(const Price& price) { return static_cast<CURRENCY_TYPE>(price.typeId); }

bool isKnownCurrencyPrice(const Price& price) {
    return price.type == PRODUCT_CURRENCY && InventoryMgr::instance()->takesCurrency(currencyOf(price));
}

bool isKnownItemPrice(const Price& price) {
    return price.type == PRODUCT_ITEM && DataMgr::instance()->getTbItem(price.typeId) != nullptr;
}

// Takes the price from the inventory; false, with nothing taken, when it cannot be paid in full.
bool spend(const Price& price) {
    // A free draw succeeds without calling the inventory at all.
    if (price.value == 0) return true;
    InventoryMgr* inventory = InventoryMgr::instance();
    if (isKnownCurrencyPrice(price)) {
        const int owned = inventory->getCurrency(currencyOf(price));
        // Success is judged by the total the inventory returns: owning 10 and paying 3 must give
        // 7. Any other total counts as a refused spend.
        return inventory->addCurrency(currencyOf(price), -price.value, 0) == owned - price.value;
    }
    const int owned = inventory->getItemCount(price.typeId);
    return inventory->decreaseItemCount(price.typeId, price.value) == owned - price.value;
}

// Checks and spends but sends nothing. SENT from here means the price is gone, so the caller must
// go on to send the draw.
GachaDraw::Outcome pay(const GachaInfo& gacha) {
    const Price& price = gacha.price;
    // Asked first, so a second tap during the wait is neither charged nor told of a shortage.
    if (GachaDraw::isPending()) {
        GameLog::info("gacha %d: a draw is still awaited; no second one is bought.", gacha.gachaId);
        return GachaDraw::Outcome::PENDING;
    }
    // Must come before the shortage check. A negative price would pass that check as payable, and
    // spending -5 would add 5; an unknown kind would be reported as a shortage instead of being
    // refused.
    if (price.value < 0 || !(isKnownCurrencyPrice(price) || isKnownItemPrice(price))) {
        GameLog::error("gacha %d: price %d/%d x%d cannot be paid; nothing is drawn.", gacha.gachaId, price.type,
                       price.typeId, price.value);
        return GachaDraw::Outcome::REFUSED;
    }
    if (GachaDraw::shortfall(price) > 0) return GachaDraw::Outcome::SHORT;
    if (!spend(price)) {
        GameLog::error("gacha %d: the spend was refused; nothing is drawn.", gacha.gachaId);
        return GachaDraw::Outcome::REFUSED;
    }
    return GachaDraw::Outcome::SENT;
}

// The cost to analytics; to attribution the purchase at its price in the currency's name. A draw paid in
// items has no currency to name and goes without revenue.
void reportPurchase(const GachaInfo& gacha) {
    const Price& price = gacha.price;
    const std::string productId = "gacha_" + std::to_string(gacha.gachaId);
    if (price.type != PRODUCT_CURRENCY) {
        AdjustCaller::instance()->sendInGamePurchase(productId);
        return;
    }
    const CURRENCY_TYPE currency = currencyOf(price);
    // Runs after the spend, so the balance passed along is what remains once the price is paid.
    TDManagerHelper::trackCost(TDManager::REASON_GACHA_DRAW, currency, price.value,
                               InventoryMgr::instance()->getCurrency(currency));
    AdjustCaller::instance()->sendPurchase(productId, price.value, CommonUtil::replaceCurrencyType2Str(currency), "");
}

}  // namespace

GachaDraw::Outcome GachaDraw::buyToyDraw(const GachaInfo& gacha, bool costAction) {
    // Anything but SENT leaves here before the HUD, the wait layer, the reports and the request,
    // so a failed payment has no visible or reported effect.
    const Outcome paid = pay(gacha);
    if (paid != Outcome::SENT) return paid;
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(false);
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, false);
    reportPurchase(gacha);
    Comm* comm = Comm::instance();
    if (costAction) {
        comm->gachaPickCost({gacha.gachaId});
    } else {
        comm->gachaPick({gacha.gachaId});
    }
    return Outcome::SENT;
}

GachaDraw::Outcome GachaDraw::buyBlockDraw(const GachaInfo& gacha) {
    const Outcome paid = pay(gacha);
    if (paid == Outcome::SENT) Comm::instance()->gachaPick({gacha.gachaId});
    return paid;
}

bool GachaDraw::isCostAction(const Price& price) { return isCurrencyPrice(price, CURRENCY_GEM); }

// The result is not clamped: a price of 100 against 130 held gives -30, so callers compare with
// zero instead of testing for non-zero.
int GachaDraw::shortfall(const Price& price) {
    InventoryMgr* inventory = InventoryMgr::instance();
    if (isKnownCurrencyPrice(price)) return price.value - inventory->getCurrency(currencyOf(price));
    if (price.type == PRODUCT_ITEM) return price.value - inventory->getItemCount(price.typeId);
    return price.value;
}

bool GachaDraw::tellToyShortage(const Price& price) {
    const int missing = shortfall(price);
    // An unknown price kind also yields a positive shortfall, so the currency test is what keeps
    // the cast below to gems and coins.
    if (missing <= 0 || !(isCurrencyPrice(price, CURRENCY_GEM) || isCurrencyPrice(price, CURRENCY_COIN))) return false;
    if (StageTown* stage = StageTown::instance()) stage->openBuyCurrencyUI(currencyOf(price), missing);
    return true;
}

// Checks that Comm exists before asking it; with no instance, no draw can be awaited.
bool GachaDraw::isPending() { return Comm::hasInstance() && Comm::instance()->isGachaDrawPending(); }
