/*
 * Keeps the shop's entries in separate lists for packages, gem packs, coin and candy, and settles
 * store purchases. _currencyType decides which lists a server answer refills and which id an entry
 * goes by, while _activeTab decides which list the getters read. A store purchase takes two steps:
 * purchaseItem remembers the entry as it stood and requests the gem shop again, then
 * confirmStorePurchase grants it only if the listed purchase count has risen. The new gem list
 * therefore has to pass through setCurrecyInfo between the two.
 */
#include "CurrencyShop/CurrencyShopMgr.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "CurrencyShop/CurrencyShopMessage.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "Hud/StageTownHud.h"
#include "Mail/MailMgr.h"
#include "Purchase/PurchaseManager.h"
#include "Town/StageTown.h"
#include "engine/actions/ActionInstant.h"
#include "Util/CommonUtil.h"

namespace {

// getCurrencyShopItems returns a reference, so its empty answer needs an object that outlives the
// call.
const CurrencyShopMgr::Items kNoItems;

int64_t serverNow() { return EnvMgr::instance()->getCurrentTime(); }

// Reads the balance itself, so it must run after the gems were added.
void reportGemGain(int change) {
    TDManager::ResourceChangeInfo entry;
    entry.itemId = CommonUtil::replaceCurrencyType2Str(CURRENCY_GEM);
    entry.changeNum = change;
    entry.afterNum = InventoryMgr::instance()->getCurrency(CURRENCY_GEM);
    TDManager::instance()->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_SHOP_GEM_PURCHASE, {entry});
}

}  // namespace

void CurrencyShopMgr::setTabType(CURRENCY_SHOP_TAB_TYPE tab) {
    // Stored before the switch: TAB_NONE and unknown tabs fail the check yet become the active
    // tab, while the currency keeps its earlier value.
    _activeTab = tab;
    switch (tab) {
        case CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE:
        case CURRENCY_SHOP_TAB_TYPE::TAB_GEM: _currencyType = CURRENCY_GEM; break;
        case CURRENCY_SHOP_TAB_TYPE::TAB_COIN: _currencyType = CURRENCY_COIN; break;
        case CURRENCY_SHOP_TAB_TYPE::TAB_CANDY: _currencyType = CURRENCY_CANDY; break;
        default: GAME_FAILED_CHECK("invlid tab type."); break;
    }
}

// Gems fill two lists, so the package list is returned and the gem list comes through second.
// Other currencies leave second null, and an unknown one returns null.
CurrencyShopMgr::Items* CurrencyShopMgr::listsOf(CURRENCY_TYPE currency, Items*& second) {
    second = nullptr;
    switch (currency) {
        case CURRENCY_GEM: second = &_gemItems; return &_packageItems;
        case CURRENCY_COIN: return &_coinItems;
        case CURRENCY_CANDY: return &_candyItems;
        default: return nullptr;
    }
}

void CurrencyShopMgr::setCurrecyInfo(CURRENCY_TYPE currency, const Json::Value& element) {
    _currencyType = currency;
    // Relies on _currencyType being set just above, as do the insert and the sort. Clearing also
    // ends the life of item pointers handed out earlier for these lists.
    clearCurrencyInfo();
    const Json::Value& list = SafeJson::member(element, "item_list");
    if (list.isArray()) {
        for (const Json::Value& entry : list) insertCurrencyInfo(entry);
    }
    sortCurrencyInfo();
}

void CurrencyShopMgr::clearCurrencyInfo() {
    Items* second = nullptr;
    if (Items* first = listsOf(_currencyType, second)) {
        first->clear();
        if (second) second->clear();
    } else {
        GAME_FAILED_CHECK("unknown tab type.");
    }
    // Dropped whatever the currency, so the ids belong to the list read last and not to all lists
    // together.
    _eventShopIds.clear();
}

void CurrencyShopMgr::insertCurrencyInfo(const Json::Value& json) {
    CurrencyShopItem item;
    item.deserialize(json);
    switch (_currencyType) {
        case CURRENCY_GEM: (item.isPackage() ? _packageItems : _gemItems).push_back(item); break;
        case CURRENCY_COIN: _coinItems.push_back(item); break;
        case CURRENCY_CANDY: _candyItems.push_back(item); break;
        default: GAME_FAILED_CHECK("invlid currencyType."); return;
    }
    // An unknown currency has already returned, so only entries that were really listed leave an
    // event id.
    if (item.is_event) _eventShopIds.push_back(idOf(item));
}

void CurrencyShopMgr::sortCurrencyInfo() {
    const auto byOrder = [](const CurrencyShopItem& a, const CurrencyShopItem& b) { return a.order_seq < b.order_seq; };
    Items* second = nullptr;
    Items* first = listsOf(_currencyType, second);
    if (!first) {
        GAME_FAILED_CHECK("invlid currencyType.");
        return;
    }
    // Stable, so entries with equal order_seq keep the order in which the server sent them.
    std::stable_sort(first->begin(), first->end(), byOrder);
    if (second) std::stable_sort(second->begin(), second->end(), byOrder);
}

