// Shop, item, energy, gacha and mail actions.
#include "Comm/CommShop.h"

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManagerHelper.h"
#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "CurrencyShop/CurrencyShopMessage.h"
#include "CurrencyShop/CurrencyShopMgr.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbItem.h"
#include "Data/TbSocialRecords.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "Gacha/GachaPrizes.h"
#include "Hud/StageTownHud.h"
#include "Mail/MailMgr.h"
#include "Mission/MissionMgr.h"
#include "Shop/ShopUI.h"
#include "ToyFactory/ToyFactory.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Each of these phrases is also the key of a wait: the builder passes it to awaitAnswer, and the
// grant or the handler's stopAwaitingAnswer must use the same constant to find that wait again.
const char* const kEnergyPurchaseAwaited = "the energy purchase";
const char* const kMailListAwaited = "the mail list";
const char* const kMailGetFailure = "processMailGet failure.";
const char* const kMailTakeFailure = "processMailTakeAttach failure.";
// The currency shop's lists and sales: the player waits behind the wait layer for each.
const char* const kGemShopAwaited = "the gem shop's list";
const char* const kGemShopFailure = "GemshopGet failure.";
const char* const kCoinShopAwaited = "the coin shop's list";
const char* const kCoinShopFailure = "CoinShopGet failure.";
const char* const kCandyShopAwaited = "the candy shop's list";
const char* const kCandyShopFailure = "CandyShopGet failure.";
const char* const kShopEventAwaited = "the shop's event windows";
const char* const kShopEventFailure = "CurrencyShopEventGet failure.";
const char* const kCoinSaleAwaited = "the coin purchase";
const char* const kCoinSaleFailure = "processCoinShopBuyCost failure.";
const char* const kCandySaleAwaited = "the candy purchase";
const char* const kCandySaleFailure = "processCandyShopBuyCost failure.";
const char* const kEnergyPurchaseFailure = "processTbEnergyShopBuyCost failure!";
const char* const kGachaDrawAwaited = "the gacha draw";
const char* const kGachaDrawFailure = "processGachaPick failure.";
const char* const kItemPurchaseAwaited = "the item purchase";
const char* const kItemPurchaseFailure = "processItemMakeCost failure.";
// The answers that pay out or charge, each matched to its request.
const CommGrant kGachaDrawGrant{kGachaDrawAwaited, CommGrant::Entries::NAMED, "gacha_id"};
// NAMED compares the entry's item_id with the posted records: a purchase of item 7 posts {7}, so
// an accepted entry for item 8 is not handed on.
const CommGrant kItemPurchaseGrant{kItemPurchaseAwaited, CommGrant::Entries::NAMED, "item_id"};
const CommGrant kEnergyPurchaseGrant{kEnergyPurchaseAwaited, CommGrant::Entries::NAMED, "shop_id"};
// Coin and candy entries are counted, not matched by id: a request that posted two shop ids lets
// at most two entries through.
const CommGrant kCoinSaleGrant{kCoinSaleAwaited, CommGrant::Entries::ONE_PER_RECORD};
const CommGrant kCandySaleGrant{kCandySaleAwaited, CommGrant::Entries::ONE_PER_RECORD};

// Builds one entry under listKey, for example {"shop_list": [{"country_code": ...}]}; withStore
// adds the store code, which the gem list and the shop categories send and the coin and candy
// lists do not.
Json::Value countryList(const char* listKey, bool withStore) {
    Json::Value entry(Json::objectValue);
    if (withStore) entry["app_store_code"] = "GOOGLE";
    entry["country_code"] = EnvMgr::instance()->getCountryCode();
    Json::Value data(Json::objectValue);
    // The member does not exist yet: indexing creates it as null, and append turns that null into
    // an array.
    data[listKey].append(entry);
    return data;
}

// The waits are started with 64-bit records while the shop, gacha and item ids are int, so the
// list is widened here.
std::vector<int64_t> recordIds(const std::vector<int>& ids) { return std::vector<int64_t>(ids.begin(), ids.end()); }

// {listKey: [id, ...]}; null for no ids, so that an empty request carries no list at all.
template <class Id>
Json::Value idList(const char* listKey, const std::vector<Id>& ids) {
    if (ids.empty()) return Json::Value();
    Json::Value data(Json::objectValue);
    // The cast gives int and int64_t ids the same JSON integer type, so one template serves shop
    // ids and mail ids.
    for (Id id : ids) data[listKey].append(static_cast<Json::Int64>(id));
    return data;
}

