// The stage's effects called by the map objects, in their least form: what they credit happens at the
// call, so clearing the stage mid-flight loses nothing; the flights themselves are not drawn yet.
#include "Town/StageTown.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"

void StageTown::showCoinEffect(engine::Vec2, int amount, float, bool credit) {
    if (credit) InventoryMgr::instance()->addCurrency(CURRENCY_COIN, amount, 0);
    refreshHUD(false);
}

void StageTown::showStorageEffect(engine::Vec2, std::string kind, long id, int amount, float) {
    GameLog::info("StageTown::showStorageEffect %s %ld x%d", kind.c_str(), id, amount);
}

void StageTown::openBuyCurrencyUI(CURRENCY_TYPE currency, int shortfall) {
    std::string message;
    bool shop = true;
    switch (currency) {
        case CURRENCY_GEM: message = make_string::format(STR::getUIText("GEM_LACK_POPUP"), shortfall); break;
        case CURRENCY_COIN: message = make_string::format(STR::getUIText("COIN_LACK_POPUP"), shortfall); break;
        case CURRENCY_CANDY: message = make_string::format(STR::getUIText("CANDY_LACK_POPUP"), shortfall); break;
        case CURRENCY_BLOCK_GOLD_TICKET:
            message = STR::getUIText("GENERALKEY_LACK");
            shop = false;
            break;
        default:
            GAME_FAILED_CHECK("Add To Currency Type.");
            shop = false;
            break;
    }
    MsgBox* box = MsgBox::createWithFormat(message, shop ? MsgBox::TYPE_OK_CANCEL : MsgBox::TYPE_OK);
    if (!box) return;
    if (shop) {
        // The box is the stage's child: it never outlives the stage.
        box->setSelector(engine::CallFunc::create([this, currency]() { openCurrencyShopUI(currency); }), nullptr);
    }
    addChild(box, ZLayer::kPopup);
    box->open();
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
