#pragma once
// The energy shop, as far as the town opens and refreshes it.
#include "UI/LayoutScreen.h"

class EnergyShopUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "currency_shop_energy_scroll.ccbi";
    static constexpr const char* kClassName = "EnergyShopUI";

    ENGINE_CREATE_FUNC(EnergyShopUI)
    // Not yet opened; null (a failed check) when the layout yields no EnergyShopUI.
    static EnergyShopUI* createByCCB() { return LayoutScreen::read<EnergyShopUI>(); }

protected:
    EnergyShopUI() = default;
};

// Makes the layout class "EnergyShopUI".
using EnergyShopUILoader = LayoutLoader<EnergyShopUI, UILayerLoader>;
