#pragma once
// The result of a block game that ended normally, read from the manager's result: up to four achievement
// lines (missions, combos, crane level, a gold ticket), the score and rank, up to three won blocks and up to
// three currency rewards; each gold ticket among them opens a reward popup. Restart goes back to the lobby,
// exit to the town, ranking opens the block game board. A tap beside it does nothing. A child of the game
// layer, not on the modal stack.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class BlockGameLayer;

class BlockGameResultUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_game_result.ccbi";
    static constexpr const char* kClassName = "BlockGameResultUI";
    static constexpr int kAchieveLines = 4;
    static constexpr int kShownBlocks = 3;
    static constexpr int kShownRewards = 3;

    ENGINE_CREATE_FUNC(BlockGameResultUI)
    // Not yet opened; null (a failed check) when the layout yields no BlockGameResultUI.
    static BlockGameResultUI* createByCCB();

    // The plain layer open (which fills it), then "open".
    bool open() override;
    // Achievement lines and totals, blocks, rewards.
    void refresh() override;
    void onBg() override {}
    // A reward popup over the screen; nothing when its layout yields none.
    void showRewardUI();

    void onRestart(engine::Ref* sender);
    void onExit(engine::Ref* sender);
    void onRanking(engine::Ref* sender);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BlockGameResultUI() = default;

private:
    BlockGameLayer* gameLayer() const;
    void fillAchievements();
    void fillBlocks();
    void fillRewards();
};

// Makes the layout class "BlockGameResultUI".
using BlockGameResultUILoader = LayoutLoader<BlockGameResultUI, UILayerLoader>;
