/*
 * Keeps the wallet and the experience and feeds the displays that count them up. partsOf, singleOf
 * and queueOf map a currency type to its members, so reading, setting and adding share the same
 * lookup. addCurrency and addExp are the client's own changes: they store the new total, queue it
 * where a queue exists and refresh the analytics. setUserStatus and setUserCurrency take the
 * server's values over without queueing anything. clear re-arms the first-answer flag, so the next
 * valid currency answer is stored without a comparison.
 */
#include "Data/InventoryMgr.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"

namespace {

// With kMaxCurrencyType, the range that addCurrency reports on; the refusal itself comes from
// takesCurrency.
constexpr int kMinCurrencyType = 1;
// The parts of "user_currency" that the wallet takes.
constexpr const char* kUserCurrencyKeys[] = {"free_gem",   "paid_gem",   "COIN_FREE", "COIN_PAID",
                                             "CANDY_FREE", "CANDY_PAID", "ENERGY",    "BLOCK_GOLD_TICKET"};
constexpr int kMaxCurrencyType = 82;

// The minimum is taken in 64 bits before narrowing, so a large value becomes the cap instead of
// wrapping.
int32_t capped(int64_t value, int64_t cap) { return static_cast<int32_t>(std::min(value, cap)); }

int32_t cut32(int64_t value) { return static_cast<int32_t>(value); }

// A key that is present but holds JSON null counts as missing.
bool hasValue(const Json::Value& object, const char* key) {
    return SafeJson::has(object, key) && !SafeJson::member(object, key).isNull();
}

}  // namespace

int InventoryMgr::maxCurrency() { return DataMgr::instance()->getMaxCurrency(); }

// The pointers lead into this object, so writing through them changes the wallet. Both are set or
// both are null, which is why callers test freePart alone.
InventoryMgr::Parts InventoryMgr::partsOf(CURRENCY_TYPE type) {
    switch (type) {
        case CURRENCY_GEM: return {&_freeGem, &_paidGem};
        case CURRENCY_COIN: return {&_freeCoin, &_paidCoin};
        case CURRENCY_CANDY: return {&_freeCandy, &_paidCandy};
        default: return {nullptr, nullptr};
    }
}

int32_t* InventoryMgr::singleOf(CURRENCY_TYPE type) {
    switch (type) {
        case CURRENCY_ENERGY: return &_energy;
        case CURRENCY_BLOCK_GOLD_TICKET: return &_blockGoldTicket;
        case CURRENCY_GEM_CAPSULE: return &_gemCapsule;
        default: return nullptr;
    }
}

// Energy and gem capsules have no queue; addCurrency then changes the value without a display
// entry.
std::deque<int32_t>* InventoryMgr::queueOf(CURRENCY_TYPE type) {
    switch (type) {
        case CURRENCY_GEM: return &_gemQueue;
        case CURRENCY_COIN: return &_coinQueue;
        case CURRENCY_CANDY: return &_candyQueue;
        case CURRENCY_BLOCK_GOLD_TICKET: return &_ticketQueue;
        default: return nullptr;
    }
}

// --- level and experience ----------------------------------------------------------------------------

void InventoryMgr::addExp(int64_t amount) {
    _exp += amount;
    // The queue takes the new total, not the gain: 100 exp plus 30 queues 130.
    _expQueue.push_back(cut32(_exp));
    refreshAnalytics();
}

void InventoryMgr::refreshAnalytics() {
    TDManager* analytics = TDManager::instance();
    analytics->setSuperProperties(TDManager::SUPER_CURRENCY);
    analytics->userDataSet(TDManager::USER_CURRENCY);
}

bool InventoryMgr::checkLevelUp() {
    const DataMgr* data = DataMgr::instance();
    const int rows = data->getLevelCount();
    const int old = getLevel();
    // Exp is a running total and is not used up by a level, so one call can climb several. With
    // 260 exp at level 3 and needs of 100, 250 and 400 for levels 3, 4 and 5, the loop stops at
    // level 5. The last table row ends it in any case.
    int level = old;
    while (level + 1 <= rows && _exp >= data->getNeedExp(level)) ++level;
    if (level == old) return false;
    _level = level;
    return true;
}