void CurrencyShopMgr::setActiveShopCategory(const Json::Value& element) {
    _activeShopCategories.clear();
    const Json::Value& list = SafeJson::member(element, "shop_category");
    if (!list.isArray()) return;
    for (const Json::Value& text : list) _activeShopCategories.push_back(CurrencyShopItem::getShopCategory(SafeJson::toString(text)));
}

bool CurrencyShopMgr::isPackageProduct() const {
    for (CurrencyShopItem::SHOP_CATEGORY category : _activeShopCategories) {
        if (category == CurrencyShopItem::PACKAGE || category == CurrencyShopItem::DAILY_PACKAGE) return true;
    }
    return false;
}

const CurrencyShopMgr::Items& CurrencyShopMgr::getCurrencyShopItems() const {
    switch (_activeTab) {
        case CURRENCY_SHOP_TAB_TYPE::TAB_NONE: return kNoItems;
        case CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE: return _packageItems;
        case CURRENCY_SHOP_TAB_TYPE::TAB_GEM: return _gemItems;
        case CURRENCY_SHOP_TAB_TYPE::TAB_COIN: return _coinItems;
        case CURRENCY_SHOP_TAB_TYPE::TAB_CANDY: return _candyItems;
    }
    GAME_FAILED_CHECK("unknown tab type.");
    return kNoItems;
}

// Counts only entries on sale, while indices run over the whole list. With five entries and one
// expired event this gives 4, yet index 4 is still valid, so it must not serve as the bound for
// getCurrencyShopItemFromIdx.
int CurrencyShopMgr::getCurrencyShopVisibleItemCount() const {
    const int64_t now = serverNow();
    const Items& items = getCurrencyShopItems();
    return static_cast<int>(std::count_if(items.begin(), items.end(), [now](const CurrencyShopItem& item) { return item.isOnSale(now); }));
}

CurrencyShopItem* CurrencyShopMgr::getCurrencyShopItemFromIdx(int index) {
    const Items& items = getCurrencyShopItems();
    if (index < 0 || index >= static_cast<int>(items.size())) {
        GAME_FAILED_CHECK("CurrencyShopItem slot overflow.");
        return nullptr;
    }
    // The const is only added by the getter: the lists are members of this non-const object, and
    // the constant empty list has no element that could pass the range check. The pointer holds
    // until the list is refilled or cleared.
    return const_cast<CurrencyShopItem*>(&items[index]);
}

int CurrencyShopMgr::idOf(const CurrencyShopItem& item) const {
    // The choice follows the currency selected now, not the item, so one entry can answer with
    // another id after a tab change.
    return _currencyType == CURRENCY_GEM ? item.gem_id : item.shop_id;
}

CurrencyShopItem* CurrencyShopMgr::getCurrencyShopItemFromShopId(int id) {
    // The first match in this order wins, and the search covers all lists, not just the active
    // tab's.
    for (Items* list : {&_packageItems, &_gemItems, &_coinItems, &_candyItems}) {
        for (CurrencyShopItem& item : *list) {
            if (idOf(item) == id) return &item;
        }
    }
    GAME_FAILED_CHECK("invalid shop id.");
    return nullptr;
}

int CurrencyShopMgr::getIndexForId(int id) const {
    const Items& items = getCurrencyShopItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (idOf(items[i]) == id) return static_cast<int>(i);
    }
    // No failed check for a missing id, but callers must test for -1 before passing it to
    // getCurrencyShopItemFromIdx, which treats it as out of range.
    return -1;
}

CurrencyShopItem* CurrencyShopMgr::getCurrencyShopItemFromProductId(const std::string& productId) {
    // Searches the active tab only: a package's product is not found while the gem tab is active.
    for (const CurrencyShopItem& item : getCurrencyShopItems()) {
        if (item.product_id == productId) return const_cast<CurrencyShopItem*>(&item);
    }
    return nullptr;
}

void CurrencyShopMgr::reqGemProductInfos() {
    std::vector<std::string> productIds;
    // Takes both gem lists whichever tab is active, so the gem shop must have been read before the
    // store is asked.
    for (const Items* list : {&_gemItems, &_packageItems}) {
        for (const CurrencyShopItem& item : *list) productIds.push_back(item.product_id);
    }
    PurchaseManager::instance()->reqProductInfo(productIds);
}

bool CurrencyShopMgr::updateProductInfo(const std::string& productId, const std::string& currencyCode,
                                        const std::string& currencySign, const std::string& text6, double price) {
    for (Items* list : {&_gemItems, &_packageItems}) {
        for (CurrencyShopItem& item : *list) {
            // The loop goes on after a match, so every entry sharing the product id gets the
            // price.
            if (item.product_id != productId) continue;
            item.storeCurrencyCode = currencyCode;
            item.storeCurrencySign = currencySign;
            item.storeText6 = text6;
            item.storePrice = price;
        }
    }
    return true;
}