// The list holds exactly one item, and itemMakeCost relies on that when it writes event_id into
// element 0.
Json::Value itemList(int itemId, int itemCount) {
    Json::Value item(Json::objectValue);
    item["item_id"] = itemId;
    item["item_count"] = itemCount;
    Json::Value data(Json::objectValue);
    data["item_list"].append(item);
    return data;
}

Json::Value gachaAttachment(const std::vector<int>& gachaIds) {
    Json::Value attachment(Json::objectValue);
    // Only the last machine travels in the attachment: {3, 5} attaches 5, and an empty list
    // attaches -1, because back() on an empty vector is undefined.
    attachment["gacha_id"] = gachaIds.empty() ? -1 : gachaIds.back();
    return attachment;
}

bool loggedIn() { return EnvMgr::instance()->getLoginId() > 0; }

// The bought ball is made into a toy in the factory that asked for it; without that factory on the map it
// is stored and the player told so.
void placeToyBall(const TbItem* item, int64_t factoryId) {
    StageTown* stage = StageTown::instance();
    // Without a town there is no map to search, so the factory counts as missing and the ball
    // takes the storing path below.
    ToyFactory* factory = stage ? stage->toyFactoryOnMap(factoryId) : nullptr;
    if (factory) {
        // When makeToy returns false the ball goes into the inventory instead, so a purchase
        // already paid for is not lost. The cast is needed because makeToy takes a non-const item.
        if (!stage->makeToy(const_cast<TbItem*>(item), factory, true)) InventoryMgr::instance()->increaseItemCount(item->getId(), 1);
        return;
    }
    // The ball is stored before any stage is looked for, so it is kept even when no screen can
    // show the message.
    InventoryMgr::instance()->increaseItemCount(item->getId(), 1);
    if (StageInterface* shown = StageInterface::instance())
        shown->showMessage(STR::getUIText("TOYBALL_STORE_POPUP_TEXT_NO_SLOT"), 0, "", 0.f);
}

// Closes it when it is an open screen.
void closeIfOpen(UILayer* screen) {
    // Null is accepted, so callers can pass the result of a lookup or a failed cast directly.
    if (screen && screen->isOpen()) screen->close();
}

// Runs once the server has accepted the purchase. Only a toy ball is handed over here; for other
// item types just the tutorial step and the closing of the shop screens apply.
void finishItemPurchase(const TbItem& item, int64_t factoryId) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (!tutorial->isClear("TOWN", 4)) tutorial->excuteTutorial("TOWN", 4, nullptr);
    if (item.getType() == TbItem::ITEM_TOY_BALL) {
        placeToyBall(&item, factoryId);
        // The two updates feed different missions: the first carries the item's id, the second
        // passes 0 there and adds one to the plain count. Both count whether the ball went to the
        // factory or into storage.
        MissionMgr::instance()->onUpdateMission(MissionInfo::BUY_SHOP_TOYBALL_ID, 1, item.getId(), false);
        MissionMgr::instance()->onUpdateMission(MissionInfo::BUY_SHOP_TOYBALL_COUNT, 1, 0, false);
    }
    StageTown* stage = StageTown::instance();
    // The ball is granted and the missions are updated by now, so leaving without a town skips
    // nothing but the closing of its screens.
    if (!stage) return;
    closeIfOpen(stage->getShopUI());
    // A missing child, or one that is not a UILayer, makes the cast give null, which closeIfOpen
    // ignores.
    closeIfOpen(dynamic_cast<UILayer*>(stage->getChildByTag(StageTag::kToyLabCrossEvent)));
    closeIfOpen(dynamic_cast<UILayer*>(stage->getChildByTag(StageTag::kToyLabCross)));
}

