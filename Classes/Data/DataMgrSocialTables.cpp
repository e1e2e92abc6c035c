/*
 * Parses the gift box, stamp card, energy shop and map expansion tables and serves them by id or
 * by list position. The gift, stamp and expansion setters keep the old data when the input is
 * empty or of the wrong kind, whereas setEnergyShopInfos always starts from an empty list.
 * Purchase counts arrive separately through setEnergyShopUserDatas and decide, together with
 * parent offers, which energy offers are shown. Shop positions for map objects and toy balls are
 * read from the lists of the other tables.
 */
#include <algorithm>

#include "Data/DataMgrObjectTables.h"
#include "Data/DataMgrSocialTables.h"
#include "Data/DataMgrToyTables.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Util/CommonUtil.h"
#include "Util/ProductType.h"

namespace {

// An empty JSON object does not count as empty here; the callers' own array check turns it away.
bool emptyTable(const Json::Value& table) { return table.isNull() || (table.isArray() && table.empty()); }

Price priceOf(int type, int typeId, int value) {
    Price price;
    price.type = type;
    price.typeId = typeId;
    price.value = value;
    return price;
}

// Only a "CURRENCY" gift has its receive id read. For another product type the amount gets
// PRODUCT_NONE and id 0, but the value is still taken from the row.
SocialGiftInfo giftOf(const Json::Value& row) {
    SocialGiftInfo gift;
    gift.giftBoxId = SafeJson::getInt64(row, "gift_box_id");
    gift.textKey = SafeJson::getString(row, "gift_box_text");
    gift.image = SafeJson::getString(row, "gift_box_img");
    gift.purchasePrice = priceOf(PRODUCT_CURRENCY, SafeJson::getInt(row, "purchase_currency_type_id"),
                                 SafeJson::getInt(row, "purchase_currency_value"));
    gift.receiveProductType = SafeJson::getString(row, "receive_product_type");
    const bool currency = gift.receiveProductType == "CURRENCY";
    gift.receivedAmount = priceOf(currency ? PRODUCT_CURRENCY : PRODUCT_NONE,
                                  currency ? SafeJson::getInt(row, "receive_currency_id") : 0,
                                  SafeJson::getInt(row, "receive_currency_value"));
    gift.dailyPurchaseLimit = SafeJson::getInt(row, "daily_purchase_limit");
    gift.order = SafeJson::getInt(row, "order_seq");
    gift.active = SafeJson::getBool(row, "is_active");
    return gift;
}

// An unrecognised shop type becomes KIND_NONE, with the original text kept in kindText. The
// purchased count is not part of the row.
EnergyShopInfo offerOf(const Json::Value& row) {
    EnergyShopInfo offer;
    offer.shopId = SafeJson::getInt(row, "shop_id");
    offer.kindText = SafeJson::getString(row, "shop_type");
    offer.kind = offer.kindText == "GCEST_FILL"       ? EnergyShopInfo::GCEST_FILL
                 : offer.kindText == "GCEST_GAUGE_UP" ? EnergyShopInfo::GCEST_GAUGE_UP
                                                      : EnergyShopInfo::KIND_NONE;
    offer.value1 = SafeJson::getInt(row, "value_1");
    offer.value2 = SafeJson::getInt(row, "value_2");
    offer.popupImage = SafeJson::getString(row, "popup_img");
    const Json::Value& price = SafeJson::member(row, "price");
    const std::string type = SafeJson::getString(price, "type");
    const int productType = type == "CURRENCY" ? PRODUCT_CURRENCY : type == "ITEM" ? PRODUCT_ITEM : PRODUCT_NONE;
    // The product type is used as a condition, which relies on PRODUCT_NONE being 0 to leave the
    // id at 0.
    offer.price = priceOf(productType, productType ? SafeJson::getInt(price, "id") : 0, SafeJson::getInt(price, "value"));
    offer.parentId = SafeJson::getInt(row, "parent_id");
    offer.maxPurchasedCount = SafeJson::getInt(row, "max_purchased_count");
    offer.visible = SafeJson::getBool(row, "is_visible");
    return offer;
}

// The negative case is ruled out before the cast, which would otherwise turn it into a huge index.
template <typename Pointer>
Pointer atPosition(const std::vector<Pointer>& list, int position) {
    if (position >= 0 && static_cast<std::size_t>(position) < list.size()) return list[position];
    return nullptr;
}

}  // namespace

