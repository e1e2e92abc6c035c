#pragma once
// The currency shop ("currency_shop_scroll.ccbi"): a modal window of four tabs (packages and gems bought in
// the store, coin and candy bought with gems), each one list of CurrencyShopMgr's, with its own money HUD.
// A tab's list is fetched the first time it is shown; new lists rebuild the list, new prices or states
// redraw its cells; the cells tick once a second. The tab is the manager's. Main thread.
#include "CurrencyShop/CurrencyShopMgr.h"
#include "Data/CurrencyType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class MenuItem;
}
class CurrencyShopTable;
class StageTownMoneyHud;

class CurrencyShopUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "currency_shop_scroll.ccbi";
    static constexpr const char* kClassName = "CurrencyShopUI";
    static constexpr float kTickSeconds = 1.f;

    ENGINE_CREATE_FUNC(CurrencyShopUI)
    // Null (a failed check) when the layout yields no CurrencyShopUI.
    static CurrencyShopUI* createByCCB();
    // Its end, or its close, empties the shop's lists, tab and purchase in progress.
    ~CurrencyShopUI() override;

    // --- open and close -----------------------------------------------------------------------------------
    // Its money HUD, the open timeline (with the package tab when a package category is open), the tick.
    bool open() override;
    // The tick stops, the package popup goes with the window and the shop is emptied.
    bool close() override;

    // --- tabs ---------------------------------------------------------------------------------------------
    void setSelectTab(CURRENCY_TYPE currency);
    // The tab made current and its list shown, fetched first when it has none.
    void setSelectTab(CURRENCY_SHOP_TAB_TYPE tab);
    // The currency of the current tab.
    CURRENCY_TYPE getSelectTab() const;
    static CURRENCY_SHOP_TAB_TYPE getTabTypeAtCurrencyType(CURRENCY_TYPE currency);

    // --- refreshes ----------------------------------------------------------------------------------------
    // New lists: the list rebuilt.
    void refreshUI();
    // New prices or states: the cells redrawn in place.
    void refreshInfo();
    void refreshEmptyNode();
    void refreshTableButton();
    // The tick; it waits while a list is being fetched.
    void updateCell(float dt);
    CurrencyShopTable* getTable() const { return m_table; }
    StageTownMoneyHud* getMoneyHud() const { return m_moneyHud; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onTabPackage(engine::Ref* sender);
    void onTabGem(engine::Ref* sender);
    void onTabCoin(engine::Ref* sender);
    void onTabCandy(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    CurrencyShopUI() = default;

private:
    void refreshHuds();
    void fetchTab(CURRENCY_SHOP_TAB_TYPE tab);

    StageTownMoneyHud* m_moneyHud = nullptr;  // a child
    CurrencyShopTable* m_table = nullptr;
    engine::MenuItem* m_btnTabPackage = nullptr;
    engine::MenuItem* m_btnTabGem = nullptr;
    engine::MenuItem* m_btnTabCoin = nullptr;
    engine::MenuItem* m_btnTabCandy = nullptr;
    engine::Node* m_nodeTabOnPackage = nullptr;
    engine::Node* m_nodeTabOnGem = nullptr;
    engine::Node* m_nodeTabOnCoin = nullptr;
    engine::Node* m_nodeTabOnCandy = nullptr;
    engine::Node* m_nodeEmpty = nullptr;
};

// Makes the layout class "CurrencyShopUI".
using CurrencyShopUILoader = LayoutLoader<CurrencyShopUI, UILayerLoader>;