// One drawn machine: its prizes into the inventory once, then its result screens. False when a prize is
// unsound: the game restarts to the server's state, nothing of the draw applied.
bool showGachaDraw(const Json::Value& element) {
    const int gachaId = SafeJson::getInt(element, "gacha_id");
    const GachaInfo* gacha = DataMgr::instance()->getGachaInfoById(gachaId);
    if (!gacha) {
        GAME_FAILED_CHECK("processGachaPick : Invalid gacha id");
        return true;
    }
    // Machines of other types are passed over without reading their prizes. The caller has counted
    // the element already, so it does not take the answer for an empty one.
    if (gacha->type != GachaInfo::BOX && gacha->type != GachaInfo::BLOCK_GAME_CENTER) return true;
    std::vector<Reward> rewards;
    // All prizes of the machine are read into the local list before apply touches the inventory,
    // so one bad prize leaves none of them half granted.
    if (!GachaPrizes::read(element, rewards)) {
        CommResponse::restart(kGachaDrawFailure, "a prize the inventory cannot take");
        return false;
    }
    // Applying comes before the look for a town, so the prizes are kept even when there is no
    // screen to show them on.
    GachaPrizes::apply(rewards);
    if (StageTown* stage = StageTown::instance())
        stage->openBoxGachaDetailUI(rewards, gachaId, GachaPrizes::bestRank(rewards));
    return true;
}

}  // namespace

// Unlike the list requests below, this one starts no wait, and processActiveShopCategoryGet
// accordingly ends none.
bool Comm::activeShopCategoryGet() {
    return queueAction(zeloDefaults::ZELOCURL_SHOP_ACTION_URL(), CommShop::kTbActiveShopCategoryGet,
                       countryList("gemshop_list", true), true);
}

bool Comm::gemshopGet() {
    // The wait is started before the request is queued, and processGemshopGet ends it under the
    // same key.
    awaitAnswer(kGemShopAwaited, kGemShopFailure);
    return queueAction(zeloDefaults::ZELOCURL_SHOP_ACTION_URL(), CommShop::kTbGemshopGet, countryList("gemshop_list", true),
                       true);
}

bool Comm::coinShopGet() {
    awaitAnswer(kCoinShopAwaited, kCoinShopFailure);
    // Coin and candy lists are asked for by country alone, under shop_list; the gem list adds the
    // store code under gemshop_list.
    return queueAction(zeloDefaults::ZELOCURL_SHOP_ACTION_URL(), CommShop::kTbCoinshopGet, countryList("shop_list", false),
                       true);
}

bool Comm::coinShopBuyCost(std::vector<int>& shopIds) {
    // The shop ids become the records of the wait, and their number limits how many entries of the
    // answer reach completeCurrencyPurchases.
    awaitAnswer(kCoinSaleAwaited, kCoinSaleFailure, recordIds(shopIds));
    return queueAction(zeloDefaults::ZELOCURL_SHOP_ACTION_URL(), CommShop::kTbCoinshopBuyCost, idList("shop_list", shopIds),
                       true);
}

bool Comm::candyShopGet() {
    awaitAnswer(kCandyShopAwaited, kCandyShopFailure);
    return queueAction(zeloDefaults::ZELOCURL_SHOP_ACTION_URL(), CommShop::kTbCandyshopGet, countryList("shop_list", false),
                       true);
}

bool Comm::candyShopBuyCost(std::vector<int>& shopIds) {
    // Works like the coin purchase, but under its own key, so a waiting candy sale cannot be taken
    // for a coin sale.
    awaitAnswer(kCandySaleAwaited, kCandySaleFailure, recordIds(shopIds));
    return queueAction(zeloDefaults::ZELOCURL_SHOP_ACTION_URL(), CommShop::kTbCandyshopBuyCost,
                       idList("shop_list", shopIds), true);
}

bool Comm::currencyShopEventGet(std::vector<int>& shopIds) {
    // The answer goes to processCurrencyShopEventGet, which fills in the event values and then
    // shows the lists.
    awaitAnswer(kShopEventAwaited, kShopEventFailure);
    return queueAction(zeloDefaults::ZELOCURL_SHOP_ACTION_URL(), CommShop::kTbUserEventShopGet,
                       idList("shop_id_list", shopIds), true);
}

bool Comm::itemMakeCost(int itemId, int itemCount, int64_t clientActionId) {
    // Checked before the wait is started, so a player who is not logged in leaves no wait behind
    // for a request that was never queued.
    if (!loggedIn()) return false;
    Json::Value data = itemList(itemId, itemCount);
    // The item's own discount: the one whose price the player is charged.
    ItemDiscountEvent* discount = EventMgr::instance()->getItemDiscountEvent(itemId);
    // The event id goes into the single entry itemList built, and the same pointer picks the
    // action name below, so name and event id agree.
    if (discount) data["item_list"][0]["event_id"] = discount->event_id;
    Json::Value attachment(Json::objectValue);
    // processItemMakeCost reads this value back from the answer and uses it as the id of the
    // factory that receives a bought toy ball.
    attachment["attachClientActionId"] = static_cast<Json::Int64>(clientActionId);
    // The price is gone: the answer must come, and it grants this item once.
    awaitAnswer(kItemPurchaseAwaited, kItemPurchaseFailure, {itemId});
    // Both action names lead to the same handler and the same grant in the table, so the answer is
    // treated alike with or without a discount.
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), discount ? CommShop::kItemDiscountMakeCost : CommShop::kItemMakeCost,
                       data, true, attachment);
}