// A name that fails the check gives an empty string and a log line, so callers must be ready for
// no file name.
std::string SocialGiftInfo::imageFile() const {
    if (CommonUtil::isPlainName(image)) return image + ".png";
    GameLog::error("Gift box %lld has no plain picture name.", static_cast<long long>(giftBoxId));
    return std::string();
}

// An empty reply leaves the known gift boxes in place; clearGiftTables is the way to drop them.
void DataMgr::setSocialGiftInfo(const Json::Value& table) {
    GameLog::info("DataMgr::setSocialGiftInfo : %s", table.toStyledString().c_str());
    if (emptyTable(table) || !table.isArray()) return;
    _socialTables->giftBoxes.clear();
    for (const Json::Value& row : table) _socialTables->giftBoxes.push_back(giftOf(row));
    // Highest order first: orders 1, 3, 2 become 3, 2, 1. Equal orders have no fixed sequence.
    std::sort(_socialTables->giftBoxes.begin(), _socialTables->giftBoxes.end(),
              [](const SocialGiftInfo& a, const SocialGiftInfo& b) { return a.order > b.order; });
}

// Holds at most one card, since each accepted card replaces the previous one. A card without a
// reward array is still stored, with no rewards.
void DataMgr::setSocialGiftStampInfo(const Json::Value& card) {
    if (!card.isObject() || card.empty()) return;
    GameLog::info("DataMgr::setSocialGiftStampInfo : %s", card.toStyledString().c_str());
    _socialTables->stampCards.clear();
    SocialStampInfo info;
    const Json::Value& rewards = SafeJson::member(card, "stamp_reward_list");
    if (rewards.isArray()) {
        for (const Json::Value& row : rewards) {
            info.rewards.push_back({SafeJson::getInt64(row, "stamp_reward_id"),
                                    SafeJson::getInt(row, "stamp_standard_value"),
                                    SafeJson::getString(row, "reward_type"), SafeJson::getInt(row, "reward_id"),
                                    SafeJson::getInt(row, "reward_value")});
        }
    }
    // The rewards end up by descending id, not by the stamp value they require.
    std::sort(info.rewards.begin(), info.rewards.end(),
              [](const SocialStampReward& a, const SocialStampReward& b) { return a.stampRewardId > b.stampRewardId; });
    info.stampMaxValue = SafeJson::getInt(card, "stamp_max_value");
    _socialTables->stampCards.push_back(info);
}

// An object whose price list is not an array still gets an entry, with no prices, so a lookup can
// return a record that holds none.
void DataMgr::setMapExpandPriceList(const Json::Value& table) {
    if (emptyTable(table) || !table.isArray()) return;
    _socialTables->expandPrices.clear();
    for (const Json::Value& row : table) {
        MapExpandPrice entry;
        entry.objectId = SafeJson::getInt(row, "object_id");
        const Json::Value& prices = SafeJson::member(row, "price_list");
        if (prices.isArray()) {
            for (const Json::Value& price : prices) {
                entry.prices.push_back({SafeJson::getString(price, "type"), SafeJson::getInt(price, "type_id"),
                                        SafeJson::getInt(price, "value")});
            }
        }
        _socialTables->expandPrices.push_back(entry);
    }
}

// Rebuilding the offers discards their purchase counts, so setEnergyShopUserDatas has to be
// applied again afterwards.
void DataMgr::setEnergyShopInfos(const Json::Value& table) {
    _socialTables->energyShop.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) _socialTables->energyShop.push_back(offerOf(row));
}

