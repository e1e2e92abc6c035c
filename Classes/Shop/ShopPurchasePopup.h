#pragma once
// The toy ball's purchase confirmation ("shop_popup.ccbi"): the toy's live figure and name, the price (the
// running item discount's when there is one) with its currency's icon and, for a price in gems, its
// caution. Buying with too little of the currency offers the shortfall instead; otherwise the buy callback
// gets the item and the called map object. Either way it closes.
#include <cstdint>
#include <functional>

#include "UI/IndicatorNode.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutScreen.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class TbItem;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ShopPurchasePopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "shop_popup.ccbi";
    static constexpr const char* kClassName = "ShopBuyPopup";
    static constexpr int kToyTag = 1;
    static constexpr int kShownToyLevel = 10;
    using BuyCallback = std::function<void(const TbItem*, int64_t)>;

    ENGINE_CREATE_FUNC(ShopPurchasePopup)
    // Neither added nor open; null (a failed check) when its layout gives none.
    static ShopPurchasePopup* createByCCB() {
        return LayoutScreen::read<ShopPurchasePopup>({{"IndicatorNode", IndicatorNodeLoader::loader()}});
    }

    // The item shown and sold; null, or an item without a toy, shows nothing.
    void setItem(const TbItem* item);
    // The map object handed back to the callback (0 lets the purchase choose its factory).
    void setCalledMapObject(int64_t clientActionId) { _calledMapObject = clientActionId; }
    void addCallback(BuyCallback callback) { _callback = std::move(callback); }
    // The price shown: the item's discounted one while its discount runs, else its listed one.
    int getPrice() const;

    // --- handlers -------------------------------------------------------------------------------------------
    void onBuy(engine::Ref* sender);
    void onClose(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    // The price of the item now: its discounted one while its discount runs, else its listed one.
    static int priceOf(const TbItem& item);

protected:
    ShopPurchasePopup() = default;

private:
    const TbItem* _item = nullptr;
    engine::Label* _lblName = nullptr;
    engine::Node* _nodeToy = nullptr;
    engine::Sprite* _spPriceIcon = nullptr;
    engine::Label* _lblPrice = nullptr;
    int64_t _calledMapObject = 0;
    BuyCallback _callback;
};

// Makes the layout class "ShopBuyPopup".
using ShopPurchasePopupLoader = LayoutLoader<ShopPurchasePopup, UILayerLoader>;
