/*
 * Runs the shop window: four tabbed lists, two list filters, the hand-over of a chosen map object
 * to the town and the purchase of toy balls. The current tab in m_shopType drives nearly
 * everything, so it is set first and the buttons, marks, filter badge and list are then refreshed
 * from it. Opening reloads the lists and starts a repeating tick that serves just the current
 * list; closing stops it. A map object leaves through handOver, which closes the window before
 * placing, while a toy ball goes through a confirmation popup whose callback comes back to
 * doToyballPurchase.
 */
#include "Shop/ShopUI.h"

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Adjust/TDManagerHelper.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Shop/ShopPurchasePopup.h"
#include "Shop/ShopTable.h"
#include "Shop/ShopTableItem.h"
#include "Shop/ShopTableView.h"
#include "ToyFactory/ToyFactory.h"
#include "Town/MapObject.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/AttributePopup.h"
#include "UI/CommonDecoAttributePopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/layout/WeakNodePtr.h"
#include "engine/sprites/Sprite.h"

namespace {

// A bought object costs its first level.
constexpr int kBoughtLevel = 1;
// Goes into the purchase request and the tracking call, but the price is charged once and is not
// multiplied by it. A larger count would need the price scaled as well.
constexpr int kBallsPerPurchase = 1;

// Layout names of each tab, in tab order.
constexpr const char* kTableNames[ShopUI::kTabCount] = {"toyball_table", "showcase_table", "facility_table", "deco_table"};
// The tab at value t owns index t - 1 in these name arrays and in the members bound from them; the
// facility tab, third in order, uses index 2 and so "facility_btn".
constexpr const char* kButtonNames[ShopUI::kTabCount] = {"toyball_btn", "showcase_btn", "facility_btn", "deco_btn"};
constexpr const char* kMarkNames[ShopUI::kTabCount] = {"node_tabOnToyball", "node_tabOnShowcase", "node_tabOnFacility",
                                                       "node_tabOnDeco"};

// Guards each lookup by tab - 1: a value below TOY_BALL or above DECORATION would read outside the
// four-entry arrays.
bool validTab(int tab) { return tab >= ShopUI::TOY_BALL && tab <= ShopUI::DECORATION; }

// The price the player pays now: the running item discount's, else the listed one.
int toyballPrice(const TbItem& item) { return ShopPurchasePopup::priceOf(item); }

}  // namespace

// --- layout ------------------------------------------------------------------------------------------------------

bool ShopUI::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "bg", m_bg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_btnFilter", m_nodeBtnFilter)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_showcaseInfo", m_nodeShowcaseInfo)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_showcaseCurCnt", m_lblShowcaseCurCnt)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_showcaseMaxCnt", m_lblShowcaseMaxCnt)) return true;
    // One index ties a tab's list, button and mark together, so the name arrays must keep the same
    // order or a button would light another tab's mark.
    for (int i = 0; i < kTabCount; ++i) {
        if (UI_BIND_MEMBER(target, name, node, kTableNames[i], m_tables[i])) return true;
        if (UI_BIND_MEMBER(target, name, node, kButtonNames[i], m_tabButtons[i])) return true;
        if (UI_BIND_MEMBER(target, name, node, kMarkNames[i], m_tabMarks[i])) return true;
    }
    if (UI_BIND_MEMBER(target, name, node, "node_selectedFilter", m_nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_selectedFilterColor", m_spSelectedFilterColor)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_selectedFilterDeco", m_spSelectedFilterDeco)) return true;
    // Names not claimed above are offered to the base window, which binds its own members.
    return UILayerModal::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_MenuHandler ShopUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name,
                                  {{"onClose", menu_selector(ShopUI::onClose)},
                                   {"onAttribute", menu_selector(ShopUI::onAttribute)},
                                   {"onToyballTab", menu_selector(ShopUI::onToyballTab)},
                                   {"onShowcaseTab", menu_selector(ShopUI::onShowcaseTab)},
                                   {"onFacilityTab", menu_selector(ShopUI::onFacilityTab)},
                                   {"onDecoTab", menu_selector(ShopUI::onDecoTab)}});
}