// Updates only the offers named in the list and leaves the other counts alone. Rows with an
// unknown shop id have no effect, so the offers must be loaded first.
void DataMgr::setEnergyShopUserDatas(const Json::Value& list) {
    if (!list.isArray()) return;
    for (const Json::Value& row : list) {
        for (EnergyShopInfo& offer : _socialTables->energyShop) {
            if (offer.shopId != SafeJson::getInt(row, "shop_id")) continue;
            offer.purchasedCount = SafeJson::getInt(row, "purchased_count");
            break;
        }
    }
}

const SocialGiftInfo* DataMgr::getSocialGiftInfo(int64_t giftBoxId) const {
    for (const SocialGiftInfo& gift : _socialTables->giftBoxes) {
        if (gift.giftBoxId == giftBoxId) return &gift;
    }
    return nullptr;
}

// Positions follow the sorted order, so 0 is the gift box with the highest order.
const SocialGiftInfo* DataMgr::getSocialGiftInfoListAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _socialTables->giftBoxes.size()) return nullptr;
    return &_socialTables->giftBoxes[position];
}

const EnergyShopInfo* DataMgr::getEnergyShopInfoById(int shopId) const {
    for (const EnergyShopInfo& offer : _socialTables->energyShop) {
        if (offer.shopId == shopId) return &offer;
    }
    return nullptr;
}

// Reuses the const search. Casting the const away is legitimate because this overload is called on
// a non-const manager.
EnergyShopInfo* DataMgr::getEnergyShopInfoById(int shopId) {
    return const_cast<EnergyShopInfo*>(static_cast<const DataMgr*>(this)->getEnergyShopInfoById(shopId));
}

// An offer with a parent appears only once that parent is exhausted, and stays hidden if the
// parent is not in the table. If offer 2 names offer 1 as its parent, it takes over when offer 1
// is used up.
bool DataMgr::onShow(const EnergyShopInfo& offer) const {
    if (offer.soldOut()) return false;
    if (offer.parentId == 0) return true;
    const EnergyShopInfo* parent = getEnergyShopInfoById(offer.parentId);
    return parent && parent->exhausted();
}

// Counts shown offers rather than table rows, which gives the range of positions valid for
// getEnergyShopInfo.
int DataMgr::getEnergyShopInfoSize() const {
    return static_cast<int>(std::count_if(_socialTables->energyShop.begin(), _socialTables->energyShop.end(),
                                          [this](const EnergyShopInfo& offer) { return onShow(offer); }));
}

// The position counts shown offers only. With the first of three offers hidden, position 0 gives
// the second, 1 the third and 2 null.
const EnergyShopInfo* DataMgr::getEnergyShopInfo(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _socialTables->energyShop.size()) return nullptr;
    for (const EnergyShopInfo& offer : _socialTables->energyShop) {
        // onShow must be tested first, so that a hidden offer does not use up a position.
        if (onShow(offer) && position-- == 0) return &offer;
    }
    return nullptr;
}

const MapExpandPrice* DataMgr::getMapExpandPriceInfo(int objectId) const {
    for (const MapExpandPrice& entry : _socialTables->expandPrices) {
        if (entry.objectId == objectId) return &entry;
    }
    return nullptr;
}

// Positions follow the ascending shop order set up by setTbObject, and one outside the list gives
// null.
TbObject* DataMgr::getShopShowcaseInfo(int i) const { return atPosition(_objectTables->shopShowcases, i); }
TbObject* DataMgr::getShopFacilityInfo(int i) const { return atPosition(_objectTables->shopFacilities, i); }
TbObject* DataMgr::getShopDecoInfo(int i) const { return atPosition(_objectTables->shopDecos, i); }
const TbItem* DataMgr::getShopToyballInfo(int i) const { return atPosition(_toyTables->shopToyBalls, i); }

// The energy offers and expansion prices are left untouched.
void DataMgr::clearGiftTables() {
    _socialTables->giftBoxes.clear();
    _socialTables->stampCards.clear();
}

// Returns a copy, which stays valid when the table is replaced.
std::vector<SocialGiftInfo> DataMgr::getSocialGiftInfoList() const { return _socialTables->giftBoxes; }

std::vector<SocialStampInfo> DataMgr::getSocialStampInfo() const { return _socialTables->stampCards; }
