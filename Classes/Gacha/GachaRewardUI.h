#pragma once
// The toy gacha's reward screen.
#include "Gacha/GachaResultScreens.h"

class GachaRewardUI : public GachaRewardScreen {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_reward.ccbi";
    static constexpr const char* kClassName = "GachaRewardUI";

    ENGINE_CREATE_FUNC(GachaRewardUI)
    // Given the rewards, not yet added; null (a failed check) when the layout yields no GachaRewardUI.
    static GachaRewardUI* createByCCB(const std::vector<Reward>& rewards) {
        return withRewards(LayoutScreen::read<GachaRewardUI>(), rewards);
    }

protected:
    GachaRewardUI() = default;
};

// Makes the layout class "GachaRewardUI".
using GachaRewardUILoader = LayoutLoader<GachaRewardUI, UILayerLoader>;
