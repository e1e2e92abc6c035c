/*
 * Shows one package at large and starts its purchase. What persists between calls is the package's
 * id, and each draw or tick looks the entry up again in CurrencyShopMgr, so a rebuilt list leads
 * to the new entry or to none. Price text, event state and the purchase itself come from the
 * static functions of CurrencyShopTableItem, which keeps popup and cell in agreement.
 */
#include "CurrencyShop/CurrencyShopPackagePopup.h"

#include "CurrencyShop/CurrencyShopMgr.h"
#include "CurrencyShop/CurrencyShopTableItem.h"
#include "Frame/EnvMgr.h"
#include "Town/StageTown.h"
#include "UI/EventTag.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

CurrencyShopPackagePopup* CurrencyShopPackagePopup::createByCCB() {
    return LayoutScreen::read<CurrencyShopPackagePopup, CurrencyShopPackagePopupLoader>(
        {{"EventTag", EventTagLoader::loader()}});
}

bool CurrencyShopPackagePopup::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    return true;
}

bool CurrencyShopPackagePopup::close() { return UILayerModal::close(); }

// The price row is hidden last because refreshUI shows it whenever it finds the entry; the other
// way round, hidePrice would have no effect.
void CurrencyShopPackagePopup::setItemInfo(int itemId, bool hidePrice) {
    m_itemId = itemId;
    m_hasItem = true;
    refreshUI();
    CommonUtil::setVisible(m_nodePrice, !hidePrice);
}

// The search covers the active tab's list alone, so a change of tab also gives null. The pointer
// leads into the manager's vector and is good only until that list is rebuilt; fetch it anew for
// each use.
const CurrencyShopItem* CurrencyShopPackagePopup::getItemInfo() const {
    if (!m_hasItem) return nullptr;
    CurrencyShopMgr* shop = CurrencyShopMgr::instance();
    const int index = shop->getIndexForId(m_itemId);
    return index < 0 ? nullptr : &shop->getCurrencyShopItems()[static_cast<std::size_t>(index)];
}

// The HUD is refreshed even when the package has gone; the rest of the popup then stays as it was
// last drawn.
void CurrencyShopPackagePopup::refreshUI() {
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(true);
    const CurrencyShopItem* item = getItemInfo();
    if (!item) return;
    CommonUtil::setTexture(m_icon, item->popupIconFile);
    // unlike the cell's, the price is written even before the store's details came
    CommonUtil::setString(m_txPrice, CurrencyShopTableItem::storePriceText(*item));
    if (m_ccbEventTag) m_ccbEventTag->runAnimation(item->tag_category);
    CommonUtil::setVisible(m_nodeRemainTime, false);
    m_eventState = CurrencyShopTableItem::eventStateOf(*item, EnvMgr::instance()->getCurrentTime());
    // Both conditions are needed: an offer from 100 to 200 is running at 150, but without
    // is_purchase_period its time row stays hidden.
    if (m_eventState == CurrencyShopTableItem::EVENT_RUNNING && item->is_purchase_period) {
        CommonUtil::setVisible(m_nodeRemainTime, true);
        updateItem();
    }
    CommonUtil::setVisible(m_nodePrice, true);
    CommonUtil::setVisible(m_nodePriceSale, false);
}

void CurrencyShopPackagePopup::updateItem() {
    const CurrencyShopItem* item = getItemInfo();
    if (!item) return;
    // With end_time 200 and a clock at 150 the label is given 50 seconds. At 200 or later the
    // stage is asked to refresh the shop instead, and the label keeps its last text.
    const int64_t left = item->end_time - EnvMgr::instance()->getCurrentTime();
    if (left > 0) {
        CommonUtil::setString(m_lblRemainTime, TimeUtil::toLimitStringDetail(static_cast<int>(left)));
    } else if (StageInterface* stage = StageInterface::instance()) {
        stage->refreshCurrencyShopInfo();
    }
}

void CurrencyShopPackagePopup::onClose(engine::Ref*) { close(); }

void CurrencyShopPackagePopup::onPurchased(engine::Ref*) {
    // The purchase goes by id and finds the entry itself; if the entry has left the list, nothing
    // is bought and the popup still closes.
    if (m_hasItem) CurrencyShopTableItem::purchase(m_itemId);
    close();
}

bool CurrencyShopPackagePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "icon", m_icon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "tx_desc", m_txDesc)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb_event_tag", m_ccbEventTag)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_remainTime", m_nodeRemainTime)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_remainTime", m_lblRemainTime)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_price", m_nodePrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "tx_price", m_txPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_price_sale", m_nodePriceSale)) return true;
    if (UI_BIND_MEMBER(target, name, node, "tx_sale_original_price", m_txSaleOriginalPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "tx_sale_discounted_price", m_txSaleDiscountedPrice)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_MenuHandler CurrencyShopPackagePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(CurrencyShopPackagePopup::onClose)},
                                                         {"onPurchased", menu_selector(CurrencyShopPackagePopup::onPurchased)}});
}
