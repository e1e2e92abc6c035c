#pragma once
// The block gacha's opening animation, above its reward screen.
#include "Gacha/GachaResultScreens.h"

class BlockGachaProgress : public GachaProgressScreen {
public:
    static constexpr const char* kLayoutFile = "block_gacha_progress.ccbi";
    static constexpr const char* kClassName = "BlockGachaProgress";
    static constexpr const char* kOpeningTimeline = "1star_box_progress_bc";

    ENGINE_CREATE_FUNC(BlockGachaProgress)
    // Not yet opened; null (a failed check) when the layout yields no BlockGachaProgress.
    static BlockGachaProgress* createByCCB() { return LayoutScreen::read<BlockGachaProgress>(); }

protected:
    BlockGachaProgress() : GachaProgressScreen(kOpeningTimeline) {}
};

// Makes the layout class "BlockGachaProgress".
using BlockGachaProgressLoader = LayoutLoader<BlockGachaProgress, UILayerLoader>;
