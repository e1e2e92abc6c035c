#pragma once
// The block gacha's opening animation, above the reward screen that waits unopened under its stage tag:
// when the opening ends, or at a tap during it, it closes and opens that reward screen, once.
#include "Gacha/GachaResultScreens.h"

class BlockGachaProgress : public GachaProgressScreen {
public:
    static constexpr const char* kLayoutFile = "block_gacha_progress.ccbi";
    static constexpr const char* kClassName = "BlockGachaProgress";
    static constexpr const char* kOpeningTimeline = "1star_box_progress_bc";

    ENGINE_CREATE_FUNC(BlockGachaProgress)
    // Not yet opened; null (a failed check) when the layout yields no BlockGachaProgress.
    static BlockGachaProgress* createByCCB();

    // Opens the modal and plays the opening; false when already open.
    bool open() override;
    bool close() override;
    // The end of the opening: closes and opens the waiting reward screen.
    void showResultUI();
    // A tap during the opening skips it (the sound effects stop); a tap after it does nothing.
    void onBg() override;

protected:
    BlockGachaProgress() = default;
};

// Makes the layout class "BlockGachaProgress".
using BlockGachaProgressLoader = LayoutLoader<BlockGachaProgress, UILayerLoader>;
