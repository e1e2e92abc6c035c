#pragma once
// The currency shop's data: the entries of its four tabs as the server lists them, ordered for display;
// the active tab and its currency; the shop categories open now; the ids of the event entries; the
// purchase in progress; and the store purchase that waits for the server to count it. Main thread.
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "CurrencyShop/CurrencyShopItem.h"
#include "Data/CurrencyType.h"
#include "Util/LazySingleton.h"

// Scoped, since the friends popup's tabs use the same value names.
enum class CURRENCY_SHOP_TAB_TYPE : int { TAB_NONE = 0, TAB_PACKAGE = 1, TAB_GEM = 2, TAB_COIN = 3, TAB_CANDY = 4 };

// The purchase the buy button started: a copy of the entry taken at the buy, so that a rebuilt list
// cannot change or free what is granted.
struct CurrencyPurchaseInfo {
    std::optional<CurrencyShopItem> item;
    bool active = false;
    void clear() {
        item.reset();
        active = false;
    }
};

class CurrencyShopMgr : public LazySingleton<CurrencyShopMgr> {
    friend class LazySingleton<CurrencyShopMgr>;

public:
    using Items = std::vector<CurrencyShopItem>;

    // Tabs 1 and 2 are gem, 3 coin, 4 candy; another tab is stored, keeps the currency and fails a check.
    void setTabType(CURRENCY_SHOP_TAB_TYPE tab);
    CURRENCY_SHOP_TAB_TYPE getTabType() const { return _activeTab; }
    CURRENCY_TYPE getCurrencyType() const { return _currencyType; }

    // --- the lists ------------------------------------------------------------------------------------
    // Replaces the lists of the currency with the element's "item_list", sorted by "order_seq".
    void setCurrecyInfo(CURRENCY_TYPE currency, const Json::Value& element);
    // Empties the lists of the current currency and the event ids.
    void clearCurrencyInfo();
    void insertCurrencyInfo(const Json::Value& json);
    void sortCurrencyInfo();
    void setActiveShopCategory(const Json::Value& element);
    // A package category is open now.
    bool isPackageProduct() const;

    // The active tab's list (empty for tab 0 and for an unknown tab, a failed check).
    const Items& getCurrencyShopItems() const;
    int getCurrencyShopItemCount() const { return static_cast<int>(getCurrencyShopItems().size()); }
    int getCurrencyShopVisibleItemCount() const;
    // Null, a failed check, outside the list.
    CurrencyShopItem* getCurrencyShopItemFromIdx(int index);
    // The entry of that id of the current currency's kind: "gem_id" for gems, "shop_id" otherwise, over the
    // four lists; null, a failed check, for none.
    CurrencyShopItem* getCurrencyShopItemFromShopId(int id);
    // The position in the active tab's list of the entry with that id (of the current currency's kind);
    // -1 for none. Cells and popups keep ids, since a rebuild frees the entries.
    int getIndexForId(int id) const;
    // The entry's id of the current currency's kind.
    int idOf(const CurrencyShopItem& item) const;
    // The first entry of the active tab's list with that product id, or null.
    CurrencyShopItem* getCurrencyShopItemFromProductId(const std::string& productId);

    // --- the store and the server ---------------------------------------------------------------------
    // Hands the gem and package entries' product ids to the store bridge.
    void reqGemProductInfos();
    // The store's details onto every gem and package entry of that product id.
    bool updateProductInfo(const std::string& productId, const std::string& currencyCode,
                           const std::string& currencySign, const std::string& text6, double price);
    // Sends the event-window request when there are event entries; whether it did.
    bool loadShopEventInfo();
    // A list request is under way: the shop's tick leaves its cells alone until the lists come.
    void setFetchPending(bool pending) { _fetchPending = pending; }
    bool isFetchPending() const { return _fetchPending; }

    // --- purchases -------------------------------------------------------------------------------------
    // The store reported success for the entry bought: the gem list is asked for again, and the entry is
    // granted only when that answer counts the purchase (confirmStorePurchase).
    void purchaseItem(const CurrencyShopItem& bought);
    // After a gem list answer: grants the awaited store purchase when its entry's "user_count" rose above
    // the copy's; otherwise grants nothing and logs it (the next home brings the balance).
    void confirmStorePurchase();
    bool isAwaitingStoreCount() const { return _awaitingCount.has_value(); }

    void setPurchaseInfo(const CurrencyPurchaseInfo& info) { _purchaseInfo = info; }
    CurrencyPurchaseInfo* getPurchaseInfo() { return &_purchaseInfo; }
    void clearPurchaseInfo() { _purchaseInfo.clear(); }

    // The shop window's end: tab, currency, purchase in progress and every list; the categories stay, and
    // so does a store purchase still waiting for its count.
    void clear();

private:
    CurrencyShopMgr() = default;

    Items* listsOf(CURRENCY_TYPE currency, Items*& second);
    void grant(const CurrencyShopItem& bought);
    void grantPackage(const CurrencyShopItem& bought);

    CURRENCY_SHOP_TAB_TYPE _activeTab = CURRENCY_SHOP_TAB_TYPE::TAB_NONE;
    CURRENCY_TYPE _currencyType = CURRENCY_NONE;
    Items _packageItems;
    Items _gemItems;
    Items _coinItems;
    Items _candyItems;
    std::vector<CurrencyShopItem::SHOP_CATEGORY> _activeShopCategories;
    std::vector<int> _eventShopIds;
    CurrencyPurchaseInfo _purchaseInfo;
    std::optional<CurrencyShopItem> _awaitingCount;
    bool _fetchPending = false;
};