bool Comm::itemResell(int itemId, int itemCount) {
    if (!loggedIn()) return false;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommShop::kItemResell, itemList(itemId, itemCount), false);
}

bool Comm::tbEnergyGet() { return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommShop::kTbEnergyGet, Json::Value(), true); }

bool Comm::tbEnergyShopBuyCost(int shopId) {
    Json::Value data(Json::objectValue);
    // The id is sent as a plain member, not in a list. It is also the one record of the wait,
    // matched against the shop_id of the answer's entry.
    data["shop_id"] = shopId;
    // The purchase's screen stays locked until the answer.
    awaitAnswer(kEnergyPurchaseAwaited, kEnergyPurchaseFailure, {shopId});
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommShop::kTbEnergyShopBuyCost, data, true);
}

// The buyer took the currency already; a refusal restarts the game before anything else happens, and so
// does an answer that grants no item the device knows: the next home shows what the server holds.
void Comm::processItemMakeCost(Json::Value& data) {
    CommResponse::logData("processItemMakeCost", data);
    // Hidden before the walk, so the stage is unlocked for a refused purchase as well as an
    // accepted one.
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    // The entry step stores the id here and the closing step reads it. It stays 0 when no entry
    // sets it, and a later entry would replace an earlier one.
    int itemId = 0;
    CommResponse::walk(
        CommResponse::Shape::STANDARD, kItemPurchaseFailure, data,
        [&itemId](Json::Value& entry) { itemId = SafeJson::getInt(entry, "item_id"); },
        [&data, &itemId] {
            const TbItem* item = DataMgr::instance()->getTbItem(itemId);
            if (!item) {
                // The price is already paid on the device, so carrying on without the item would
                // leave the player charged for nothing.
                CommResponse::restart(kItemPurchaseFailure, "no item of the purchase to grant");
                return;
            }
            finishItemPurchase(*item, CommResponse::attachedValue(data, "attachClientActionId"));
        });
}

void Comm::processActiveShopCategoryGet(Json::Value& data) {
    CommResponse::logData("processActiveShopCategoryGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "ActiveShopCategoryGet failure.", data,
                       [](Json::Value& element) { CurrencyShopMgr::instance()->setActiveShopCategory(element); });
}

// The client sold and credited already; a refusal restarts the game.
void Comm::processItemResell(Json::Value& data) {
    CommResponse::logData("processItemResell", data);
    // The entry step is empty because there is nothing left to credit; the walk is made only for
    // its handling of a refusal.
    CommResponse::walk(CommResponse::Shape::STANDARD, "processItemResell failure.", data, [](Json::Value&) {});
}

// One wallet's energy: a longer list would only set it and redraw the HUD again.
void Comm::processTbEnergyGet(Json::Value& data) {
    CommResponse::walkBounded(CommResponse::Shape::STANDARD, "processTbEnergyGet failure.", data, 1, "processTbEnergyGet",
                              [](Json::Value& element) {
        InventoryMgr* inventory = InventoryMgr::instance();
        // The server's value replaces the balance instead of being added to it, so handling the
        // same answer twice does no harm.
        inventory->setCurrency(CURRENCY_ENERGY, SafeJson::getInt(element, "energy"), 0);
        inventory->setMaxEnergy(SafeJson::getInt(element, "max_energy"));
        const int64_t chargeStart = SafeJson::getInt64(element, "energy_charge_start_time");
        const TbFactor* factor = DataMgr::instance()->getTbFactor();
        // Without the factor record the interval is 0, and the charging time below is then the
        // start time itself.
        const int64_t interval = factor ? factor->energyChargingInterval : 0;
        // A start of 0 is kept as 0, not moved on by the interval. With an interval of 300, a
        // start of 1000 gives 1300, while 0 stays 0 instead of becoming 300.
        inventory->setEnergyChargingTime(chargeStart == 0 ? 0 : chargeStart + interval);
        if (StageTown* stage = StageTown::instance()) {
            stage->refreshHUD(false);
            stage->refreshEnergyShop();
        }
    });
}

