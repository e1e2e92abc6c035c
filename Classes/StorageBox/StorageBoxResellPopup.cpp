/*
 * Sells part or all of one stored item or map object in two steps, choosing a count and then
 * confirming it. A caller creates the popup, gives it a subject and calls open, which reads the
 * held count and unit price and picks the first step. The count buttons change only the selected
 * count and redraw from it. The confirm button serves both steps, told apart by m_selectStep, and
 * in the second it tells the server, lowers the inventory, starts the coin effect, refreshes the
 * storage screen and closes.
 */
#include "StorageBox/StorageBoxResellPopup.h"

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/Price.h"
#include "Data/TbInvenObject.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "StorageBox/StorageBoxUI.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// The place reported with both item and object sales, so the two are tracked under the same
// position.
constexpr const char* kSellPosition = "StorageBox";

// Both decoration types count as one here; the answer picks the sale icon in showPicture and the
// server call in resellObject, so a new decoration type has to be added in this one place.
bool isDecoration(const TbObject& record) {
    return record.getType() == TbObject::DECORATION || record.getType() == TbObject::DECORATION_LINK;
}

// A button the layout did not bind is null and is passed over.
void setEnabled(engine::MenuItem* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

}  // namespace

// The layout reader needs a loader for each custom class it is to build, hence the entry for the
// popup itself and the one for the indicator node.
StorageBoxResellPopup* StorageBoxResellPopup::createByCCB() {
    return LayoutFile::read<StorageBoxResellPopup>(
        kLayoutFile,
        {{"StorageBoxResellPopup", StorageBoxResellPopupLoader::loader()}, {"IndicatorNode", IndicatorNodeLoader::loader()}});
}

// The strings are the member names given in the layout and must match it exactly. The first match
// ends the search, and a name not listed here goes on to the base class.
bool StorageBoxResellPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "lbl_selectCnt", m_lblSelectCnt)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_selectPrice", m_lblSelectPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_selectedCnt", m_lblSelectedCnt)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_selectedCntBG", m_spSelectedCntBG)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_selectedPrice", m_lblSelectedPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_objectImage", m_spObjectImage)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_toy", m_nodeToy)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_sellIcon", m_spSellIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_min", m_btnMin)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_max", m_btnMax)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_minus", m_btnMinus)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_plus", m_btnPlus)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_ok", m_btnOk)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, name, node);
}

// Links the handler names written in the layout to methods. Renaming a method needs no layout
// change as long as its string here stays the same.
engine::SEL_MenuHandler StorageBoxResellPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name,
                                  {{"onCancel", menu_selector(StorageBoxResellPopup::onCancel)},
                                   {"onConfirm", menu_selector(StorageBoxResellPopup::onConfirm)},
                                   {"onCntMin", menu_selector(StorageBoxResellPopup::onCntMin)},
                                   {"onCntMax", menu_selector(StorageBoxResellPopup::onCntMax)},
                                   {"onCntMinus", menu_selector(StorageBoxResellPopup::onCntMinus)},
                                   {"onCntPlus", menu_selector(StorageBoxResellPopup::onCntPlus)}});
}

// --- subject and open ----------------------------------------------------------------------------------------

void StorageBoxResellPopup::setItem(const TbItem* item) {
    // Only the pointer is kept, so the record must outlive the popup's use of it. Call this before
    // open, which reads the count and price from the subject.
    m_item = item;
    m_productType = PRODUCT_ITEM;
}

void StorageBoxResellPopup::setInvenObject(TbInvenObject* stored) {
    // Sets the product type that pricing and sale go by. showPicture looks at m_item first
    // instead, so a popup is to be given one subject only.
    m_stored = stored;
    m_productType = PRODUCT_OBJECT;
}

bool StorageBoxResellPopup::open() {
    // Starting from zero makes a popup without a subject, or with a null one, end in the refusal
    // below.
    m_heldCount = 0;
    if (m_productType == PRODUCT_ITEM && m_item) {
        m_heldCount = InventoryMgr::instance()->getItemCount(m_item->getId());
    } else if (m_productType == PRODUCT_OBJECT && m_stored) {
        m_heldCount = InventoryMgr::instance()->getObjectCountMappable(m_stored->getObjectUniqueId());
    }
    // Must come before either step is shown, since both print the selected count and the total
    // that are set here.
    initPriceInfo();
    if (m_heldCount <= 0) return false;
    if (m_heldCount == 1) {
        // With a single piece there is nothing to choose, and the count of 1 set by initPriceInfo
        // already fits.
        showConfirmUI();
    } else {
        showSelectUI();
    }
    return UILayerModal::open();
}