// --- currencies --------------------------------------------------------------------------------------

int InventoryMgr::getCurrency(CURRENCY_TYPE type) const {
    // The cast is needed because partsOf hands out writable pointers; this method only reads
    // through them.
    Parts parts = const_cast<InventoryMgr*>(this)->partsOf(type);
    if (parts.freePart) {
        if (type == CURRENCY_GEM && (*parts.freePart < 0 || *parts.paidPart < 0))
            GAME_FAILED_CHECK("Currency is under zero.");
        return cut32(int64_t{*parts.freePart} + *parts.paidPart);
    }
    const int32_t* single = const_cast<InventoryMgr*>(this)->singleOf(type);
    if (!single) {
        GAME_FAILED_CHECK("Unknown currency type.");
        return 0;
    }
    if (*single >= 0) return *single;
    GAME_FAILED_CHECK("Currency is under zero.");
    return 0;
}

void InventoryMgr::setCurrency(CURRENCY_TYPE type, int freePart, int paidPart) {
    // Tested before any write, so a negative part leaves both parts as they were.
    if (freePart < 0 || paidPart < 0) {
        GameLog::error("setCurrency: %d and %d of currency %d are under zero; the wallet is kept.", freePart, paidPart,
                       static_cast<int>(type));
        return;
    }
    const int cap = maxCurrency();
    const Parts parts = partsOf(type);
    if (parts.freePart) {
        // Gems are capped too: what is stored never passes the maximum.
        *parts.freePart = capped(freePart, cap);
        *parts.paidPart = capped(paidPart, cap);
        return;
    }
    int32_t* single = singleOf(type);
    // singleOf knows gem capsules for reading, so they have to be turned away here by name. For
    // the other single currencies only freePart counts and paidPart is ignored.
    if (!single || type == CURRENCY_GEM_CAPSULE) {
        GAME_FAILED_CHECK("Unknown currency type.");
        return;
    }
    if (freePart > cap) GameLog::error("Invalid Currency(%d)", freePart);
    *single = capped(freePart, cap);
}

// addCurrency relies on this test: a type that passes has either both parts or a single value, so
// its later dereference of single cannot meet null.
bool InventoryMgr::takesCurrency(CURRENCY_TYPE type) const {
    auto* self = const_cast<InventoryMgr*>(this);
    return type != CURRENCY_GEM_CAPSULE && (self->partsOf(type).freePart || self->singleOf(type));
}

int InventoryMgr::addCurrency(CURRENCY_TYPE type, int freePart, int paidPart) {
    if (type < kMinCurrencyType || type > kMaxCurrencyType) GAME_FAILED_CHECK("currencyType out of range.");
    // Only the sum is tested for zero, so +5 free with -5 paid changes nothing and returns the
    // current total.
    const int64_t change = int64_t{freePart} + paidPart;
    if (change == 0) {
        GameLog::error("WARNING! addCurrency parameter is 0(type=%d).", static_cast<int>(type));
        return getCurrency(type);
    }
    if (!takesCurrency(type)) {
        GAME_FAILED_CHECK("Unknown currency type.");
        return 0;
    }
    const Parts parts = partsOf(type);
    int32_t* single = parts.freePart ? nullptr : singleOf(type);
    const int64_t current = parts.freePart ? int64_t{*parts.freePart} + *parts.paidPart : int64_t{*single};
    int64_t total = current + change;
    // The last refusal: up to here nothing has been written, queued or played, so a refused spend
    // leaves no trace in the wallet or on the display.
    if (total < 0) {
        GAME_FAILED_CHECK("Currency is smaller than 0");
        return 0;
    }
    const int cap = maxCurrency();
    // A gain past the cap is cut, not refused: 990 plus 30 with a cap of 1000 stores, queues and
    // returns 1000.
    if (total > cap) {
        GameLog::error("Invalid Currency(%lld)", static_cast<long long>(total));
        total = cap;
    }
    if (std::deque<int32_t>* queue = queueOf(type)) queue->push_back(cut32(total));
    if (parts.freePart) {
        // Only spends of gems and coins are heard; candy is left out, and the single currencies
        // never reach this branch.
        if (change < 0 && type != CURRENCY_CANDY) SoundMgr::instance()->playEff("ui_use_dia.mp3", false);
        storeChange(parts, freePart, paidPart, cap);
    } else {
        *single = cut32(total);
    }
    refreshAnalytics();
    return cut32(total);
}