// Takes the full design height but keeps the layout's width, and stretches the background sideways
// only. With a design width of 1200 and a background 600 wide, the scale becomes 2. The width test
// avoids a division by zero.
void ShopUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    GameLog::info("ShopUI::onNodeLoaded");
    const engine::Size design = CommonUtil::getDesignSize();
    GameLog::info("Screen Size : %f, %f", design.width, design.height);
    setContentSize(engine::Size(getContentSize().width, design.height));
    if (m_bg && m_bg->getContentSize().width > 0.f) m_bg->setScaleX(design.width / m_bg->getContentSize().width);
}

// --- open and close --------------------------------------------------------------------------------------------

bool ShopUI::open() {
    // A refused opening stops here, before any list is reloaded or a tick is scheduled.
    if (!UILayerModal::open()) return false;
    reloadAllTableData();
    runTimeline("open");
    for (ShopTable* table : m_tables)
        if (ShopTableView* view = table ? table->getTableView() : nullptr) view->clearTouches();
    // The tab and category must be set before the refreshes below, which read them to decide what
    // is visible.
    m_shopType = TOY_BALL;
    m_selectDecoCategory = TbObject::DECO_NONE;
    refreshTableButton();
    refreshSelectedFilter();
    // Run once by hand so that the cells are up to date at once instead of waiting for the first
    // scheduled tick.
    updateCell(0.f);
    schedule(schedule_selector(ShopUI::updateCell), kCellTickSeconds);
    AdjustCaller::instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

bool ShopUI::close() {
    // Taken off the stage, a window nobody else holds would go before the rest of its closing.
    const engine::RefPtr<ShopUI> keepAlive(this);
    // When the base refuses to close, the window stays as it was: the HUD is not brought back and
    // the tick keeps running.
    if (!UILayerModal::close()) return false;
    if (StageTown* stage = StageTown::instance()) stage->showHomeHUD();
    m_calledMapObject = 0;
    unschedule(schedule_selector(ShopUI::updateCell));
    return true;
}

void ShopUI::onClose(engine::Ref*) { close(); }

void ShopUI::reloadAllTableData() {
    // The sound accompanies a reload only while no toy ball colour is chosen; the lists reload in
    // either case, including the hidden ones.
    if (m_selectColorType == COLOR_ALL) SoundMgr::instance()->playEff(kCardsSound, false);
    for (int tab = TOY_BALL; tab <= DECORATION; ++tab)
        if (ShopTable* table = getTable(tab)) table->reload(tab);
}

// Ticks the visible list only, as hidden cells need no countdown. A tab value out of range is
// passed over silently here, since a failed check would repeat at every tick.
void ShopUI::updateCell(float) {
    if (ShopTable* table = validTab(m_shopType) ? getTable(m_shopType) : nullptr) table->updateCell();
}

// --- tabs ------------------------------------------------------------------------------------------------------

ShopTable* ShopUI::getTable(int tab) const { return validTab(tab) ? m_tables[tab - 1] : nullptr; }

// Unlike getTable, which quietly answers null for a bad tab, this one reports it. Null is also
// possible for a valid tab whose list was not bound, so callers test the result.
ShopTable* ShopUI::getCurTable() const {
    if (!validTab(m_shopType)) {
        GAME_FAILED_CHECK("invalid tab type.");
        return nullptr;
    }
    return getTable(m_shopType);
}

void ShopUI::onToyballTab(engine::Ref*) { selectTab(TOY_BALL); }
void ShopUI::onShowcaseTab(engine::Ref*) { selectTab(SHOWCASE); }
void ShopUI::onFacilityTab(engine::Ref*) { selectTab(FACILITY); }
void ShopUI::onDecoTab(engine::Ref*) { selectTab(DECORATION); }

// The new tab is stored first because both refreshes read it. The list itself is refreshed last,
// after refreshTableButton has made it visible and, for showcases, has recomputed the limit.
void ShopUI::selectTab(int tab) {
    m_shopType = static_cast<SHOP_TYPE>(tab);
    refreshTableButton();
    refreshSelectedFilter();
    SoundMgr::instance()->playEff(kCardsSound, false);
    if (validTab(tab)) {
        // Placed after refreshTableButton, this lifts or lowers only the chosen tab's button; the
        // other three are not moved here.
        if (JellButton* button = m_tabButtons[tab - 1]) button->setPositionY(kCurrentTabButtonY);
    } else {
        GAME_FAILED_CHECK("invalid tab type.");
    }
    if (ShopTable* table = getCurTable()) table->refresh();
}

void ShopUI::refreshTableButton() {
    for (int tab = TOY_BALL; tab <= DECORATION; ++tab) {
        const bool current = tab == m_shopType;
        // The current tab's button is disabled, so tapping it again cannot replay the sound and
        // refresh the list.
        if (JellButton* button = m_tabButtons[tab - 1]) button->setEnabled(!current);
        CommonUtil::setVisible(m_tables[tab - 1], current);
        CommonUtil::setVisible(m_tabMarks[tab - 1], current);
    }
    CommonUtil::setVisible(m_nodeBtnFilter, m_shopType == TOY_BALL || m_shopType == DECORATION);
    CommonUtil::setVisible(m_nodeShowcaseInfo, m_shopType == SHOWCASE);
    // Before the list's cells refresh, so that they see the current limit.
    if (m_shopType == SHOWCASE) setShowcaseTotalCount();
}

void ShopUI::setShowcaseTotalCount() {
    const InventoryMgr* inventory = InventoryMgr::instance();
    const int count = inventory->getAllShowcaseCountMapped();
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    // Without a factor record the limit is 0, and any count then reads as having reached it.
    const int limit = factor ? factor->getShowcaseLimitCount(inventory->getLevel()) : 0;
    CommonUtil::setString(m_lblShowcaseCurCnt, make_string::formatNumber(count));
    CommonUtil::setString(m_lblShowcaseMaxCnt, make_string::formatNumber(limit));
    // Reaching the limit already counts: 5 placed of 5 allowed sets the flag, 4 of 5 clears it.
    m_isShowcaseLimit = count >= limit;
}

void ShopUI::setScrollCellPosition(SHOP_TYPE tab, int id) {
    // Skipped when the tab is already showing, which avoids the tab sound and a needless refresh.
    // After a switch, getCurTable below returns the new tab's list.
    if (m_shopType != tab) selectTab(tab);
    ShopTable* table = getCurTable();
    if (!table) return;
    table->setCellPositionToFirst(table->getIndexForId(id));
    // Refreshed again after the move, because the refresh done by selectTab ran at the old scroll
    // position.
    table->refresh();
}

// --- filters ---------------------------------------------------------------------------------------------------

void ShopUI::refreshSelectedFilter() {
    // Both sprites share one badge node, so the colour and category pictures are switched against
    // each other. The node shows only for a real choice, and the texture is loaded only then, as
    // "all" has no picture to show.
    if (m_shopType == TOY_BALL) {
        CommonUtil::setVisible(m_spSelectedFilterColor, true);
        CommonUtil::setVisible(m_spSelectedFilterDeco, false);
        CommonUtil::setVisible(m_nodeSelectedFilter, m_selectColorType != COLOR_ALL);
        if (m_selectColorType != COLOR_ALL)
            CommonUtil::setTexture(m_spSelectedFilterColor, IconUtil::getColorAttributeFromType(m_selectColorType, false, false));
    } else if (m_shopType == DECORATION) {
        CommonUtil::setVisible(m_spSelectedFilterColor, false);
        CommonUtil::setVisible(m_spSelectedFilterDeco, true);
        CommonUtil::setVisible(m_nodeSelectedFilter, m_selectDecoCategory != TbObject::DECO_NONE);
        if (m_selectDecoCategory != TbObject::DECO_NONE)
            CommonUtil::setTexture(m_spSelectedFilterDeco, IconUtil::getDecoCategoryFromType(m_selectDecoCategory));
    } else {
        // Hiding the shared node is enough; the two sprites keep their state until a toy ball or
        // decoration tab sets both again.
        CommonUtil::setVisible(m_nodeSelectedFilter, false);
    }
}

// The showcase and facility tabs have no filter, so the call does nothing there;
// refreshTableButton hides the filter button on them too.
void ShopUI::onAttribute(engine::Ref*) {
    if (m_shopType == TOY_BALL) showToyballAttributePopup();
    if (m_shopType == DECORATION) showDecoAttributePopup();
}

void ShopUI::showToyballAttributePopup() {
    openAttributePopup<CommonToyballAttributePopup>(this, kToyballAttributePopupTag, &ShopUI::selectToyballAttribute);
}

void ShopUI::showDecoAttributePopup() {
    openAttributePopup<CommonDecoAttributePopup>(this, kDecoAttributePopupTag, &ShopUI::selectDecoAttribute);
}

// Addresses the toy ball list by name and not the current one, so the choice reaches the right
// list whichever tab is showing.
void ShopUI::selectToyballAttribute(COLOR_TYPE colour) {
    m_selectColorType = colour;
    refreshSelectedFilter();
    if (ShopTable* table = getTable(TOY_BALL)) table->sortAttribute(colour);
}

void ShopUI::selectDecoAttribute(int category) {
    m_selectDecoCategory = category;
    refreshSelectedFilter();
    // As with the colours, the category is stored and the badge redrawn before the decoration list
    // is sorted by it.
    if (ShopTable* table = getTable(DECORATION)) table->sortAttribute(category);
}

// --- map objects -------------------------------------------------------------------------------------------------

void ShopUI::placeObject(int objectId) { placeObject(objectId, CommonUtil::getDesignCenter()); }

void ShopUI::placeObject(int objectId, const engine::Vec2& screenPoint) {
    // The point is captured by reference, which holds only because handOver calls the placement
    // before it returns. Storing the placement for later would leave a dangling reference.
    handOver(objectId, [&screenPoint](StageTown* stage, TbObject* object, engine::CallFunc* action) {
        return stage->addMapObject(true, object, screenPoint, action, kBoughtLevel, true);
    });
}

void ShopUI::placeObjectByTilePos(int objectId, const engine::Vec2& tile) {
    handOver(objectId, [&tile](StageTown* stage, TbObject* object, engine::CallFunc* action) {
        return stage->addMapObjectByTilePos(object, tile, action, kBoughtLevel, true);
    });
}

// Shared path of both placements. The record is looked up first, so an unknown id leaves the shop
// open. The window then closes before the stage is asked, and the rest works on the stage and the
// record instead of the window's fields, since closing may release the window.
void ShopUI::handOver(int objectId, const Placement& place) {
    TbObject* object = DataMgr::instance()->getTbObject(objectId);
    if (!object) return;
    close();
    TDManager::instance()->setPreCalledClassName(kPlacementInflowPath);
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    stage->takePlacedObject(place(stage, object, StageTown::placementActionFor(object)), true);
}

// --- toy balls -----------------------------------------------------------------------------------------------------

void ShopUI::showToyballPurchasePopup(const TbItem* item) {
    if (!item) return;
    const auto currency = static_cast<CURRENCY_TYPE>(item->getCurrencyTypeId());
    // With a price of 100 and 70 in hand the shortfall is 30, and the currency window opens for
    // 30. With 100 in hand it is 0 and the purchase popup follows.
    const int shortfall = toyballPrice(*item) - InventoryMgr::instance()->getCurrency(currency);
    if (shortfall >= 1) {
        if (StageTown* stage = StageTown::instance()) stage->openBuyCurrencyUI(currency, shortfall);
        return;
    }
    // A popup still attached is reused with the new item. Its callback was registered when it was
    // created, and adding it again could make one confirmation buy twice.
    if (auto* shown = dynamic_cast<ShopPurchasePopup*>(getChildByTag(kPurchasePopupTag))) {
        shown->setItem(item);
        shown->open();
        return;
    }
    ShopPurchasePopup* popup = ShopPurchasePopup::createByCCB();
    if (!popup) return;
    popup->setItem(item);
    popup->setCalledMapObject(m_calledMapObject);
    // The popup is the window's child: a strong hold would keep both for good.
    engine::WeakNodePtr self(this);
    popup->addCallback([self](const TbItem* bought, int64_t clientActionId) {
        // Once the window is gone the weak pointer gives null and the confirmation buys nothing.
        // The cast is sound because the pointer was made from this window.
        if (auto* shop = static_cast<ShopUI*>(self.get())) shop->doToyballPurchase(bought, clientActionId);
    });
    addChild(popup, kPurchasePopupTag, kPurchasePopupTag);
    popup->open();
}

// Everything that can refuse is asked before anything is sent or taken.
bool ShopUI::doToyballPurchase(const TbItem* item, int64_t clientActionId) {
    if (!item) return false;
    InventoryMgr* inventory = InventoryMgr::instance();
    const auto currency = static_cast<CURRENCY_TYPE>(item->getCurrencyTypeId());
    // Read again instead of being taken from the popup, since a discount may start or end while
    // the popup is open.
    const int price = toyballPrice(*item);
    // The unlock level itself is enough: for a ball unlocked at 10, level 9 is refused and level
    // 10 passes.
    if (inventory->getLevel() < item->getUnlockUserLevel()) {
        GameLog::error("toy ball %d is locked below player level %d: not sold", item->getId(), item->getUnlockUserLevel());
        return false;
    }
    // The balance is checked again because it may have changed since the popup opened. A negative
    // price is refused, as subtracting it would add currency; a price of 0 passes and skips the
    // deduction below.
    if (price < 0 || inventory->getCurrency(currency) < price) {
        GameLog::error("toy ball %d: %d of currency %d short of its price %d: not sold", item->getId(),
                       inventory->getCurrency(currency), currency, price);
        return false;
    }
    StageTown* stage = StageTown::instance();
    // An id of 0 means the popup supplied none, so the town's toy factory is asked. Without a
    // stage or a valid factory it stays 0 and the request still goes out.
    if (clientActionId == 0 && stage) {
        if (ToyFactory* factory = stage->getValidToyFactory()) clientActionId = factory->getClientActionId();
    }
    // Sent before anything is deducted, so a request that cannot go out leaves the balance
    // untouched. A true result from this method means the request was sent, not that a reply has
    // arrived.
    if (!Comm::instance()->itemMakeCost(item->getId(), kBallsPerPurchase, clientActionId)) {
        GameLog::error("toy ball %d: the purchase could not be sent (no login): not sold", item->getId());
        return false;
    }
    if (price > 0) inventory->addCurrency(currency, -price, 0);
    // Follows the deduction so that the HUD shows the new balance; the tracking call below
    // likewise reports what is left after paying.
    if (stage) stage->refreshHUD(false);
    TDManagerHelper::trackCost(TDManager::REASON_TOY_BALL_PURCHASE, currency, price, inventory->getCurrency(currency));
    if (StageInterface* shown = StageInterface::instance()) shown->showPacketLoading(false, true);
    TDManager::instance()->trackToyBallBuy(item->getId(), item->getTypeName(), item->getName(), kBallsPerPurchase, price);
    return true;
}

// --- what the tutorial points at -----------------------------------------------------------------------------------

engine::Vec2 ShopUI::worldPositionOf(const engine::Node* node) {
    // A node's position is given in its parent's space, so the parent does the conversion. For an
    // unscaled, unrotated parent with its origin at (100, 50), a node at (20, 10) gives (120, 60).
    // Without a parent the result is the zero vector.
    if (!node || !node->getParent()) return engine::Vec2();
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

engine::Vec2 ShopUI::getShowcaseBtnPos() const { return worldPositionOf(m_tabButtons[SHOWCASE - 1]); }

engine::Vec2 ShopUI::getFacilityBtnPos() const { return worldPositionOf(m_tabButtons[FACILITY - 1]); }

engine::Vec2 ShopUI::getTableItemBuyBtnPos(SHOP_TYPE, int id) const {
    ShopTable* table = validTab(m_shopType) ? getTable(m_shopType) : nullptr;
    // The zero vector is returned when the list has no cell for the id, so callers cannot tell
    // that case from a button at the origin.
    ShopTableItem* item = table ? table->getItemForId(id) : nullptr;
    return item ? item->getBuyBtnPos() : engine::Vec2();
}

// --- touches -------------------------------------------------------------------------------------------------------

bool ShopUI::isSelected(const engine::Vec2& point) const {
    if (!isOpen() || !m_bg) return false;
    // Converting into the background's own space undoes its horizontal stretch, so the unscaled
    // content size is the right one to test against. The extra height extends the area above the
    // top edge only.
    const engine::Vec2 local = m_bg->convertToNodeSpace(point);
    const engine::Size size = m_bg->getContentSize();
    return engine::Rect(0.f, 0.f, size.width, size.height + kTouchAreaExtraHeight).containsPoint(local);
}

// Claims touches on the window's area while it is open; a closed shop, a missing background or a
// null touch claims nothing.
bool ShopUI::quonTouchBegan(engine::Touch* touch) { return touch && isSelected(touch->getLocation()); }
