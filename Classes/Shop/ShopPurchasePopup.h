#pragma once
// The toy ball's purchase confirmation: the toy's name and picture, the price (the running item discount's
// when there is one) and, for a price in gems, its caution. Buying with too little of the currency offers
// the shortfall instead; otherwise the buy callback gets the item and its called-object id.
#include <cstdint>
#include <functional>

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
    static constexpr const char* kClassName = "ShopPurchasePopup";
    using BuyCallback = std::function<void(const TbItem*, int64_t)>;

    ENGINE_CREATE_FUNC(ShopPurchasePopup)
    // Neither added nor open; null (a failed check) when its layout gives none.
    static ShopPurchasePopup* createByCCB() { return LayoutScreen::read<ShopPurchasePopup>(); }

    // The item shown and sold; null shows nothing and sells nothing.
    void setItem(const TbItem* item);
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
    BuyCallback _callback;
    int64_t _calledObjectId = 0;

    engine::Label* _name = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::Sprite* _priceIcon = nullptr;
    engine::Label* _price = nullptr;
    engine::Node* _caution = nullptr;
};

// Makes the layout class "ShopPurchasePopup".
using ShopPurchasePopupLoader = LayoutLoader<ShopPurchasePopup, UILayerLoader>;
