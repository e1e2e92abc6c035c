#pragma once
// The block gacha's reward screen: made with the draw's prizes (already in the inventory) under the opening
// animation, which opens it; it shows up to three prize cards and offers one more draw of the same machine
// at its price. A tap outside the board does nothing.
#include <array>

#include "Data/Price.h"
#include "Gacha/GachaResultScreens.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class BlockGachaRewardItem;
class JellButton;

class BlockGachaRewardUI : public GachaRewardScreen, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_gacha_reward.ccbi";
    static constexpr const char* kClassName = "BlockGachaRewardUI";
    static constexpr int kSlots = 3;

    ENGINE_CREATE_FUNC(BlockGachaRewardUI)
    // Given the rewards and showing them, not yet added; null (a failed check) when the layout yields no
    // BlockGachaRewardUI.
    static BlockGachaRewardUI* createByCCB(const std::vector<Reward>& rewards);

    // --- open and close -----------------------------------------------------------------------------------
    // Not on the modal stack; plays "open" and shows the machine's price. False when already open.
    bool open() override;
    // Closes and destroys the screen; the money HUD shows the current totals.
    bool close() override;
    // Fills the cards: the first three prizes, each slot holder shown only for a prize.
    void refresh(const std::vector<Reward>& rewards);
    BlockGachaRewardItem* getSlot(int index) const { return _items[index]; }
    const Price& getPrice() const { return _price; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // One more draw of the same machine: paid and sent, and the screen closes; a shortage is told above it.
    // Nothing while another draw's answer is awaited.
    void onOneMore(engine::Ref* sender);
    void onBg() override {}

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGachaRewardUI() = default;

private:
    void showPrice();

    std::array<BlockGachaRewardItem*, kSlots> _items{};
    std::array<engine::Node*, kSlots> _holders{};
    engine::Label* _closeCaption = nullptr;
    engine::Label* _oneMoreCaption = nullptr;
    engine::Node* _priceNode = nullptr;
    engine::Sprite* _priceIcon = nullptr;
    engine::Label* _priceCount = nullptr;
    JellButton* _oneMoreButton = nullptr;
    Price _price;
};

// Makes the layout class "BlockGachaRewardUI".
using BlockGachaRewardUILoader = LayoutLoader<BlockGachaRewardUI, UILayerLoader>;
