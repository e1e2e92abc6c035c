#include "CurrencyShop/CurrencyShopUI.h"

#include "Town/StageInterface.h"
#include "UI/LayoutScreen.h"

CurrencyShopUI* CurrencyShopUI::createByCCB() {
    return LayoutScreen::read<CurrencyShopUI, CurrencyShopUILoader>();
}

void CurrencyShopUI::refreshUI() { refreshStageHud(); }

void CurrencyShopUI::refreshInfo() { refreshStageHud(); }

void CurrencyShopUI::refreshStageHud() {
    if (StageInterface* stage = StageInterface::instance()) stage->refreshHUD(false);
}
