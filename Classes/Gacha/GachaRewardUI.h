#pragma once
// The toy gacha's reward screen: the opening opens it; it reports the draw, reveals one prize card every
// 10 frames (three cards at most) and offers one more draw of the same machine at its price. The prizes
// were applied when the answer arrived.
#include "Data/Price.h"
#include "Gacha/GachaResultScreens.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/layout/NodeLoaderListener.h"

class GachaRewardItem;
class JellButton;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GachaRewardUI : public GachaRewardScreen, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_reward.ccbi";
    static constexpr const char* kClassName = "GachaRewardUI";
    static constexpr int kCardCount = 3;
    static constexpr int kFramesPerCard = 10;

    ENGINE_CREATE_FUNC(GachaRewardUI)
    // Given the rewards, not yet added; null (a failed check) when the layout yields no GachaRewardUI.
    static GachaRewardUI* createByCCB(const std::vector<Reward>& rewards);

    // --- open and close -----------------------------------------------------------------------------------
    // Not on the modal stack; plays "open_item_<count>item", centres the price row, reports the draw.
    // False when already open.
    bool open() override;
    // Closes and destroys the screen; the money HUD refreshes.
    bool close() override;
    // The machine's price row and a new reveal from the first card.
    void refresh() override;
    // Hides the cards and starts the reveal again.
    void refreshItem();
    // The reveal: one more card every kFramesPerCard frames.
    void update(float dt) override;
    // The card of a slot; null past the third.
    GachaRewardItem* getSearchAndSetRewardNode(int index) const;

    // --- handlers -------------------------------------------------------------------------------------------
    // One more draw of the same machine: paid and sent, and the screen closes; a shortage of gems or coins
    // is told above it. Nothing while another draw is awaited.
    void onOneMore(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    // A tap outside the board leaves the screen open.
    void onBg() override {}

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GachaRewardUI() = default;

private:
    // The draw and its prizes to analytics, as a first draw or a repeat.
    void sendGachaPurchaseEvent();

    GachaRewardItem* _items[kCardCount] = {};
    engine::Label* _closeCaption = nullptr;
    engine::Node* _priceNode = nullptr;
    engine::Label* _oneMoreCaption = nullptr;
    engine::Sprite* _priceIcon = nullptr;
    engine::Label* _priceCount = nullptr;
    engine::Label* _caution = nullptr;
    JellButton* _oneMoreButton = nullptr;

    Price _price;
    int _rewardCount = 0;
    int _nextIndex = 0;
    int _frames = 0;
};

// Makes the layout class "GachaRewardUI".
using GachaRewardUILoader = LayoutLoader<GachaRewardUI, UILayerLoader>;
