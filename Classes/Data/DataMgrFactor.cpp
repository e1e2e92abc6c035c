/*
 * Splits the constants table in two: the currency unlock levels are copied into DataMgr itself,
 * and the whole table then goes to the factor object, which answers the limit and maximum getters.
 * The JSON maps and the candy rows have their own load and clear calls, so they can be replaced
 * without touching the plain constants.
 */
#include "Data/DataMgr.h"

#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

const TbFactor* DataMgr::getTbFactor() const { return _factor.get(); }

// The non-const overload is what lets DataMgrComm::setCommReqLimit write into the factor object.
TbFactor* DataMgr::getTbFactor() { return _factor.get(); }

int DataMgr::getMaxCurrency() const { return _factor->maxCurrency; }

int DataMgr::getMaxLevel() const { return _factor->maxLevel; }

int DataMgr::getCommReqLimit() const { return _factor->getCommReqLimit(); }

int DataMgr::getExpandVisibieLevelRange() const { return _factor->expandGuideLevelDiff; }

int DataMgr::getFriendMaxCount() const { return _factor->maxFriends; }

int DataMgr::getShowcaseLimit(int townLevel) const { return _factor->getShowcaseLimitAt(townLevel); }

void DataMgr::loadFactor(const Json::Value& factors) {
    _gemUnlockLevel = SafeJson::getInt(factors, "CURRENCY_GEM_PROB_UNLOCK_LEVEL");
    _coinUnlockLevel = SafeJson::getInt(factors, "CURRENCY_COIN_PROB_UNLOCK_LEVEL");
    _candyUnlockLevel = SafeJson::getInt(factors, "CURRENCY_CANDY_PROB_UNLOCK_LEVEL");
    _energyUnlockLevel = SafeJson::getInt(factors, "CURRENCY_ENERGY_PROB_UNLOCK_LEVEL");
    _blockGoldTicketUnlockLevel = SafeJson::getInt(factors, "CURRENCY_BLOCK_GOLD_TICKET_PROB_UNLOCK_LEVEL");
    _gemCapsuleUnlockLevel = SafeJson::getInt(factors, "CURRENCY_GEM_CAPSULE_PROB_UNLOCK_LEVEL");
    // Has to run before the inventory line, which reads maxEnergy from this same object and would
    // otherwise pass on the value from before this load.
    _factor->loadFactor(factors);
    InventoryMgr::instance()->setMaxEnergy(_factor->maxEnergy);
}

void DataMgr::loadJsonFactor(const Json::Value& jsonFactors) { _factor->loadJsonFactor(jsonFactors); }

void DataMgr::loadRequiredCandyFactor(const Json::Value& rows) { _factor->loadRequiredCandy(rows); }

void DataMgr::clearFactor() { _factor->clear(); }

void DataMgr::clearJsonFactor() { _factor->clearJsonMaps(); }

// A default Json::Value is null, so clearing is a load of a table that has no rows.
void DataMgr::clearRequiredCandyFactor() { _factor->loadRequiredCandy(Json::Value()); }

int DataMgr::getCurrencyUnlockLevel(CURRENCY_TYPE type) const {
    switch (type) {
        case CURRENCY_GEM: return _gemUnlockLevel;
        case CURRENCY_COIN: return _coinUnlockLevel;
        case CURRENCY_ENERGY: return _energyUnlockLevel;
        case CURRENCY_BLOCK_GOLD_TICKET: return _blockGoldTicketUnlockLevel;
        case CURRENCY_GEM_CAPSULE: return _gemCapsuleUnlockLevel;
        case CURRENCY_CANDY: return _candyUnlockLevel;
        default:
            GAME_FAILED_CHECK("getCurrencyUnlockLevel : Invalid currencyType");
            return 0;
    }
}

// Multiplies first and then divides by the exchange unit, rounding up, so a started unit counts as
// a whole one. If the unit were 100, an amount of 5 at rate 30 would give (150 + 99) / 100 = 2.
int64_t DataMgr::getCurrnecyExchangePerGem(CURRENCY_TYPE type, int64_t amount) const {
    const int64_t rate = _factor->exchangeRates.getCurrency(type);
    if (amount < 1 || rate < 1) return 0;
    // 64 bits: a large amount times the rate passes the 32-bit range long before any real price does.
    return (amount * rate + getExchangeUnit() - 1) / getExchangeUnit();
}
