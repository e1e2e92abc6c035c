#include "CurrencyShop/CurrencyShopUI.h"

#include "Frame/GameLog.h"
#include "Town/StageInterface.h"
#include "UI/LayoutFile.h"

CurrencyShopUI* CurrencyShopUI::createByCCB() {
    auto* shop = LayoutFile::read<CurrencyShopUI>(kLayoutFile, {{"CurrencyShopUI", CurrencyShopUILoader::loader()}});
    if (!shop) {
        GAME_FAILED_CHECK("CurrencyShopUI loading failed.");
        return nullptr;
    }
    return shop;
}

void CurrencyShopUI::refreshUI() { refreshStageHud(); }

void CurrencyShopUI::refreshInfo() { refreshStageHud(); }

void CurrencyShopUI::refreshStageHud() {
    if (StageInterface* stage = StageInterface::instance()) stage->refreshHUD(false);
}