// A stored object sells for coins only: the last coin entry of its sell list is the unit price.
void StorageBoxResellPopup::initPriceInfo() {
    m_selectedCount = 1;
    // Stays 0 when there is no subject or the object has no coin price, and the total then reads 0
    // as well.
    m_unitPrice = 0;
    if (m_productType == PRODUCT_ITEM && m_item) {
        m_unitPrice = m_item->getResellValue();
    } else if (m_productType == PRODUCT_OBJECT && m_stored && m_stored->getObject()) {
        for (const Price& price : m_stored->getObject()->getSellPrices()) {
            // Prices in other currencies are passed over. A later coin entry replaces an earlier
            // one: coin entries of 100 and then 150 give 150.
            if (isCurrencyPrice(price, CURRENCY_COIN)) m_unitPrice = price.value;
        }
    }
}

// --- the selection step ---------------------------------------------------------------------------------------

void StorageBoxResellPopup::showSelectUI() {
    runTimeline("open");
    // Makes the next press of the confirm button move on to the confirmation instead of selling.
    m_selectStep = true;
    refreshSelectPrice();
}

// Redraws everything that depends on the selected count, so each change of the count has to end
// here. With 3 selected at a unit price of 250 the total reads 750.
void StorageBoxResellPopup::refreshSelectPrice() {
    CommonUtil::setString(m_lblSelectCnt, make_string::formatNumber(m_selectedCount));
    CommonUtil::setString(m_lblSelectPrice, make_string::formatNumber(totalPrice()));
    // The buttons follow the range from 1 to the held count. With 5 held, a count of 1 turns off
    // the two lowering buttons, 5 turns off the two raising ones, and 2 to 4 leave all four on.
    setEnabled(m_btnMin, m_selectedCount > 1);
    setEnabled(m_btnMinus, m_selectedCount > 1);
    setEnabled(m_btnPlus, m_selectedCount < m_heldCount);
    setEnabled(m_btnMax, m_selectedCount < m_heldCount);
}

void StorageBoxResellPopup::onCntMin(engine::Ref*) {
    m_selectedCount = 1;
    refreshSelectPrice();
}

void StorageBoxResellPopup::onCntMax(engine::Ref*) {
    // The held count is the one read in open; it is not asked for again while the popup is up.
    m_selectedCount = m_heldCount;
    refreshSelectPrice();
}

void StorageBoxResellPopup::onCntMinus(engine::Ref*) {
    // Keeps the count at 1 or more even if the button's enabled state did not stop the press.
    if (m_selectedCount <= 1) return;
    --m_selectedCount;
    refreshSelectPrice();
}

void StorageBoxResellPopup::onCntPlus(engine::Ref*) {
    // The upper bound matters because the sale uses this count as it stands, without checking it
    // against the inventory again.
    if (m_selectedCount >= m_heldCount) return;
    ++m_selectedCount;
    refreshSelectPrice();
}

// --- the confirmation step --------------------------------------------------------------------------------------

void StorageBoxResellPopup::showConfirmUI() {
    runTimeline("sell_confirm");
    // From here on the confirm button carries out the sale.
    m_selectStep = false;
    if (m_btnOk) m_btnOk->revertScale();
    if (m_spSelectedCntBG && m_lblSelectedCnt) {
        // The text has to be set before the badge is sized, as its new width is what gets
        // measured. A label 24 wide gives a badge 34 wide; the height stays as it was.
        CommonUtil::setString(m_lblSelectedCnt, "x" + make_string::formatNumber(m_selectedCount));
        m_spSelectedCntBG->setPreferredSize(engine::Size(m_lblSelectedCnt->getContentSize().width + kCountBadgePad,
                                                         m_spSelectedCntBG->getPreferredSize().height));
    }
    CommonUtil::setString(m_lblSelectedPrice, make_string::formatNumber(totalPrice()));
    showPicture();
}

void StorageBoxResellPopup::showPicture() {
    // A toy ball is shown as a figure of the toy linked to its item id, in place of a flat
    // picture. Other items and map objects use the image sprite, with the toy node hidden.
    if (m_item && m_item->getType() == TbItem::ITEM_TOY_BALL) {
        CommonUtil::setVisible(m_nodeToy, true);
        CommonUtil::setVisible(m_spObjectImage, false);
        const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(m_item->getId());
        if (!toy) return;
        if (m_nodeToy) {
            // The node takes the figure as a child, which keeps it alive. If none could be made,
            // the sale icon is still set.
            if (Toy* figure = ToyFigure::create(*toy, kShownToyLevel)) m_nodeToy->addChild(figure);
        }
        CommonUtil::setTexture(m_spSellIcon, "storage_popup_icon_sell_toy.png");
    } else if (m_item) {
        CommonUtil::setVisible(m_nodeToy, false);
        CommonUtil::setTexture(m_spObjectImage, IconUtil::getItemFromType(m_item->getType(), m_item->getId()));
        CommonUtil::setTexture(m_spSellIcon, "common_icon_small_map_expand.png");
    } else if (m_stored) {
        CommonUtil::setVisible(m_nodeToy, false);
        CommonUtil::setVisible(m_spObjectImage, true);
        const TbObject* record = m_stored->getObject();
        if (!record) return;
        // The picture depends on the level as well as the id, so the same object can look
        // different at another level.
        CommonUtil::setTexture(m_spObjectImage, IconUtil::getObjectFromResourceCode(record->getId(), m_stored->getLevel()));
        // Showcases are tested first, then both decoration types; whatever is left counts as a
        // building.
        const char* icon = record->getType() == TbObject::SHOWCASE ? "storage_popup_icon_sell_showcase.png"
                           : isDecoration(*record)                 ? "storage_popup_icon_sell_deco.png"
                                                                   : "storage_popup_icon_sell_building.png";
        CommonUtil::setTexture(m_spSellIcon, icon);
    }
}

