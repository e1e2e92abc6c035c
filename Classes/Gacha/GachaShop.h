#pragma once
// The gacha shop, as far as the town stage's screen slot tells it from other screens: while it is the
// current screen the bottom HUD's menus stay off.
#include "UI/UILayerModal.h"

class GachaShop : public UILayerModal {
protected:
    GachaShop() = default;
};
