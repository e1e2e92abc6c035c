// The stage's effects called by the map objects, in their least form: what they credit happens at the
// call, so clearing the stage mid-flight loses nothing; the flights themselves are not drawn yet.
#include "Town/StageTown.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"

void StageTown::showCoinEffect(engine::Vec2, int amount, float, bool credit) {
    if (credit) InventoryMgr::instance()->addCurrency(CURRENCY_COIN, amount, 0);
    refreshHUD(false);
}

void StageTown::showStorageEffect(engine::Vec2, std::string kind, long id, int amount, float) {
    GameLog::info("StageTown::showStorageEffect %s %ld x%d", kind.c_str(), id, amount);
}

void StageTown::showEffect(engine::Vec2, std::string kind, long id, int amount, bool, float) {
    if (kind == "CURRENCY") InventoryMgr::instance()->addCurrency(static_cast<CURRENCY_TYPE>(id), amount, 0);
    refreshHUD(false);
}

void StageTown::showExpEffect(engine::Vec2, int exp, float) {
    InventoryMgr* inventory = InventoryMgr::instance();
    if (inventory->getLevel() >= DataMgr::instance()->getMaxLevel()) return;
    inventory->addExp(exp);
    refreshHUD(false);
}

void StageTown::showGemEffect(engine::Vec2, int amount, float, bool credit) {
    if (credit) InventoryMgr::instance()->addCurrency(CURRENCY_GEM, amount, 0);
    refreshHUD(false);
}