void Comm::processTbEnergyShopBuyCost(Json::Value& data) {
    CommResponse::logData("processTbEnergyShopBuyCost", data);
    // The step captures this because completeEnergyPurchase is a member that queues a further
    // request.
    CommResponse::walk(CommResponse::Shape::TOLERANT_ERROR_LINE, kEnergyPurchaseFailure, data,
                       [this](Json::Value& element) { completeEnergyPurchase(element); });
    // Whatever became of the purchase, its screen must not stay locked.
    if (StageTown* stage = StageTown::instance()) stage->hidePacketLoading();
}

void Comm::completeEnergyPurchase(const Json::Value& element) {
    // The bought energy is not added on the device: this request brings the new gauge, and
    // processTbEnergyGet sets it. It is queued before the offer is looked up, so the gauge is
    // refreshed even for an unknown offer.
    tbEnergyGet();
    const int shopId = SafeJson::getInt(element, "shop_id");
    EnergyShopInfo* offer = DataMgr::instance()->getEnergyShopInfoById(shopId);
    if (!offer) {
        GameLog::error("processTbEnergyShopBuyCost: no energy shop entry %d; nothing is spent.", shopId);
        return;
    }
    // The server's count is stored as it is, not incremented, and before refreshEnergyShop so that
    // the redraw follows the change.
    offer->purchasedCount = SafeJson::getInt(element, "purchased_count");
    StageTown* stage = StageTown::instance();
    if (stage) {
        stage->refreshEnergyShop();
        stage->showMessage(STR::getUIText("SHOP_BUY_COMPLETE"), MsgBox::TYPE_OK, "", 0.f);
    }
    // The price is taken in the currency its record names, as the shop compared it.
    InventoryMgr* inventory = InventoryMgr::instance();
    const auto currency = static_cast<CURRENCY_TYPE>(offer->priceCurrency());
    if (currency != CURRENCY_NONE) {
        // The price is subtracted by adding its negative: a price of 20 adds -20. The tracking
        // call comes afterwards because it reports the balance left.
        inventory->addCurrency(currency, -offer->price.value, 0);
        TDManagerHelper::trackCost(TDManager::REASON_ENERGY_GAUGE_ITEM_PURCHASE, currency, offer->price.value,
                                   inventory->getCurrency(currency));
    } else {
        GameLog::error("processTbEnergyShopBuyCost: energy shop entry %d is priced in no currency; nothing is spent.", shopId);
    }
    // Redrawn last, after the price has been taken, so that the HUD does not show the old balance.
    if (stage) stage->refreshHUD(false);
}

// --- the currency shop's lists and its coin and candy purchases --------------------------------------------