// The lists are rebuilt and the popup closes whatever became of the sale.
void StorageBoxResellPopup::onConfirm(engine::Ref*) {
    // The first press after a selection only shows the confirmation; the sale needs a second one.
    if (m_selectStep) {
        showConfirmUI();
        return;
    }
    // Closing can drop the last other reference to the popup. This one keeps it alive until the
    // handler has returned.
    const engine::RefPtr<StorageBoxResellPopup> keepAlive(this);
    if (m_productType == PRODUCT_ITEM) {
        resellItem();
    } else if (m_productType == PRODUCT_OBJECT) {
        resellObject();
    } else {
        GAME_FAILED_CHECK("invalid PRODUCT_TYPE.");
    }
    StageTown* stage = StageTown::instance();
    // Runs after the sale so that the lists are rebuilt from the lowered counts. No stage or no
    // open storage screen means there is nothing to refresh.
    if (StorageBoxUI* screen = stage ? stage->getStorageBoxUI() : nullptr) screen->refreshTable();
    close();
}

void StorageBoxResellPopup::onCancel(engine::Ref*) { close(); }

// --- the sale ------------------------------------------------------------------------------------------------------

// A resale the client cannot send (not logged in) changes nothing: the server would never hear of it.
void StorageBoxResellPopup::resellItem() {
    if (!m_item) return;
    const int itemId = m_item->getId();
    const int count = m_selectedCount;
    // The same product the confirmation showed as its total: 4 pieces at 50 give 200.
    const int coins = count * m_item->getResellValue();
    StageTown* stage = StageTown::instance();
    // Sent before any local change, so that a failure can leave by the early return with the
    // inventory and the tracking untouched.
    if (!Comm::instance()->itemResell(itemId, count)) {
        GameLog::error("StorageBoxResellPopup: item %d could not be resold.", itemId);
        if (stage) stage->showMessage(STR::getUIText("ERROR_OCCURRED"), MsgBox::TYPE_OK, "", 0.f);
        return;
    }
    InventoryMgr* inventory = InventoryMgr::instance();
    TDManager::instance()->trackItemSell(itemId, m_item->getTypeName(), kSellPosition);
    // The balance passed along is read before the coin effect below is started.
    TDManager::instance()->trackResourceChange(
        TDManager::RESOURCE_GET, TDManager::REASON_TOY_BALL_SALE,
        {{CommonUtil::replaceCurrencyType2Str(CURRENCY_COIN), coins, inventory->getCurrency(CURRENCY_COIN)}});
    inventory->decreaseItemCount(itemId, count);
    // The toy node serves as the starting point for every item, also for those whose picture is
    // the image sprite and whose toy node is hidden.
    if (m_nodeToy && m_nodeToy->getParent() && stage)
        stage->showCoinEffect(NodeUtil::worldPositionOf(m_nodeToy), coins, 0.f, true);
}

void StorageBoxResellPopup::resellObject() {
    // Without a record nothing is sent, tracked or taken from the inventory.
    const TbObject* record = m_stored ? m_stored->getObject() : nullptr;
    if (!record) return;
    // These values are copied out while the stored entry is still there; the calls below use the
    // copies.
    const int objectId = record->getId();
    const int level = m_stored->getLevel();
    const int slots = m_stored->getSlotCount();
    const int count = m_selectedCount;
    TDManager::instance()->trackItemSell(objectId, record->getTypeName(), kSellPosition);
    // Decorations are sold by id and count alone, while other objects also need their level to be
    // named.
    if (isDecoration(*record)) {
        Comm::instance()->tbInventoryDecoObjectSell(objectId, count);
    } else {
        Comm::instance()->tbInventoryObjectSell(objectId, level, count);
    }
    // The stored entry may go with this call; only the record (static data) is read after it.
    m_stored = nullptr;
    // The count goes in negated, so selling 3 passes -3 in both of the last places.
    InventoryMgr::instance()->adjustObjectCount(objectId, level, slots, 0, -count, -count);
    StageTown* stage = StageTown::instance();
    // The sale is complete by now; leaving here skips only the coin effect.
    if (!stage || !m_spObjectImage || !m_spObjectImage->getParent()) return;
    const engine::Vec2 from = NodeUtil::worldPositionOf(m_spObjectImage);
    for (const Price& price : record->getSellPrices()) {
        // The coins shown are the count times the coin price: 3 pieces at 120 send 360.
        if (isCurrencyPrice(price, CURRENCY_COIN)) stage->showCoinEffect(from, count * price.value, 0.f, true);
    }
}
