#pragma once
// The game's side of the store: the products of the last product-details request and the store purchase
// under way. The activity's answers reach it through the store natives, on the engine thread, in the
// order they came. A purchase is reported to analytics at its start and end and to attribution on
// success; what it bought is granted once the server counted it (CurrencyShopMgr). Main thread.
#include <optional>
#include <string>
#include <vector>

#include "Adjust/TDManager.h"
#include "CurrencyShop/CurrencyShopItem.h"
#include "Purchase/BillingPurchaseCaller.h"
#include "Purchase/ProductInfo.h"
#include "Util/LazySingleton.h"
#include "engine/base/RefPtr.h"

class PurchaseManager : public LazySingleton<PurchaseManager> {
    friend class LazySingleton<PurchaseManager>;

public:
    // The wait a purchase gets for the activity's answer before its wait layer goes.
    static constexpr float kAnswerSeconds = 120.f;
    // The wait the shop's wait layer gets for the store's product details.
    static constexpr float kDetailsSeconds = 30.f;

    virtual ~PurchaseManager();

    // --- product details ---------------------------------------------------------------------------------
    // No ids: the wait layer goes and nothing is asked. Otherwise the products are emptied and asked for.
    void reqProductInfo(const std::vector<std::string>& productIds);
    void setProductInfo(const ProductInfo& product);
    // The details are over (complete or failed): the wait layer goes and the shop's cells redraw. Details
    // that do not end within kDetailsSeconds take the wait layer away with "SHOP_BUY_FAIL"; late ones still
    // redraw the cells.
    void loadCompleteProductInfo();
    // The first product of that id, or null.
    const ProductInfo* getProductInfo(const std::string& productId) const;

    // --- a purchase ----------------------------------------------------------------------------------------
    // Starts the store purchase of the product for the shop's purchase in progress, under a new order id;
    // false (logged, nothing asked) when no product details were asked for, the product has none, or
    // another purchase is under way: one at a time, since the store's answer names no order, and a
    // purchase whose wait ran out is under way until its answer comes or the game restarts.
    bool reqPurchase(const std::string& productId);
    void resPurchase();
    void cancelPurchase(const std::string& message);
    void errorPurchase(const std::string& message);
    void TDPaymentFail(const std::string& reason);
    // The restart (a logout ends in it too) ends the purchase under way, answered or not: a later purchase
    // may start, and a late answer of the store finds none, so what it bought comes only with the server's
    // count.
    void endPurchaseUnderWay();
    // The purchase under way, or null.
    const ProductInfo* getCurrentPurchase() const { return _current ? &*_current : nullptr; }

private:
    PurchaseManager() = default;

    // "PACKAGE", or "GEM" and the gems.
    static std::string purchaseTypeOf(const CurrencyShopItem& item);
    TDManager::OrderInfo orderInfo() const;
    void startWait(const char* key, float seconds, void (PurchaseManager::*onTimeOut)());
    void stopWait(const char* key);
    void startAnswerWait();
    void stopAnswerWait();
    void onNoAnswer();
    void onNoDetails();
    void endPurchase();

    engine::RefPtr<BillingPurchaseCaller> _caller;
    std::vector<ProductInfo> _products;
    std::optional<ProductInfo> _current;
    // The shop entry as it was at the buy: what the server's count is checked against and what is granted.
    std::optional<CurrencyShopItem> _bought;
};