namespace {

CurrencyShopMgr* currencyShop() { return CurrencyShopMgr::instance(); }

// The lists are in: the shop window rebuilds; on the gem side the store's prices are asked for next, and
// their end takes the wait layer away.
void showCurrencyLists(bool gemSide) {
    // Every path that shows the lists passes here, so the pending mark is cleared before the
    // window is rebuilt, with or without a stage.
    currencyShop()->setFetchPending(false);
    StageInterface* stage = StageInterface::instance();
    if (stage) stage->refreshCurrencyShopUI();
    // On the gem side the wait layer is deliberately left up while the prices are fetched; for
    // coins and candy nothing more is due, so it goes now.
    if (gemSide) {
        currencyShop()->reqGemProductInfos();
    } else if (stage) {
        stage->hidePacketLoading();
    }
}

// Shared by the coin and candy lists, which differ only in the currency the entries are filed
// under and in the failure text.
void walkCoinOrCandyList(Json::Value& data, CURRENCY_TYPE currency, const char* failure) {
    CommResponse::walk(
        CommResponse::Shape::STANDARD_ANSWER_MESSAGE, failure, data,
        [currency](Json::Value& element) { currencyShop()->setCurrecyInfo(currency, element); },
        [] {
            // False from loadShopEventInfo means the lists can be shown at once. Otherwise showing
            // them is left to processCurrencyShopEventGet, which also calls showCurrencyLists.
            if (!currencyShop()->loadShopEventInfo()) showCurrencyLists(false);
        });
}

// The change is passed as a positive amount for costs and gains alike; the event type tells the
// direction.
void trackCurrencyChange(TDManager::ResourceEventType type, TDManager::ResourceReason reason, CURRENCY_TYPE currency,
                         int change) {
    TDManager::ResourceChangeInfo entry;
    entry.itemId = CommonUtil::replaceCurrencyType2Str(currency);
    entry.changeNum = change;
    // The balance is read from the wallet at this moment, so the caller must change the wallet
    // before it calls.
    entry.afterNum = InventoryMgr::instance()->getCurrency(currency);
    TDManager::instance()->trackResourceChange(type, reason, {entry});
}

// The server sold it; the gems are taken and the currency given from the copy taken at the buy. A wallet
// that cannot pay is left alone: the next home brings the server's balance.
void grantCurrencyPurchase(const CurrencyShopItem& bought, CURRENCY_TYPE currency) {
    InventoryMgr* inventory = InventoryMgr::instance();
    // The whole price is checked before either change, so a wallet that is too small neither loses
    // gems nor gains currency.
    if (inventory->getCurrency(CURRENCY_GEM) < bought.gemPrice()) {
        GameLog::error("shop %d sold for %d gems the wallet does not hold; the next home brings the balance",
                       bought.shop_id, bought.gemPrice());
        return;
    }
    // Free and paid amounts are kept apart on both sides: an item with free_gem 10 and paid_gem 5
    // takes 10 from the free part and 5 from the paid one.
    inventory->addCurrency(CURRENCY_GEM, -bought.free_gem, -bought.paid_gem);
    inventory->addCurrency(currency, bought.free_reward, bought.paid_reward);
    const bool coin = currency == CURRENCY_COIN;
    // Tracked after both wallet changes, so the recorded balance is the one after the sale. The
    // gem cost is recorded for coins and candy, the gain only for coins.
    trackCurrencyChange(TDManager::RESOURCE_COST, coin ? TDManager::REASON_COIN_PURCHASE : TDManager::REASON_CANDY_PURCHASE,
                        CURRENCY_GEM, bought.gemPrice());
    if (coin) {
        // The gain is recorded as one sum: a paid reward of 100 and a free one of 20 are tracked
        // as 120.
        trackCurrencyChange(TDManager::RESOURCE_GET, TDManager::REASON_SHOP_COIN_PURCHASE, CURRENCY_COIN,
                            bought.paid_reward + bought.free_reward);
    }
    AdjustCaller::Instance()->sendInGamePurchase(bought.product_id);
}

// One sale per accepted element: a refusal tells the player and closes the shop, "is_shop" false ends
// the walk unseen; whatever the answer, the wait layer goes.
void completeCurrencyPurchases(Json::Value& data, CURRENCY_TYPE currency) {
    const Json::Value& list = SafeJson::member(data, "result_list");
    // Only an answer whose result_list is not an array counts as refused as a whole. An empty
    // array skips the loop, shows no message and just takes the wait layer away.
    const bool refusedWhole = !list.isArray();
    for (Json::ArrayIndex i = 0; !refusedWhole && i < list.size(); ++i) {
        const Json::Value element = list[i];
        if (!CommResponse::isAccepted(element)) {
            CurrencyShopMessage::open(STR::getUIText("SHOP_BUY_FAIL"));
            if (StageTown* stage = StageTown::instance()) stage->closeCurrencyShopUI();
            // The walk ends at the first refusal: sales granted by earlier elements stay, and
            // later elements are not looked at.
            break;
        }
        if (!SafeJson::getBool(element, "is_shop")) break;
        CurrencyShopMessage::open(STR::getUIText("SHOP_BUY_COMPLETE"));
        CurrencyPurchaseInfo* purchase = currencyShop()->getPurchaseInfo();
        // The item comes from the purchase info kept on the device, not from the element, which
        // only confirms the sale.
        if (purchase->item) grantCurrencyPurchase(*purchase->item, currency);
        if (StageInterface* stage = StageInterface::instance()) stage->refreshCurrencyShopInfo();
        // Cleared last, because grantCurrencyPurchase works on a reference to the item held there.
        purchase->clear();
    }
    if (refusedWhole) {
        GameLog::error("currency purchase answer without result_list: refused");
        CurrencyShopMessage::open(STR::getUIText("SHOP_BUY_FAIL"));
        if (StageTown* stage = StageTown::instance()) stage->closeCurrencyShopUI();
    }
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

}  // namespace

void Comm::processGemshopGet(Json::Value& data) {
    // This row has no grant in the table, so the handler ends the wait itself. It does so before
    // the walk, so that a refused list ends the wait too.
    stopAwaitingAnswer(kGemShopAwaited);
    CommResponse::logData("processGemshopGet", data);
    CommResponse::walk(
        CommResponse::Shape::STANDARD, kGemShopFailure, data,
        [](Json::Value& element) { currencyShop()->setCurrecyInfo(CURRENCY_GEM, element); },
        [] {
            // Runs after all gem entries have been filed, and before the event windows are asked
            // for.
            currencyShop()->confirmStorePurchase();
            if (!currencyShop()->loadShopEventInfo()) showCurrencyLists(true);
        });
}

void Comm::processCoinShopGet(Json::Value& data) {
    // Ended under the coin shop's own key; a candy list still on its way keeps its wait.
    stopAwaitingAnswer(kCoinShopAwaited);
    CommResponse::logData("processCoinShopGet", data);
    walkCoinOrCandyList(data, CURRENCY_COIN, kCoinShopFailure);
}

void Comm::processCandyShopGet(Json::Value& data) {
    stopAwaitingAnswer(kCandyShopAwaited);
    CommResponse::logData("processCandyShopGet", data);
    walkCoinOrCandyList(data, CURRENCY_CANDY, kCandyShopFailure);
}

void Comm::processCurrencyShopEventGet(Json::Value& data) {
    stopAwaitingAnswer(kShopEventAwaited);
    CommResponse::logData("processCurrencyShopEventGet", data);
    CommResponse::walk(
        CommResponse::Shape::STANDARD_ANSWER_MESSAGE, kShopEventFailure, data,
        [](Json::Value& element) {
            // An element whose shop_id matches no listed item is skipped, so the lists must have
            // been filed before this answer is handled.
            CurrencyShopItem* item = currencyShop()->getCurrencyShopItemFromShopId(SafeJson::getInt(element, "shop_id"));
            if (item) item->deserializeEvent(SafeJson::member(element, "purchase_value"));
        },
        [] { showCurrencyLists(currencyShop()->getCurrencyType() == CURRENCY_GEM); });
}

void Comm::processCoinShopBuyCost(Json::Value& data) {
    CommResponse::logData("processCoinShopBuyCost", data);
    // No wait is ended here, unlike in the list handlers: the purchase rows carry a grant, through
    // which the answer is matched to its request.
    completeCurrencyPurchases(data, CURRENCY_COIN);
}

void Comm::processCandyShopBuyCost(Json::Value& data) {
    CommResponse::logData("processCandyShopBuyCost", data);
    completeCurrencyPurchases(data, CURRENCY_CANDY);
}

bool Comm::gachaPick(std::vector<int> gachaIds) {
    // The draw is paid already: its answer must come, and no second draw is bought until it has.
    awaitAnswer(kGachaDrawAwaited, kGachaDrawFailure, recordIds(gachaIds));
    // Every machine id goes into the list and into the records of the wait, while the attachment
    // carries only the last one.
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommShop::kTbGachaPick, idList("gacha_id_list", gachaIds), true,
                       gachaAttachment(gachaIds));
}

