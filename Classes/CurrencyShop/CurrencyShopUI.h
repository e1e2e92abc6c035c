#pragma once
// The currency shop screen on the stage, one tab per currency. As far as the stage needs it: open and
// close, the selected tab, and the refreshes of its money display (which also refresh the stage's HUD).
#include "Data/CurrencyType.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayer.h"
#include "UI/UILayerLoader.h"

class CurrencyShopUI : public UILayer {
public:
    static constexpr const char* kLayoutFile = "currency_shop.ccbi";
    static constexpr const char* kClassName = "CurrencyShopUI";

    ENGINE_CREATE_FUNC(CurrencyShopUI)
    // Null (a failed check) when the layout yields no CurrencyShopUI.
    static CurrencyShopUI* createByCCB();

    void setSelectTab(CURRENCY_TYPE tab) { _selectedTab = tab; }
    CURRENCY_TYPE getSelectTab() const { return _selectedTab; }

    // The money display, the stage's HUD and the item table, reloaded.
    void refreshUI();
    // The money display, the stage's HUD and the table's rows, without reloading.
    void refreshInfo();

protected:
    CurrencyShopUI() = default;

private:
    void refreshStageHud();

    CURRENCY_TYPE _selectedTab = CURRENCY_GEM;
};

// Makes the layout class "CurrencyShopUI".
using CurrencyShopUILoader = LayoutLoader<CurrencyShopUI, UILayerLoader>;
