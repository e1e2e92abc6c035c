#pragma once
// The gift screen over a visited town, with two tabs. The gift tab lists the gift kinds that can go to the
// town's owner and shows the representative toy that carries them, with a button to choose another. The
// stamp tab shows the ten-slot stamp card, stamps the stamp not yet shown and then shows its reward; the
// screen closes a moment after. Closing after a sent gift walks the player's toy into the town. The stage
// holds it under its tag at the building screens' layer (StageTown::openSocialGiftUI). Main thread.
#include <array>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
class SocialGiftStamp;
class SocialGiftTableLayer;
class Toy;

class SocialGiftUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "social_gift_popup.ccbi";
    static constexpr const char* kClassName = "Social_gift_popup";
    static constexpr int kSlotCount = 10;
    // The displayed toy under "toy_node".
    static constexpr int kToyTag = 1;
    static constexpr int kGuideStory = 10009;
    // The attribution event of a completed card.
    static constexpr int kCardCompleteEvent = 47;
    static constexpr float kAutoCloseSeconds = 1.f;

    enum OPEN_TYPE : int { GIFT = 0, STAMP = 1 };

    ENGINE_CREATE_FUNC(SocialGiftUI)
    // Neither added nor open; null (a failed check) when the layout yields no SocialGiftUI.
    static SocialGiftUI* createByCCB();

    // --- open, refresh and close ----------------------------------------------------------------------------
    // Applied by the next open or refresh.
    void setOpenType(int type) { _openType = type; }
    int getOpenType() const { return _openType; }
    bool open() override;
    // The tab buttons, then the gift list and the toy, or the stamp card and its stamping.
    void refresh() override;
    // The tooltip goes; a gift sent walks the toy into the town; the home HUD's look comes back.
    bool close() override;
    // close() after a moment.
    void autoClose();

    // --- the gift tab ---------------------------------------------------------------------------------------
    // The toy of the toy table with that id at that level; an unknown id keeps the toy shown.
    void setRepresentToy(int toyId, int level);
    // The chooser's choice; null changes nothing.
    void refreshToy(Toy* toy);
    void showToySelectPopup();
    SocialGiftTableLayer* getTableLayer() const { return _tableLayer; }

    // --- the stamp tab --------------------------------------------------------------------------------------
    // Numbers, rewards and stamped looks of the slots; slots past the card's size are hidden.
    void stampPageRefresh();
    // Stamps the first stamp not yet shown; touch stays off until its reward shows.
    void showStamping();
    // The stamped slot's reward (the screen closes after it, or at once without one).
    void showReward();
    SocialGiftStamp* getStamp(int number) const;

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onExchange(engine::Ref* sender);
    void onTabGift(engine::Ref* sender);
    void onTabStamp(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    SocialGiftUI() = default;

private:
    void giftPageRefresh();
    void stampTabRefresh();
    void refreshTabButtons();

    engine::Node* _toyNode = nullptr;
    engine::Sprite* _rank = nullptr;
    engine::Label* _lblName = nullptr;
    engine::MenuItem* _btnGiftTab = nullptr;
    engine::MenuItem* _btnStampTab = nullptr;
    SocialGiftTableLayer* _tableLayer = nullptr;
    std::array<SocialGiftStamp*, kSlotCount> _stamps{};  // slot k at k - 1
    int _openType = GIFT;
    int _stampingSlot = 0;
};

// Makes the layout class "Social_gift_popup".
using SocialGiftUILoader = LayoutLoader<SocialGiftUI, UILayerLoader>;
