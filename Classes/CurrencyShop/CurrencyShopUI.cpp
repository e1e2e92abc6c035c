/*
 * Runs the shop window around state kept in the shop manager: the current tab, its list and the
 * flag of a fetch under way. Choosing a tab stores it there and redraws the tab buttons, then
 * either shows the list at once or requests it from the server. refreshUI rebuilds the table from
 * the list, refreshInfo only redraws its cells. open() starts the one-second tick that drives the
 * cells; a successful close() empties the manager, so the next window starts from a fetch.
 */
#include "CurrencyShop/CurrencyShopUI.h"

#include "Comm/Comm.h"
#include "CurrencyShop/CurrencyShopPackagePopup.h"
#include "CurrencyShop/CurrencyShopTable.h"
#include "CurrencyShop/CurrencyShopTableView.h"
#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Frame/GameLog.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/menu/MenuItem.h"

namespace {

CurrencyShopMgr* shop() { return CurrencyShopMgr::instance(); }

}  // namespace

CurrencyShopUI* CurrencyShopUI::createByCCB() {
    // The table's loader is passed along for this read, so that the layout's "CurrencyShopTable"
    // node is built as that class.
    return LayoutScreen::read<CurrencyShopUI, CurrencyShopUILoader>({{"CurrencyShopTable", CurrencyShopTableLoader::loader()}});
}

CurrencyShopUI::~CurrencyShopUI() {
    // A window that was closed emptied the shop then: another may hold the tab by now. At the game's
    // reset the manager may be gone already.
    CurrencyShopMgr* manager = CurrencyShopMgr::existingInstance();
    if (manager && isOpen()) manager->clear();
}

// --- open and close --------------------------------------------------------------------------------------------

bool CurrencyShopUI::open() {
    // When the base refuses to open, no HUD is built, no timeline runs and no tick starts.
    if (!UILayerModal::open()) return false;
    // The HUD is built once and kept as a child, so opening the same window again adds no second
    // one.
    if (!m_moneyHud) {
        m_moneyHud = StageTownMoneyHud::createByCCB();
        if (m_moneyHud) {
            m_moneyHud->showView(StageTownMoneyHud::GEM_SHOP);
            m_moneyHud->setEnableMenu(false);
            addChild(m_moneyHud);
        }
    }
    runTimeline(shop()->isPackageProduct() ? "open" : "open_test");
    if (m_table && m_table->getTableView()) m_table->getTableView()->clearTouches();
    schedule(schedule_selector(CurrencyShopUI::updateCell), kTickSeconds);
    return true;
}

bool CurrencyShopUI::close() {
    unschedule(schedule_selector(CurrencyShopUI::updateCell));
    if (StageTown* stage = StageTown::instance()) {
        // The popup hangs on the town stage, not on this window, so it has to be found by name and
        // closed here. The cast gives null for a missing child as well as for one of another
        // class.
        if (auto* popup = dynamic_cast<CurrencyShopPackagePopup*>(stage->getChildByName(CurrencyShopPackagePopup::NAME))) popup->close();
    }
    // The lists are emptied only after the base has closed: a window that stays open still draws
    // from them.
    if (!UILayerModal::close()) return false;
    shop()->clear();
    return true;
}

// --- tabs ----------------------------------------------------------------------------------------------------------

CURRENCY_SHOP_TAB_TYPE CurrencyShopUI::getTabTypeAtCurrencyType(CURRENCY_TYPE currency) {
    switch (currency) {
        case CURRENCY_NONE: {
            // Without a currency the factor table picks the first tab: an index of 0, or no table
            // at all, gives packages; any other index, such as 1, gives gems.
            const TbFactor* factor = DataMgr::instance()->getTbFactor();
            return factor && factor->currencyShopIndex != 0 ? CURRENCY_SHOP_TAB_TYPE::TAB_GEM
                                                            : CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE;
        }
        case CURRENCY_GEM: return CURRENCY_SHOP_TAB_TYPE::TAB_GEM;
        case CURRENCY_COIN: return CURRENCY_SHOP_TAB_TYPE::TAB_COIN;
        case CURRENCY_CANDY: return CURRENCY_SHOP_TAB_TYPE::TAB_CANDY;
        default: return CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE;
    }
}

void CurrencyShopUI::setSelectTab(CURRENCY_TYPE currency) { setSelectTab(getTabTypeAtCurrencyType(currency)); }

CURRENCY_TYPE CurrencyShopUI::getSelectTab() const { return shop()->getCurrencyType(); }

void CurrencyShopUI::setSelectTab(CURRENCY_SHOP_TAB_TYPE tab) {
    // The tab must be stored first: the button refresh and the item count below both read the
    // manager's current tab.
    shop()->setTabType(tab);
    refreshTableButton();
    // An empty list counts as not fetched, so a tab whose list came back empty is requested again
    // each time it is selected.
    if (shop()->getCurrencyShopItemCount() > 0) {
        refreshUI();
        return;
    }
    fetchTab(tab);
}