bool Comm::gachaPickCost(std::vector<int> gachaIds) {
    // The wait layer goes up before the request is queued, and processGachaPick takes it down for
    // any answer.
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
    // The key is the same as in gachaPick, so isGachaDrawPending covers both ways of drawing.
    awaitAnswer(kGachaDrawAwaited, kGachaDrawFailure, recordIds(gachaIds));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommShop::kTbGachaPickCost, idList("gacha_id_list", gachaIds),
                       true, gachaAttachment(gachaIds));
}

bool Comm::isGachaDrawPending() const { return isAwaitingAnswer(kGachaDrawAwaited); }

// The draw is paid: an answer left with no draw of the request (none accepted, or none the dispatcher could
// match to the machines asked for) grants nothing here and restarts to the server's state.
void Comm::processGachaPick(Json::Value& data) {
    CommResponse::logData("processGachaPick", data);
    // Remembers that showGachaDraw has asked for a restart, so that no later machine is applied on
    // top of it.
    bool restarted = false;
    int drawn = 0;
    const bool walked = CommResponse::walk(CommResponse::Shape::STANDARD, kGachaDrawFailure, data,
                                           [&restarted, &drawn](Json::Value& element) {
                                               // Counted before the restart check, so skipped
                                               // elements count too. With three machines of which
                                               // the second is unsound, the first is applied, the
                                               // second restarts, the third is skipped, and drawn
                                               // is 3, so no second restart follows below.
                                               ++drawn;
                                               if (!restarted) restarted = !showGachaDraw(element);
                                           });
    // Restarts only when the walk itself reported success, so a walk that failed does not lead to
    // another restart from here.
    if (walked && drawn == 0) CommResponse::restart(kGachaDrawFailure, "no draw of the request to grant");
    // Whatever the answer held, the town must not stay locked.
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

void Comm::processGachaPickCost(Json::Value& data) { processGachaPick(data); }

bool Comm::mailGet() {
    awaitAnswer(kMailListAwaited, kMailGetFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommShop::kTbMailGet, Json::Value(), true);
}

void Comm::processMailGet(Json::Value& data) {
    stopAwaitingAnswer(kMailListAwaited);
    // Taken down before the walk, so a refused mail list does not leave the stage locked.
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    CommResponse::logData("processMailGet", data);
    CommResponse::walk(
        CommResponse::Shape::STANDARD, kMailGetFailure, data,
        [](Json::Value& element) { MailMgr::instance()->setMailInfo(element); },
        [] {
            StageTown* stage = StageTown::instance();
            // The mails are stored by now; without a town or its HUD only the redraw and the
            // new-mail mark are skipped.
            if (!stage || !stage->getHud()) return;
            stage->refreshMailUI(true);
            stage->getHud()->showMailNewMark(true);
        });
}

bool Comm::mailTakeAttach(int64_t mailId) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommShop::kTbMailTakeAttach,
                       idList("mail_id_list", std::vector<int64_t>{mailId}), false);
}

