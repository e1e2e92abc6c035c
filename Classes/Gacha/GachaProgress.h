#pragma once
// The toy gacha's opening animation.
#include "Gacha/GachaResultScreens.h"

class GachaProgress : public GachaProgressScreen {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_progress.ccbi";
    static constexpr const char* kClassName = "GachaProgress";

    ENGINE_CREATE_FUNC(GachaProgress)
    // Not yet opened; null (a failed check) when the layout yields no GachaProgress.
    static GachaProgress* createByCCB() { return LayoutScreen::read<GachaProgress>(); }

protected:
    GachaProgress() = default;
};

// Makes the layout class "GachaProgress".
using GachaProgressLoader = LayoutLoader<GachaProgress, UILayerLoader>;