bool CurrencyShopMgr::loadShopEventInfo() {
    // False tells the caller that no request was sent, because the list read last had no event
    // entry.
    if (_eventShopIds.empty()) return false;
    Comm::instance()->currencyShopEventGet(_eventShopIds);
    return true;
}

void CurrencyShopMgr::purchaseItem(const CurrencyShopItem& bought) {
    if (_awaitingCount) GameLog::error("store purchase of %s replaces one of %s still uncounted", bought.product_id.c_str(), _awaitingCount->product_id.c_str());
    // Kept as a copy, because refilling the lists destroys the original. Its user_count is the
    // "before" figure that confirmStorePurchase compares with.
    _awaitingCount = bought;
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
    _fetchPending = true;
    Comm::instance()->gemshopGet();
}

void CurrencyShopMgr::confirmStorePurchase() {
    if (!_awaitingCount) return;
    const CurrencyShopItem bought = *_awaitingCount;
    // Forgotten before the outcome is known, so a repeated call cannot grant twice; a purchase the
    // server has not counted is not tried again either.
    _awaitingCount.reset();
    const CurrencyShopItem* listed = nullptr;
    for (const Items* list : {&_packageItems, &_gemItems}) {
        for (const CurrencyShopItem& item : *list) {
            if (item.gem_id == bought.gem_id && item.product_id == bought.product_id) listed = &item;
        }
    }
    // A user_count of 2 at purchase and 3 now is granted; 2 and 2 is not. An entry no longer
    // listed is refused too and logged as -1.
    if (!listed || listed->user_count <= bought.user_count) {
        GameLog::error("store purchase of %s not counted by the server (%d purchases before, %d now): nothing is granted",
                       bought.product_id.c_str(), bought.user_count, listed ? listed->user_count : -1);
        return;
    }
    grant(bought);
}

void CurrencyShopMgr::grant(const CurrencyShopItem& bought) {
    int gemsAdded = 0;
    switch (bought.shopCategoryType) {
        case CurrencyShopItem::PACKAGE:
            grantPackage(bought);
            gemsAdded = bought.paid_gem + bought.free_gem;
            break;
        case CurrencyShopItem::DAILY_PACKAGE: break;  // its gems come day by day, by mail
        // Takes BASICS, FIRST, AGAIN and unknown categories alike: the gems are added at once, the
        // free part as the first amount and the paid part as the second.
        default:
            InventoryMgr::instance()->addCurrency(CURRENCY_GEM, bought.free_gem, bought.paid_gem);
            gemsAdded = bought.paid_gem + bought.free_gem;
            break;
    }
    GameLog::info("store purchase of %s counted by the server: %d gems added", bought.product_id.c_str(), gemsAdded);
    SoundMgr::instance()->playEff("ui_use_dia.mp3", false);
    // Comes after the switch so that the reported balance includes the new gems; a daily package
    // reports a change of 0.
    reportGemGain(gemsAdded);
    if (StageInterface* stage = StageInterface::instance()) stage->refreshHUD(false);
    if (bought.shopCategoryType == CurrencyShopItem::DAILY_PACKAGE) CurrencyShopMessage::open(STR::getUIText("DAILY_PACKAGE_PURCHASE_COMPLETE"));
}

void CurrencyShopMgr::grantPackage(const CurrencyShopItem& bought) {
    InventoryMgr* inventory = InventoryMgr::instance();
    // Credited before the use_gem total is taken off below, so the package's own gems can cover
    // it: 100 paid and 20 free with 30 used leave 90 more than before.
    inventory->addCurrency(CURRENCY_GEM, bought.free_gem, bought.paid_gem);
    int usedGems = 0;
    for (const RewardItem& reward : bought.rewards) {
        const bool currency = reward.productType == PRODUCT_CURRENCY;
        // gem capsules come by mail
        if (currency && reward.id == CURRENCY_GEM_CAPSULE) continue;
        // Rewards that are not currency add nothing to the inventory here, but their use_gem still
        // counts. A gem capsule was skipped above together with its use_gem.
        if (currency) inventory->addCurrency(static_cast<CURRENCY_TYPE>(reward.id), reward.value, 0);
        usedGems += reward.use_gem;
    }
    if (usedGems != 0) inventory->addCurrency(CURRENCY_GEM, -usedGems, 0);
    MailMgr::instance()->addUnknownMail();
    StageTown* stage = StageTown::instance();
    // The stage or its HUD may be absent; the mark is then left out, while the gems and the mail
    // count stand.
    if (stage && stage->getHud()) stage->getHud()->showMailNewMark(true);
}

// Empties the lists, so item pointers taken from them die here. _awaitingCount is left alone: a
// purchase still waiting for its count can be confirmed once a new gem list is in.
void CurrencyShopMgr::clear() {
    _activeTab = CURRENCY_SHOP_TAB_TYPE::TAB_NONE;
    _currencyType = CURRENCY_NONE;
    _purchaseInfo.clear();
    _packageItems.clear();
    _gemItems.clear();
    _coinItems.clear();
    _candyItems.clear();
    _eventShopIds.clear();
    _fetchPending = false;
}
