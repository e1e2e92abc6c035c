#pragma once
// Calls of the activity's store methods, on the engine thread. A method the activity lacks is skipped;
// every local Java reference made for a call is deleted after it.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class BillingPurchaseCaller : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BillingPurchaseCaller)
    ~BillingPurchaseCaller() override = default;

    bool init() { return true; }
    // "setupBilling": the store connection.
    void settingPurchase();
    // "setupBillingLocale" with the store locale of the game's language.
    void setupLocale();
    // "getProductDetails" with the ids as a Java list, in order.
    void requestProductData(const std::vector<std::string>& productIds);
    // "getPurchase" with the product id and the order id; the other texts stay here.
    void purchase(const std::string& productId, const std::string& text2, const std::string& currencyCode,
                  double price, const std::string& orderId);
    void removePurchase() {}

    // The store's language and country for a language code: ja JP, ko KR, zh TW, th TH, else en US.
    static std::pair<std::string, std::string> localeOf(const std::string& languageCode);
};
