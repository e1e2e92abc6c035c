#pragma once
// The detail popup of a package ("currency_shop_package_popup.ccbi"): its large picture, its store price
// (hidden when opened from a daily package already bought), its tag and the time left of a running timed
// offer, as at opening. Its purchase button buys the package as the cell's does. It keeps the package's
// id, never the entry, and closes with the shop window. Main thread.
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CurrencyShopItem;
class EventTag;

class CurrencyShopPackagePopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* NAME = "CurrencyShopPackagePopup";
    static constexpr const char* kLayoutFile = "currency_shop_package_popup.ccbi";
    static constexpr const char* kClassName = NAME;

    ENGINE_CREATE_FUNC(CurrencyShopPackagePopup)
    // Neither added nor open; null (a failed check) when its layout gives no popup.
    static CurrencyShopPackagePopup* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    bool open() override;
    bool close() override;

    // --- the package ----------------------------------------------------------------------------------------
    // The package of that id, drawn; the price row hidden when asked.
    void setItemInfo(int itemId, bool hidePrice);
    // The package now, or null once it left the lists.
    const CurrencyShopItem* getItemInfo() const;
    void refreshUI();
    void updateItem();
    int getEventState() const { return m_eventState; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onPurchased(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    CurrencyShopPackagePopup() = default;

private:
    int m_eventState = 0;
    int m_itemId = 0;
    bool m_hasItem = false;
    engine::Sprite* m_icon = nullptr;
    engine::Label* m_txDesc = nullptr;
    EventTag* m_ccbEventTag = nullptr;
    engine::Node* m_nodeRemainTime = nullptr;
    engine::Label* m_lblRemainTime = nullptr;
    engine::Node* m_nodePrice = nullptr;
    engine::Label* m_txPrice = nullptr;
    engine::Node* m_nodePriceSale = nullptr;
    engine::Label* m_txSaleOriginalPrice = nullptr;
    engine::Label* m_txSaleDiscountedPrice = nullptr;
};

// Makes the layout class "CurrencyShopPackagePopup".
using CurrencyShopPackagePopupLoader = LayoutLoader<CurrencyShopPackagePopup, UILayerLoader>;
