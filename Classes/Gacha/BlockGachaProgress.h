#pragma once
// The block gacha's opening animation.
#include "Gacha/GachaResultScreens.h"

class BlockGachaProgress : public GachaProgressScreen {
public:
    static constexpr const char* kLayoutFile = "block_gacha_progress.ccbi";
    static constexpr const char* kClassName = "BlockGachaProgress";

    ENGINE_CREATE_FUNC(BlockGachaProgress)
    // Not yet opened; null (a failed check) when the layout yields no BlockGachaProgress.
    static BlockGachaProgress* createByCCB() { return LayoutScreen::read<BlockGachaProgress>(); }

protected:
    BlockGachaProgress() = default;
};

// Makes the layout class "BlockGachaProgress".
using BlockGachaProgressLoader = LayoutLoader<BlockGachaProgress, UILayerLoader>;
