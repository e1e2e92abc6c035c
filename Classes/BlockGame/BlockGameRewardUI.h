#pragma once
// The small popup over the result screen that announces one won gold ticket; any tap closes it.
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class BlockGameRewardUI : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "block_game_reward.ccbi";
    static constexpr const char* kClassName = "BlockGameRewardUI";

    ENGINE_CREATE_FUNC(BlockGameRewardUI)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameRewardUI.
    static BlockGameRewardUI* createByCCB();

    // The plain layer open, then "open".
    bool open() override;

protected:
    BlockGameRewardUI() = default;
};

// Makes the layout class "BlockGameRewardUI".
using BlockGameRewardUILoader = LayoutLoader<BlockGameRewardUI, UILayerLoader>;
