#pragma once
// The popup that explains one toy ball. Its toy tab shows the toy the ball opens into (as an animated
// actor that answers taps, or the ball's picture) with its name, description, grade, colours, coins per
// hour and opening time, plus the price, sale price or level lock in the shop and a way to the shop from
// the collection book; its point tab shows the toy's collection points. The stage opens it under its
// info-popup tag; it sends nothing to the server, its buy buttons hand over to the shop. Main thread.
#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Layer;
class MenuItem;
class MenuItemImage;
}  // namespace engine
class CommonToyballInfoPopupPointTable;
class IconLabel;
class NewMark;
class TbItem;
class TbToy;

class CommonToyballInfoPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "common_toy_ball_info_popup.ccbi";
    static constexpr const char* kClassName = "CommonToyballInfoPopup";
    // The tag of the toy actor in "node_toy".
    static constexpr int kToyTag = 1;

    // The mode it was opened in; any other value opens as SHOP and fills as STORAGE.
    enum POPUP_TYPE : int { SHOP = 0, STORAGE = 1, TOY_COLLECTION = 2 };

    ENGINE_CREATE_FUNC(CommonToyballInfoPopup)
    // Not yet opened; null (a failed check) when the layout yields no CommonToyballInfoPopup.
    static CommonToyballInfoPopup* createByCCB();

    // --- content -------------------------------------------------------------------------------------------
    // Stores the item and mode; the modal open fills the popup from them.
    void setInfo(const TbItem* item, POPUP_TYPE type);
    bool isPointTab() const { return m_isPointTab; }

    // --- open and fill ---------------------------------------------------------------------------------------
    // The mode's open timeline, the toy tab selected, the tabs hidden while visiting; then the modal open.
    bool open() override;
    // Everything from the item's linked toy; an item without one keeps what the layout shows.
    void refresh() override;
    // The sale-price button: the original and the discounted price, the strike bar and the row centred.
    void setDiscountPrice();
    // Colour -1 hides the mark.
    void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour);
    // What a view or tab timeline may have moved or shown, put back.
    void refreshPosAndVisible();

    // --- handlers ----------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // Switches between the toy and the toy-ball view on the current tab.
    void onChange(engine::Ref* sender);
    // Hands the item to the shop's purchase, then closes.
    void onBuy(engine::Ref* sender);
    // Opens the shop on the item's toy-ball cell and closes the collection screens, then closes.
    void onCollectionBuy(engine::Ref* sender);
    void onToy(engine::Ref* sender);
    void onPoint(engine::Ref* sender);
    // A tap on the toy actor plays its click and voice; the touch then goes on as on any modal popup.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // --- layout ------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The one-hour text, the new mark hidden, the strike bar's place kept.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonToyballInfoPopup() = default;

private:
    const TbToy* linkedToy() const;
    // The toy-ball view is current exactly when its picture shows.
    bool isToyballView() const;
    // The mode's (or the point tab's) timeline of a view.
    const char* viewSequence(bool toyballView) const;
    const char* pointSequence(bool toyballView) const;
    bool isLocked() const;
    void showHaveToy(const TbToy* toy);
    void showCollectionBuy();
    void addToyActor(const TbToy* toy);
    void fillShopPrice();

    const TbItem* m_itemInfo = nullptr;  // the static table's
    IconLabel* m_lblName = nullptr;
    engine::Label* m_lblExplainShop = nullptr;
    engine::Label* m_lblExplainStorage = nullptr;
    engine::Node* m_nodeToy = nullptr;
    engine::Sprite* m_spToyball = nullptr;
    engine::Sprite* m_spGrade = nullptr;
    engine::Sprite* m_spCoin = nullptr;
    engine::Label* m_lblCoin = nullptr;
    engine::Label* m_lblCoinPerHour = nullptr;
    engine::Label* m_lblTime = nullptr;
    engine::Node* m_btnPrice = nullptr;
    engine::Node* m_nodePriceSale = nullptr;
    engine::Label* m_lblPrice = nullptr;
    engine::Sprite* m_spPriceIcon = nullptr;
    engine::Node* m_btnLock = nullptr;
    engine::Sprite* m_spBtnToy = nullptr;
    engine::Sprite* m_spBtnToyball = nullptr;
    engine::Sprite* m_spToyballColor[3] = {nullptr, nullptr, nullptr};
    engine::Node* m_nodeHaveToy = nullptr;
    engine::Node* m_nodeNoHaveToy = nullptr;
    NewMark* m_newMark = nullptr;
    engine::MenuItemImage* m_btnChange = nullptr;
    engine::MenuItemImage* m_btnCollectionBuy = nullptr;
    engine::Label* m_lblPoint = nullptr;
    CommonToyballInfoPopupPointTable* m_tablePoint = nullptr;
    engine::MenuItem* m_btnTabToy = nullptr;
    engine::MenuItem* m_btnTabPoint = nullptr;
    engine::Label* m_lblLevel = nullptr;
    engine::Layer* m_saleCancelLine = nullptr;
    POPUP_TYPE m_popupType = SHOP;
    bool m_isPointTab = false;
    float m_saleCancelPosX = 0.f;
};

// Makes the layout class "CommonToyballInfoPopup".
using CommonToyballInfoPopupLoader = LayoutLoader<CommonToyballInfoPopup, UILayerLoader>;