// The caller must have made sure that the balance covers a spend, as nothing here stops the free
// part from going below 0.
void InventoryMgr::storeChange(Parts parts, int64_t freeChange, int64_t paidChange, int64_t cap) {
    int64_t freeValue = *parts.freePart;
    int64_t paidValue = *parts.paidPart;
    if (freeChange + paidChange < 0) {
        // A spend is charged as one sum, whichever argument carried it. With 50 free and 20 paid,
        // a spend of 30 takes paid to -10; that shortfall moves to free, leaving 40 and 0.
        paidValue += freeChange + paidChange;
        if (paidValue < 0) {
            freeValue += paidValue;
            paidValue = 0;
        }
    } else {
        freeValue += freeChange;
        paidValue += paidChange;
        int64_t excess = freeValue + paidValue - cap;
        if (excess > 0) {
            // With a cap of 100, 5 free and 95 paid, a paid gain of 20 makes an excess of 20: free
            // gives its 5, paid the other 15, leaving 0 and 100. The max keeps a free part below
            // 0, possible when the two changes differ in sign, from being counted as something to
            // cut.
            const int64_t fromFree = std::min(excess, std::max<int64_t>(freeValue, 0));
            freeValue -= fromFree;
            paidValue -= excess - fromFree;
        }
    }
    *parts.freePart = cut32(freeValue);
    *parts.paidPart = cut32(paidValue);
}

// --- display queues ----------------------------------------------------------------------------------

int InventoryMgr::fromQueue(std::deque<int32_t>& queue, int64_t current) {
    // Each call with entries waiting uses one up, so call it once per display step; the isEmpty
    // methods look without taking. Once the queue is drained the display gets the live value.
    if (queue.empty()) return cut32(current);
    const int32_t oldest = queue.front();
    queue.pop_front();
    return oldest;
}

int InventoryMgr::getGemFromQueue() { return fromQueue(_gemQueue, getCurrency(CURRENCY_GEM)); }
int InventoryMgr::getCoinFromQueue() { return fromQueue(_coinQueue, getCurrency(CURRENCY_COIN)); }
int InventoryMgr::getCandyFromQueue() { return fromQueue(_candyQueue, getCurrency(CURRENCY_CANDY)); }
int InventoryMgr::getGacha_block_gold_ticketQueue() { return fromQueue(_ticketQueue, _blockGoldTicket); }
int InventoryMgr::getExpFromQueue() { return fromQueue(_expQueue, _exp); }

// --- server data -------------------------------------------------------------------------------------

void InventoryMgr::setUserStatus(const Json::Value& status) {
    if (!hasValue(status, "user_id")) {
        GAME_FAILED_CHECK("user_id is empty in InventoryMgr::setUserStatus.");
        return;
    }
    if (SafeJson::getInt64(status, "user_id") != EnvMgr::instance()->getLoginId()) {
        // Returns before the player's own level and exp are touched, so visiting a town cannot
        // overwrite them.
        _neighborLevel = SafeJson::getInt(status, "level", 1);
        return;
    }
    // The percentage comes from the server alone; addExp and checkLevelUp do not recompute it.
    _level = SafeJson::getInt(status, "level", 1);
    _exp = SafeJson::getInt64(status, "total_exp");
    _levelPercent = static_cast<float>(SafeJson::getDouble(status, "level_percent"));
}