bool Comm::mailTakeAttachAll(std::vector<int64_t> mailIds) {
    // For no ids idList would return null and the request would name no mail, so nothing is
    // queued.
    if (mailIds.empty()) return false;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommShop::kTbMailTakeAttach, idList("mail_id_list", mailIds),
                       false);
}

void Comm::processMailTakeAttach(Json::Value& data) {
    CommResponse::logData("processMailTakeAttach", data);
    const Json::Value& list = SafeJson::member(data, "result_list");
    // An empty list is treated like a missing one: neither confirms the attachments already
    // credited on the device, so the game restarts.
    if (!list.isArray() || list.empty()) {
        CommResponse::restart(kMailTakeFailure, "Take Mail Fail");
        return;
    }
    // The take was credited before it was sent: an accepted answer has nothing left to do.
    CommResponse::walk(CommResponse::Shape::STANDARD, kMailTakeFailure, data, CommResponse::EntryStep());
}

const CommFeatureTable& CommShop::table() {
    // Built on the first call and kept for good, which matters because CommResultTable stores
    // pointers to these rows. Rows with a grant are matched to their requests; in the others the
    // grant stays null. Both gacha actions share one grant, as do both item purchases, because
    // their builders start the same wait.
    static const CommFeatureTable kTable{
        {
            {kTbGachaPick, &Comm::processGachaPick, &kGachaDrawGrant},
            {kTbGachaPickCost, &Comm::processGachaPickCost, &kGachaDrawGrant},
            {kItemDiscountMakeCost, &Comm::processItemMakeCost, &kItemPurchaseGrant},
            {kItemMakeCost, &Comm::processItemMakeCost, &kItemPurchaseGrant},
            {kItemResell, &Comm::processItemResell},
            {kTbActiveShopCategoryGet, &Comm::processActiveShopCategoryGet},
            {kTbEnergyGet, &Comm::processTbEnergyGet},
            {kTbEnergyShopBuyCost, &Comm::processTbEnergyShopBuyCost, &kEnergyPurchaseGrant},
            {kTbGemshopGet, &Comm::processGemshopGet},
            {kTbCoinshopGet, &Comm::processCoinShopGet},
            {kTbCandyshopGet, &Comm::processCandyShopGet},
            {kTbUserEventShopGet, &Comm::processCurrencyShopEventGet},
            {kTbCoinshopBuyCost, &Comm::processCoinShopBuyCost, &kCoinSaleGrant},
            {kTbCandyshopBuyCost, &Comm::processCandyShopBuyCost, &kCandySaleGrant},
            {kTbMailGet, &Comm::processMailGet},
            {kTbMailTakeAttach, &Comm::processMailTakeAttach},
        },
        {},
    };
    return kTable;
}
