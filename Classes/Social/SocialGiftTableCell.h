#pragma once
// One gift kind's row of the gift list ("social_gift_popup_cell.ccbi"): picture, name, how many went today
// against the daily limit, the price, the send button and the tooltip button. Each member pair without and
// with "_done" is the look of a kind that can still be sent today and of one whose limit is reached. Any
// touch that reaches the row closes the open tooltip. Main thread.
#include <sys/types.h>

#include "Data/Price.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class JellButton;
struct SocialGiftInfo;
class SocialGiftTableLayer;

class SocialGiftTableCell : public engine::Layer,
                            public engine::NodeLoaderListener,
                            public engine::MemberVariableAssigner,
                            public LayoutSelectorResolver,
                            public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "social_gift_popup_cell.ccbi";
    static constexpr const char* kClassName = "SocialTableItem";
    // Added to the count's background half width between the "today" text and the count.
    static constexpr float kCountGap = 5.f;

    ENGINE_CREATE_FUNC(SocialGiftTableCell)
    // A new row; null (a failed check) when the layout yields none.
    static SocialGiftTableCell* createByCCB();

    // --- the kind shown ------------------------------------------------------------------------------------
    void setTableInfo(SocialGiftTableLayer* layer, ssize_t index);
    // Refills every part of the row for the kind (a reused row keeps nothing); null changes nothing.
    void setInfo(const SocialGiftInfo* kind);
    const SocialGiftInfo* getInfo() const { return _kind; }
    // An amount of 0 or less shows the free label; a positive one the currency's small icon and the amount.
    static void setPrice(const Price& price, engine::Sprite* icon, engine::Label* amount, engine::Label* free);
    // Pays, tells the server and records the gift to the town on screen, stamps the card and turns the
    // gift screen to it. Refused without the price in hand (the top-up opens for the shortage), without a
    // representative toy, or when a gift to that user already went today.
    void send();

    // --- handlers ------------------------------------------------------------------------------------------
    // A priced kind asks first.
    void onSend(engine::Ref* sender);
    void onTooltip(engine::Ref* sender);
    // Closes the tooltip and lets the touch go on to the buttons and the scrolling.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    SocialGiftTableCell();

private:
    void placeCount(engine::Node* count, engine::Sprite* background);

    engine::Sprite* _giftIcon = nullptr;
    engine::Label* _lblInfo = nullptr;
    engine::Label* _lblTodayCountInfo = nullptr;
    engine::Node* _nodeCount = nullptr;
    engine::Node* _nodeCountDone = nullptr;
    engine::Sprite* _spCountBg = nullptr;
    engine::Sprite* _spCountBgDone = nullptr;
    engine::Label* _lblCount = nullptr;
    engine::Label* _lblCountDone = nullptr;
    engine::Label* _lblCountLimit = nullptr;
    engine::Label* _lblCountLimitDone = nullptr;
    JellButton* _sendBtn = nullptr;
    engine::Node* _nodePrice = nullptr;
    engine::Node* _nodePriceDone = nullptr;
    engine::Sprite* _spPriceIcon = nullptr;
    engine::Sprite* _spPriceIconDone = nullptr;
    engine::Label* _lblPriceCount = nullptr;
    engine::Label* _lblPriceCountDone = nullptr;
    engine::Label* _lblFree = nullptr;
    engine::Label* _lblFreeDone = nullptr;
    JellButton* _btnTooltip = nullptr;
    SocialGiftTableLayer* _layer = nullptr;  // the owning list, not held
    ssize_t _index = 0;
    const SocialGiftInfo* _kind = nullptr;   // an entry of the static gift-box table
};

// Makes the layout class "SocialTableItem".
using SocialGiftTableCellLoader = LayoutLoader<SocialGiftTableCell, engine::LayerLoader>;