void InventoryMgr::setUserInfo(const Json::Value& info) {
    if (!hasValue(info, "user_id")) GAME_FAILED_CHECK("user_id is empty in InventoryMgr::setUserInfo.");
}

void InventoryMgr::setUserCurrency(const Json::Value& currency) {
    GameLog::info("setUserCurrency : %s", currency.toStyledString().c_str());
    if (!currency.isObject() || currency.empty()) return;
    // A faulty answer changes no part of the wallet, nor is it compared with it.
    for (const char* key : kUserCurrencyKeys) {
        if (SafeJson::getInt(currency, key) >= 0) continue;
        GameLog::error("setUserCurrency: \"%s\" is under zero; the wallet is kept.", key);
        return;
    }
    // The comparison has to come before the setters below, which overwrite the client's values.
    // After clear those values are all 0, so the first answer is exempt. An empty or refused
    // answer returns earlier and does not use up the exemption.
    if (_firstCurrencyAnswer) _firstCurrencyAnswer = false;
    else compareWithServer(currency);
    setCurrency(CURRENCY_GEM, SafeJson::getInt(currency, "free_gem"), SafeJson::getInt(currency, "paid_gem"));
    setCurrency(CURRENCY_COIN, SafeJson::getInt(currency, "COIN_FREE"), SafeJson::getInt(currency, "COIN_PAID"));
    setCurrency(CURRENCY_CANDY, SafeJson::getInt(currency, "CANDY_FREE"),
                SafeJson::getInt(currency, "CANDY_PAID"));
    setCurrency(CURRENCY_ENERGY, SafeJson::getInt(currency, "ENERGY"), 0);
    setCurrency(CURRENCY_BLOCK_GOLD_TICKET, SafeJson::getInt(currency, "BLOCK_GOLD_TICKET"), 0);
}

// Diagnosis only: the server's values win.
void InventoryMgr::compareWithServer(const Json::Value& currency) const {
    // Coin and candy are compared as totals, under keys of their own beside the free and paid
    // ones; gems are compared part by part. Block gold tickets are not compared.
    if (getCurrency(CURRENCY_COIN) != SafeJson::getInt(currency, "COIN")) GAME_FAILED_CHECK("coin count mismatch.");
    if (getCurrency(CURRENCY_CANDY) != SafeJson::getInt(currency, "CANDY"))
        GAME_FAILED_CHECK("candy count mismatch.");
    if (getCurrency(CURRENCY_ENERGY) != SafeJson::getInt(currency, "ENERGY"))
        GAME_FAILED_CHECK("energy count mismatch.");
    const int freeGem = SafeJson::getInt(currency, "free_gem");
    const int paidGem = SafeJson::getInt(currency, "paid_gem");
    GameLog::info("free gem client : %d, server : %d", _freeGem, freeGem);
    GameLog::info("paid gem client : %d, server : %d", _paidGem, paidGem);
    if (_freeGem != freeGem) GAME_FAILED_CHECK("free_gem count mismatch.");
    if (_paidGem != paidGem) GAME_FAILED_CHECK("paid_gem count mismatch.");
}

void InventoryMgr::clear() {
    for (std::deque<int32_t>* queue : {&_gemQueue, &_coinQueue, &_candyQueue, &_ticketQueue, &_expQueue})
        queue->clear();
    // Without this the next answer would be compared with the zeros set below and reported as
    // mismatches.
    _firstCurrencyAnswer = true;
    // The level stays as it is until a status or setLevel replaces it; checkLevelUp only raises,
    // so exp at 0 does not lower it.
    _exp = 0;
    for (int32_t* value : {&_freeGem, &_paidGem, &_freeCoin, &_paidCoin, &_freeCandy, &_paidCandy, &_energy,
                           &_blockGoldTicket, &_gemCapsule})
        *value = 0;
    clearHoldings();
}
