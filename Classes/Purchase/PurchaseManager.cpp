/*
 * Takes one store purchase at a time from request to answer, and keeps the product list the store
 * sends. A details request empties the list, setProductInfo adds to it product by product, and
 * loadCompleteProductInfo ends the request. reqPurchase copies the product into _current and the
 * shop entry into _bought; a success, cancel or error reports from those two and then clears them.
 * Each kind of request has its own timer, which only frees the player from the wait layer and
 * leaves the state as it is.
 */
#include "Purchase/PurchaseManager.h"

#include "Adjust/AdjustCaller.h"
#include "CurrencyShop/CurrencyShopMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/StageInterface.h"
#include "Util/make_guid.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

// Both timers hang on the same target, so the key alone tells them apart: stopping the purchase
// wait leaves a running details wait untouched.
const char* const kAnswerWaitKey = "PurchaseManager.answerWait";
const char* const kDetailsWaitKey = "PurchaseManager.detailsWait";

bool thai() { return STR::g_locale == "th"; }

void hideWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

// The wait layer goes and the player reads the text in an OK box.
void endWithMessage(const std::string& text) {
    StageInterface* stage = StageInterface::instance();
    if (!stage) return;
    stage->hidePacketLoading();
    stage->showMessage(text, 0, "", 0.f);
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// The timer callbacks capture this, so neither may outlive the manager.
PurchaseManager::~PurchaseManager() {
    stopAnswerWait();
    stopWait(kDetailsWaitKey);
}

void PurchaseManager::reqProductInfo(const std::vector<std::string>& productIds) {
    if (productIds.empty()) {
        hideWaitLayer();
        return;
    }
    // Store connection and locale are set up once, ahead of the first details request. A set
    // _caller also tells reqPurchase that details were asked for at all.
    if (!_caller) {
        _caller = BillingPurchaseCaller::create();
        _caller->settingPurchase();
        _caller->setupLocale();
    }
    // Pointers handed out by getProductInfo end here, and until the new details arrive reqPurchase
    // finds no product and refuses.
    _products.clear();
    startWait(kDetailsWaitKey, kDetailsSeconds, &PurchaseManager::onNoDetails);
    _caller->requestProductData(productIds);
}

// Appends without looking for the same id, and getProductInfo then returns the earlier one. The
// append may move the list's memory, so a pointer from getProductInfo must not be kept across it.
// The shop manager gets the price and currency at the same time, ahead of the redraw in
// loadCompleteProductInfo.
void PurchaseManager::setProductInfo(const ProductInfo& product) {
    _products.push_back(product);
    CurrencyShopMgr::instance()->updateProductInfo(product.product_id, product.currency_code, product.currency_sign,
                                                   product.store_text_6, product.price);
}

void PurchaseManager::loadCompleteProductInfo() {
    // Stopped before the stage is looked up, so that finished details never lead to the failure
    // message later, even when there is no stage now.
    stopWait(kDetailsWaitKey);
    GameLog::info("store details of %zu products", _products.size());
    StageInterface* stage = StageInterface::instance();
    if (!stage) return;
    stage->hidePacketLoading();
    stage->refreshCurrencyShopInfo();
}

const ProductInfo* PurchaseManager::getProductInfo(const std::string& productId) const {
    for (const ProductInfo& product : _products) {
        if (product.product_id == productId) return &product;
    }
    return nullptr;
}

// A package is named by its type alone; any other entry by paid and free gems together, so 100
// paid and 20 free give "GEM120".
std::string PurchaseManager::purchaseTypeOf(const CurrencyShopItem& item) {
    if (item.shopCategoryType == CurrencyShopItem::PACKAGE) return "PACKAGE";
    return "GEM" + std::to_string(item.paid_gem + item.free_gem);
}

// Reads _current and _bought unchecked, so both must be set; each caller makes sure of that first.
TDManager::OrderInfo PurchaseManager::orderInfo() const {
    TDManager::OrderInfo order;
    order.orderId = _current->order_id;
    order.paymentId = _bought->product_id;
    order.amount = static_cast<int64_t>(_current->price);
    order.currencyType = _current->currency_code;
    order.paymentName = purchaseTypeOf(*_bought);
    order.paymentType = _bought->tag_category;
    order.paymentNum = _bought->paid_gem + _bought->free_gem;
    return order;
}

bool PurchaseManager::reqPurchase(const std::string& productId) {
    if (_current) {
        // The store's answers carry no order id: a second purchase would take the first one's answer.
        GameLog::error("reqPurchase: order %s of %s is still under way; %s is not bought", _current->order_id.c_str(),
                       _current->product_id.c_str(), productId.c_str());
        return false;
    }
    const ProductInfo* product = _caller ? getProductInfo(productId) : nullptr;
    if (!product) {
        GameLog::error("reqPurchase: no store details of %s; nothing is bought", productId.c_str());
        return false;
    }
    // A copy, since a later details request empties _products while this purchase may still wait
    // for its answer.
    _current = *product;
    _current->order_id = make_guid::getGuid();
    // The entry may be absent. The store is asked all the same, but then nothing is tracked, and a
    // success is logged without a grant.
    _bought = CurrencyShopMgr::instance()->getPurchaseInfo()->item;
    if (_bought) TDManager::instance()->trackInitOrder(orderInfo());
    GameLog::info("getPurchase: %s, order %s", productId.c_str(), _current->order_id.c_str());
    _caller->purchase(productId, _current->store_text_2, _current->currency_code, _current->price, _current->order_id);
    startAnswerWait();
    return true;
}

// Also takes a success that comes after the wait ran out, because onNoAnswer leaves _current set.
// After endPurchaseUnderWay there is no _current, so a late success is only logged.
void PurchaseManager::resPurchase() {
    stopAnswerWait();
    hideWaitLayer();
    if (!_current) {
        GameLog::error("store success with no purchase under way: only the server's count credits it");
        return;
    }
    GameLog::info("store success of %s, order %s", _current->product_id.c_str(), _current->order_id.c_str());
    if (_bought) {
        TDManager::instance()->trackPayment(orderInfo());
        AdjustCaller::Instance()->sendPurchase(_bought->product_id, _current->price, _current->currency_code,
                                               _current->order_id);
        CurrencyShopMgr::instance()->purchaseItem(*_bought);
    } else {
        GameLog::error("store purchase of %s succeeded without a shop entry: nothing to grant", _current->product_id.c_str());
    }
    // Has to come last: the tracking, the attribution and the grant above all read the two values
    // it clears.
    endPurchase();
}

// Analytics gets the store's own message, while a Thai player reads the game's text instead. The
// failure is reported before endPurchase, which empties what the report is built from.
void PurchaseManager::cancelPurchase(const std::string& message) {
    stopAnswerWait();
    TDPaymentFail(message);
    endWithMessage(thai() ? STR::getUIText("SHOP_BUY_CANCEL") : message);
    endPurchase();
}

void PurchaseManager::errorPurchase(const std::string& message) {
    stopAnswerWait();
    TDPaymentFail(message);
    // The game's own failure text stands in for an empty message, and for any message in Thai.
    endWithMessage(thai() || message.empty() ? STR::getUIText("SHOP_BUY_FAIL") : message);
    endPurchase();
}

void PurchaseManager::TDPaymentFail(const std::string& reason) {
    // Without a shop entry there is no order to report, since orderInfo needs both values.
    if (_current && _bought) TDManager::instance()->trackPaymentFail(orderInfo(), reason);
}

// Ends the purchase without a message to the player and without a failure report to analytics.
void PurchaseManager::endPurchaseUnderWay() {
    if (!_current) return;
    GameLog::info("store purchase of %s, order %s, ends unanswered", _current->product_id.c_str(),
                  _current->order_id.c_str());
    stopAnswerWait();
    endPurchase();
}

// An empty _current is what lets reqPurchase start again. Both values go together, so no shop
// entry is carried over into the next purchase.
void PurchaseManager::endPurchase() {
    _current.reset();
    _bought.reset();
}

void PurchaseManager::startWait(const char* key, float seconds, void (PurchaseManager::*onTimeOut)()) {
    engine::Scheduler* timers = scheduler();
    if (!timers) return;
    // a new request waits its whole time again
    timers->unschedule(key, this);
    // Interval 0 and repeat 0 with a delay of the given seconds: the callback runs once, when the
    // wait is over, and not on every frame.
    timers->schedule([this, onTimeOut](float) { (this->*onTimeOut)(); }, this, 0.f, 0, seconds, false, key);
}

void PurchaseManager::stopWait(const char* key) {
    if (engine::Scheduler* timers = scheduler()) timers->unschedule(key, this);
}

void PurchaseManager::startAnswerWait() { startWait(kAnswerWaitKey, kAnswerSeconds, &PurchaseManager::onNoAnswer); }

void PurchaseManager::stopAnswerWait() { stopWait(kAnswerWaitKey); }

// The purchase stays under way, and no other starts: a late success is still its own, granted once the
// server counts it.
void PurchaseManager::onNoAnswer() {
    GameLog::error("the store gave no answer for %s in %.0f s", _current ? _current->product_id.c_str() : "", kAnswerSeconds);
    endWithMessage(STR::getUIText("SHOP_BUY_FAIL"));
}

// The cells without the store's details keep no price, and their buy button says the same failure.
void PurchaseManager::onNoDetails() {
    GameLog::error("the store gave no product details in %.0f s", kDetailsSeconds);
    endWithMessage(STR::getUIText("SHOP_BUY_FAIL"));
}