void CurrencyShopUI::fetchTab(CURRENCY_SHOP_TAB_TYPE tab) {
    Comm* comm = Comm::instance();
    switch (tab) {
        // Packages and gems share one request; coin and candy have their own.
        case CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE:
        case CURRENCY_SHOP_TAB_TYPE::TAB_GEM: comm->gemshopGet(); break;
        case CURRENCY_SHOP_TAB_TYPE::TAB_COIN: comm->coinShopGet(); break;
        case CURRENCY_SHOP_TAB_TYPE::TAB_CANDY: comm->candyShopGet(); break;
        // Returning here keeps the pending flag down: no request went out, and a raised flag would
        // hold up the tick.
        default: GAME_FAILED_CHECK("invalid tab type."); return;
    }
    // While this flag is up, updateCell() leaves the cells alone.
    shop()->setFetchPending(true);
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

void CurrencyShopUI::refreshTableButton() {
    const CURRENCY_SHOP_TAB_TYPE current = shop()->getTabType();
    const struct {
        CURRENCY_SHOP_TAB_TYPE tab;
        engine::MenuItem* button;
        engine::Node* selected;
    } tabs[] = {{CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE, m_btnTabPackage, m_nodeTabOnPackage},
                {CURRENCY_SHOP_TAB_TYPE::TAB_GEM, m_btnTabGem, m_nodeTabOnGem},
                {CURRENCY_SHOP_TAB_TYPE::TAB_COIN, m_btnTabCoin, m_nodeTabOnCoin},
                {CURRENCY_SHOP_TAB_TYPE::TAB_CANDY, m_btnTabCandy, m_nodeTabOnCandy}};
    for (const auto& t : tabs) {
        // The current tab's button is disabled and its marker shown. With the coin tab current,
        // the coin button is off and the other three are on, and only the coin marker is visible.
        CommonUtil::setEnableButton(t.button, t.tab != current);
        CommonUtil::setVisible(t.selected, t.tab == current);
    }
}

// --- refreshes -----------------------------------------------------------------------------------------------------

void CurrencyShopUI::refreshHuds() {
    if (m_moneyHud) m_moneyHud->refresh(true);
    // The town's own HUD is refreshed along with the window's, so both follow a changed balance.
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(true);
}

void CurrencyShopUI::refreshUI() {
    refreshHuds();
    if (m_table) m_table->reload();
    // The empty notice depends on the number of entries, so it follows a rebuilt list;
    // refreshInfo() leaves it as it is.
    refreshEmptyNode();
}

void CurrencyShopUI::refreshInfo() {
    refreshHuds();
    if (m_table) m_table->refresh();
}

void CurrencyShopUI::refreshEmptyNode() { CommonUtil::setVisible(m_nodeEmpty, shop()->getCurrencyShopItemCount() == 0); }

void CurrencyShopUI::updateCell(float) {
    // the cells' entries are being replaced
    if (shop()->isFetchPending()) return;
    if (m_table) m_table->updateCell();
}

// --- handlers ------------------------------------------------------------------------------------------------------

void CurrencyShopUI::onClose(engine::Ref*) {
    // The stage closes the window, rather than the handler calling close() itself.
    if (StageInterface* stage = StageInterface::instance()) stage->closeCurrencyShopUI();
}

void CurrencyShopUI::onTabPackage(engine::Ref*) { setSelectTab(CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE); }

void CurrencyShopUI::onTabGem(engine::Ref*) { setSelectTab(CURRENCY_SHOP_TAB_TYPE::TAB_GEM); }

void CurrencyShopUI::onTabCoin(engine::Ref*) { setSelectTab(CURRENCY_SHOP_TAB_TYPE::TAB_COIN); }

void CurrencyShopUI::onTabCandy(engine::Ref*) { setSelectTab(CURRENCY_SHOP_TAB_TYPE::TAB_CANDY); }

// --- layout --------------------------------------------------------------------------------------------------------

bool CurrencyShopUI::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "table", m_table)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_tabPackage", m_btnTabPackage)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_tabGem", m_btnTabGem)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_tabCoin", m_btnTabCoin)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_tabCandy", m_btnTabCandy)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_tabOnPackage", m_nodeTabOnPackage)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_tabOnGem", m_nodeTabOnGem)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_tabOnCoin", m_nodeTabOnCoin)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_tabOnCandy", m_nodeTabOnCandy)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_empty", m_nodeEmpty)) return true;
    // Names not bound above are left to the modal base, which may have members of its own.
    return UILayerModal::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_MenuHandler CurrencyShopUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(CurrencyShopUI::onClose)},
                                                         {"onTabPackage", menu_selector(CurrencyShopUI::onTabPackage)},
                                                         {"onTabGem", menu_selector(CurrencyShopUI::onTabGem)},
                                                         {"onTabCoin", menu_selector(CurrencyShopUI::onTabCoin)},
                                                         {"onTabCandy", menu_selector(CurrencyShopUI::onTabCandy)}});
}
