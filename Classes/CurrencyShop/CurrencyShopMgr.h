#pragma once
// The currency shop's data, as far as leaving the town needs it: the purchase in progress. Main thread.
#include "Util/LazySingleton.h"

// The purchase the buy button started; the item it names comes with the shop's lists.
struct CurrencyPurchaseInfo {
    bool active = false;
    void clear() { active = false; }
};

class CurrencyShopMgr : public LazySingleton<CurrencyShopMgr> {
    friend class LazySingleton<CurrencyShopMgr>;

public:
    CurrencyPurchaseInfo* getPurchaseInfo() { return &_purchaseInfo; }
    // The purchase in progress names nothing any more.
    void clearPurchaseInfo() { _purchaseInfo.clear(); }

private:
    CurrencyShopMgr() = default;

    CurrencyPurchaseInfo _purchaseInfo;
};
