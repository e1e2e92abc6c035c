#pragma once
// The toy gacha's opening animation, above its reward screen.
#include "Gacha/GachaResultScreens.h"

class GachaProgress : public GachaProgressScreen {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_progress.ccbi";
    static constexpr const char* kClassName = "GachaProgress";
    static constexpr const char* kOpeningTimeline = "normal_box_progress_bc";

    ENGINE_CREATE_FUNC(GachaProgress)
    // Not yet opened; null (a failed check) when the layout yields no GachaProgress.
    static GachaProgress* createByCCB() { return LayoutScreen::read<GachaProgress>(); }

protected:
    GachaProgress() : GachaProgressScreen(kOpeningTimeline) {}
};

// Makes the layout class "GachaProgress".
using GachaProgressLoader = LayoutLoader<GachaProgress, UILayerLoader>;
