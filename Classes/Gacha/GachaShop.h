#pragma once
// The gacha shop, as far as the town opens and refreshes it: the stage keeps it once made, and while it is
// the current screen the bottom HUD's menus stay off.
#include "UI/LayoutScreen.h"

class GachaShop : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_scroll.ccbi";
    static constexpr const char* kClassName = "GachaShop";

    ENGINE_CREATE_FUNC(GachaShop)
    // Not yet opened; null (a failed check) when the layout yields no GachaShop.
    static GachaShop* createByCCB() { return LayoutScreen::read<GachaShop>(); }

protected:
    GachaShop() = default;
};

// Makes the layout class "GachaShop".
using GachaShopLoader = LayoutLoader<GachaShop, UILayerLoader>;
