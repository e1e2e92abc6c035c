#pragma once
// The storage box's resale ("storage_sale_popup.ccbi"): how many of a stored toy ball, expansion item or
// map object to sell, then a confirmation with its picture, count and total. On confirmation the inventory
// changes at once, the coins fly to the money HUD (credited on arrival), the server is told and every
// storage list is rebuilt. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "Util/ProductType.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class JellButton;
class TbInvenObject;
class TbItem;

class StorageBoxResellPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "storage_sale_popup.ccbi";
    static constexpr int kShownToyLevel = 10;
    static constexpr float kCountBadgePad = 10.f;

    ENGINE_CREATE_FUNC(StorageBoxResellPopup)
    // Closed, with its animation manager; null when the layout gives no such popup.
    static StorageBoxResellPopup* createByCCB();

    // --- subject, then open ---------------------------------------------------------------------------------
    void setItem(const TbItem* item);
    void setInvenObject(TbInvenObject* stored);
    // Refused (false, nothing shown) when nothing is held; one held goes straight to the confirmation.
    bool open() override;

    // --- handlers ----------------------------------------------------------------------------------------------
    void onCancel(engine::Ref* sender);
    // In the selection: the confirmation; in the confirmation: the sale, the lists rebuilt and the close.
    void onConfirm(engine::Ref* sender);
    void onCntMin(engine::Ref* sender);
    void onCntMax(engine::Ref* sender);
    void onCntMinus(engine::Ref* sender);
    void onCntPlus(engine::Ref* sender);

    // --- state -------------------------------------------------------------------------------------------------
    bool isSelectStep() const { return m_selectStep; }
    int getHeldCount() const { return m_heldCount; }
    int getUnitPrice() const { return m_unitPrice; }
    int getSelectedCount() const { return m_selectedCount; }
    PRODUCT_TYPE getProductType() const { return m_productType; }

    // --- layout ------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    StorageBoxResellPopup() = default;

private:
    void initPriceInfo();
    void showSelectUI();
    void refreshSelectPrice();
    void showConfirmUI();
    void showPicture();
    void resellItem();
    void resellObject();
    int totalPrice() const { return m_selectedCount * m_unitPrice; }

    const TbItem* m_item = nullptr;
    TbInvenObject* m_stored = nullptr;
    bool m_selectStep = false;
    int m_heldCount = 0;
    int m_unitPrice = 0;
    int m_selectedCount = 0;

    engine::Label* m_lblSelectCnt = nullptr;
    engine::Label* m_lblSelectPrice = nullptr;
    engine::Label* m_lblSelectedCnt = nullptr;
    engine::Scale9Sprite* m_spSelectedCntBG = nullptr;
    engine::Label* m_lblSelectedPrice = nullptr;
    engine::Sprite* m_spObjectImage = nullptr;
    engine::Node* m_nodeToy = nullptr;
    engine::Sprite* m_spSellIcon = nullptr;
    engine::MenuItem* m_btnMin = nullptr;
    engine::MenuItem* m_btnMax = nullptr;
    engine::MenuItem* m_btnMinus = nullptr;
    engine::MenuItem* m_btnPlus = nullptr;
    JellButton* m_btnOk = nullptr;

    PRODUCT_TYPE m_productType = PRODUCT_NONE;
};

// Makes the layout class "StorageBoxResellPopup".
using StorageBoxResellPopupLoader = LayoutLoader<StorageBoxResellPopup, UILayerLoader>;
