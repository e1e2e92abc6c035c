#pragma once
// The block gacha's reward screen.
#include "Gacha/GachaResultScreens.h"

class BlockGachaRewardUI : public GachaRewardScreen {
public:
    static constexpr const char* kLayoutFile = "block_gacha_reward.ccbi";
    static constexpr const char* kClassName = "BlockGachaRewardUI";

    ENGINE_CREATE_FUNC(BlockGachaRewardUI)
    // Given the rewards, not yet added; null (a failed check) when the layout yields no BlockGachaRewardUI.
    static BlockGachaRewardUI* createByCCB(const std::vector<Reward>& rewards) {
        return withRewards(LayoutScreen::read<BlockGachaRewardUI>(), rewards);
    }

protected:
    BlockGachaRewardUI() = default;
};

// Makes the layout class "BlockGachaRewardUI".
using BlockGachaRewardUILoader = LayoutLoader<BlockGachaRewardUI, UILayerLoader>;
