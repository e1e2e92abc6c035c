/*
 * Runs the storage box screen: one table per tab, of which the current tab's is shown, with a
 * shared empty marker and a filter for toy balls and decorations. m_storageBoxType holds the
 * current tab and the drawing helpers read it, so it is set before they are called. Opening
 * rebuilds the lists and starts from the All tab without filters; switching a tab or choosing a
 * filter changes the state first and then redraws. After an inventory change refreshTable rebuilds
 * the tables, and placing an object closes the screen and hands the entry to the town stage.
 */
#include "StorageBox/StorageBoxUI.h"

#include <typeinfo>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Data/TbInvenObject.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "StorageBox/StorageBoxTable.h"
#include "StorageBox/StorageBoxTableView.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "UI/CommonDecoAttributePopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/sprites/Sprite.h"

namespace {

// Layout names of each tab, in tab order.
constexpr const char* kTableNames[StorageBoxUI::kTabCount] = {"table_all",        "table_toyball",    "table_showcase",
                                                              "table_facility",   "table_decoration", "table_etc"};
// Entry i of the three name arrays belongs to entry i of m_tables, m_tabButtons and m_tabMarkers,
// so a new or moved tab must change in all of them together. The tab number is one higher: TAB_ALL
// uses index 0.
constexpr const char* kButtonNames[StorageBoxUI::kTabCount] = {"btn_all",      "btn_toyball", "btn_showcase",
                                                               "btn_facility", "btn_deco",    "btn_etc"};
constexpr const char* kMarkerNames[StorageBoxUI::kTabCount] = {"node_tabOnAll",      "node_tabOnToyball",
                                                               "node_tabOnShowcase", "node_tabOnFacility",
                                                               "node_tabOnDeco",     "node_tabOnEtc"};

// Tab numbers are turned into array indexes by subtracting 1, so a number outside this range must
// not reach the arrays.
bool validTab(int tab) { return tab >= StorageBoxUI::TAB_ALL && tab <= StorageBoxUI::TAB_ETC; }

}  // namespace

bool StorageBoxUI::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "bg", m_bg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_btnFilter", m_nodeBtnFilter)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_empty", m_nodeEmpty)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_selectedFilter", m_nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_selectedFilterColor", m_spSelectedFilterColor)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_selectedFilterDeco", m_spSelectedFilterDeco)) return true;
    for (int i = 0; i < kTabCount; ++i) {
        if (UI_BIND_MEMBER(target, name, node, kTableNames[i], m_tables[i])) return true;
        if (UI_BIND_MEMBER(target, name, node, kButtonNames[i], m_tabButtons[i])) return true;
        if (UI_BIND_MEMBER(target, name, node, kMarkerNames[i], m_tabMarkers[i])) return true;
    }
    return UILayerModal::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_MenuHandler StorageBoxUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name,
                                  {{"onClose", menu_selector(StorageBoxUI::onClose)},
                                   {"onAttribute", menu_selector(StorageBoxUI::onAttribute)},
                                   {"onAllTab", menu_selector(StorageBoxUI::onAllTab)},
                                   {"onToyballTab", menu_selector(StorageBoxUI::onToyballTab)},
                                   {"onShowcaseTab", menu_selector(StorageBoxUI::onShowcaseTab)},
                                   {"onFacilityTab", menu_selector(StorageBoxUI::onFacilityTab)},
                                   {"onDecoTab", menu_selector(StorageBoxUI::onDecoTab)},
                                   {"onEtcTab", menu_selector(StorageBoxUI::onEtcTab)}});
}

void StorageBoxUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    GameLog::info("StorageBoxUI::onNodeLoaded");
    const engine::Size design = CommonUtil::getDesignSize();
    GameLog::info("Screen Size : %f, %f", design.width, design.height);
    setContentSize(engine::Size(getContentSize().width, design.height));
    // The background is stretched to the design width: 640 wide in a 960 design gives a scale of
    // 1.5. The width test keeps a zero-sized node from causing a division by zero.
    if (m_bg && m_bg->getContentSize().width > 0.f) m_bg->setScaleX(design.width / m_bg->getContentSize().width);
}

// --- open and close --------------------------------------------------------------------------------------------

bool StorageBoxUI::open() {
    if (!UILayerModal::open()) return false;
    reloadAllTableData();
    runTimeline("open");
    for (StorageBoxTable* table : m_tables) tableViewClearTouch(table);
    // Tab and filters are reset before the refresh calls below, which draw from them. A choice
    // made during an earlier opening is thereby dropped.
    m_storageBoxType = TAB_ALL;
    m_selectedColor = COLOR_ALL;
    m_selectedDecoCategory = TbObject::DECO_NONE;
    refreshTableButton();
    refreshEmptyNode();
    refreshSelectedFilter();
    playCardsIfAny(getTable(TAB_ALL));
    AdjustCaller::instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

bool StorageBoxUI::close() {
    // The home HUD comes back only after a close that went through.
    if (!UILayerModal::close()) return false;
    if (StageTown* stage = StageTown::instance()) stage->showHomeHUD();
    return true;
}

void StorageBoxUI::onClose(engine::Ref*) { close(); }

void StorageBoxUI::reloadAllTableData() {
    for (int tab = TAB_ALL; tab <= TAB_ETC; ++tab) {
        if (StorageBoxTable* table = getTable(tab)) table->reload(tab);
    }
}

void StorageBoxUI::tableViewClearTouch(StorageBoxTable* table) {
    if (StorageBoxTableView* view = table ? table->getTableView() : nullptr) view->clearTouches();
}

void StorageBoxUI::playCardsIfAny(StorageBoxTable* table) {
    if (table && table->numberOfCellsInTableView(table->getTableView()) > 0)
        SoundMgr::instance()->playEff(kCardsSound, false);
}

// --- tabs ------------------------------------------------------------------------------------------------------

StorageBoxTable* StorageBoxUI::getTable(int tab) const { return validTab(tab) ? m_tables[tab - 1] : nullptr; }

StorageBoxTable* StorageBoxUI::getCurTableLayer() const {
    // Unlike getTable, a bad current tab is reported here as a failed check and not just answered
    // with null.
    if (!validTab(m_storageBoxType)) {
        GAME_FAILED_CHECK("invalid m_storageBoxType.");
        return nullptr;
    }
    return getTable(m_storageBoxType);
}

void StorageBoxUI::onAllTab(engine::Ref*) { switchTab(TAB_ALL); }
void StorageBoxUI::onToyballTab(engine::Ref*) { switchTab(TAB_TOYBALL); }
void StorageBoxUI::onShowcaseTab(engine::Ref*) { switchTab(TAB_SHOWCASE); }
void StorageBoxUI::onFacilityTab(engine::Ref*) { switchTab(TAB_FACILITY); }
void StorageBoxUI::onDecoTab(engine::Ref*) { switchTab(TAB_DECO); }
void StorageBoxUI::onEtcTab(engine::Ref*) { switchTab(TAB_ETC); }

void StorageBoxUI::switchTab(int tab) {
    // Set first, because the refresh calls below read it to pick the button, table and marker of
    // the new tab.
    m_storageBoxType = tab;
    refreshTableButton();
    refreshEmptyNode();
    // These two tabs have filters. Each keeps its own choice, so the marker is redrawn for the tab
    // being entered.
    if (tab == TAB_TOYBALL || tab == TAB_DECO) refreshSelectedFilter();
    if (StorageBoxTable* table = getTable(tab)) {
        table->refresh();
        playCardsIfAny(table);
    }
    if (JellButton* button = m_tabButtons[tab - 1]) button->setPositionY(kCurrentTabButtonY);
}

void StorageBoxUI::refreshTableButton() {
    for (int tab = TAB_ALL; tab <= TAB_ETC; ++tab) {
        const bool current = tab == m_storageBoxType;
        // The current tab's button is disabled, so pressing it again does not refresh the list or
        // repeat the sound.
        if (JellButton* button = m_tabButtons[tab - 1]) button->setEnabled(!current);
        CommonUtil::setVisible(m_tables[tab - 1], current);
        CommonUtil::setVisible(m_tabMarkers[tab - 1], current);
    }
    CommonUtil::setVisible(m_nodeBtnFilter, m_storageBoxType == TAB_TOYBALL || m_storageBoxType == TAB_DECO);
}

void StorageBoxUI::refreshEmptyNode() {
    if (!validTab(m_storageBoxType)) {
        GAME_FAILED_CHECK("invalid m_storageBoxType.");
        setVisibleEmptyNode(false);
        return;
    }
    // This is the size of the tab's whole inventory list, without any filter; refreshTable handles
    // the filtered case itself.
    setVisibleEmptyNode(StorageBoxTable::listSizeOf(m_storageBoxType) == 0);
}

void StorageBoxUI::setVisibleEmptyNode(bool visible) { CommonUtil::setVisible(m_nodeEmpty, visible); }

// --- filters ---------------------------------------------------------------------------------------------------

void StorageBoxUI::refreshSelectedFilter() {
    if (m_storageBoxType == TAB_TOYBALL) {
        CommonUtil::setVisible(m_spSelectedFilterColor, true);
        CommonUtil::setVisible(m_spSelectedFilterDeco, false);
        // This node serves the colour and the decoration filter alike. COLOR_ALL means no filter,
        // so the node is hidden and the icon's texture is left alone.
        CommonUtil::setVisible(m_nodeSelectedFilter, m_selectedColor != COLOR_ALL);
        if (m_selectedColor != COLOR_ALL)
            CommonUtil::setTexture(m_spSelectedFilterColor, IconUtil::getColorAttributeFromType(m_selectedColor, false, false));
    } else if (m_storageBoxType == TAB_DECO) {
        CommonUtil::setVisible(m_spSelectedFilterColor, false);
        CommonUtil::setVisible(m_spSelectedFilterDeco, true);
        CommonUtil::setVisible(m_nodeSelectedFilter, m_selectedDecoCategory != TbObject::DECO_NONE);
        if (m_selectedDecoCategory != TbObject::DECO_NONE)
            CommonUtil::setTexture(m_spSelectedFilterDeco, IconUtil::getDecoCategoryFromType(m_selectedDecoCategory));
    } else {
        CommonUtil::setVisible(m_nodeSelectedFilter, false);
    }
}

void StorageBoxUI::onAttribute(engine::Ref*) {
    if (m_storageBoxType == TAB_TOYBALL) showToyballAttributePopup();
    if (m_storageBoxType == TAB_DECO) showDecoAttributePopup();
}

void StorageBoxUI::showToyballAttributePopup() {
    // selectToyballAttribute is handed over to take the player's choice; the decoration popup
    // below differs in class, tag and receiving method.
    openAttributePopup<CommonToyballAttributePopup>(this, kToyballAttributePopupTag, &StorageBoxUI::selectToyballAttribute);
}

void StorageBoxUI::showDecoAttributePopup() {
    openAttributePopup<CommonDecoAttributePopup>(this, kDecoAttributePopupTag, &StorageBoxUI::selectDecoAttribute);
}

void StorageBoxUI::selectToyballAttribute(COLOR_TYPE colour) {
    // The choice is kept, not just applied, so that refreshTable can filter the list the same way
    // after an inventory change. The All list is not touched.
    m_selectedColor = colour;
    refreshSelectedFilter();
    if (StorageBoxTable* table = getTable(TAB_TOYBALL)) table->sortAttribute(colour);
}

void StorageBoxUI::selectDecoAttribute(int category) {
    m_selectedDecoCategory = category;
    refreshSelectedFilter();
    if (StorageBoxTable* table = getTable(TAB_DECO)) table->sortAttribute(category);
}

// --- after a change of the inventory ------------------------------------------------------------------------------

bool StorageBoxUI::activeFilter(int tab, int& value) const {
    // The tab decides which of the two choices counts: a colour chosen for toy balls does not
    // filter the decoration tab. On false, value is left as the caller set it.
    if (tab == TAB_TOYBALL && m_selectedColor != COLOR_ALL) {
        value = m_selectedColor;
        return true;
    }
    if (tab == TAB_DECO && m_selectedDecoCategory != TbObject::DECO_NONE) {
        value = m_selectedDecoCategory;
        return true;
    }
    return false;
}

// Every list is rebuilt, not only the current one and the All list: an index list built before the sale
// would point past the shortened inventory lists when its tab is shown again.
void StorageBoxUI::refreshTable() {
    for (int tab = TAB_ALL; tab <= TAB_ETC; ++tab) {
        StorageBoxTable* table = getTable(tab);
        int filter = 0;
        if (!table) continue;
        if (activeFilter(tab, filter)) {
            // sortAttribute rebuilds with the remembered filter, so the player's choice survives;
            // reloadData serves tables without one.
            table->sortAttribute(filter);
        } else {
            table->reloadData();
        }
    }
    // The marker follows the current list: its filtered result, else its whole inventory list.
    int filter = 0;
    StorageBoxTable* current = getTable(m_storageBoxType);
    if (current && activeFilter(m_storageBoxType, filter)) {
        // With 8 toy balls and none of the chosen colour, the index list is empty and the marker
        // shows, while refreshEmptyNode would count 8 and hide it.
        setVisibleEmptyNode(current->getIndexList().empty());
    } else {
        refreshEmptyNode();
    }
}

void StorageBoxUI::placeObject(TbInvenObject* entry) {
    TbObject* record = entry ? const_cast<TbObject*>(entry->getObject()) : nullptr;
    // Checked before close, so an entry without a record leaves the screen open.
    if (!record) return;
    // A close that succeeds also brings back the home HUD, and this happens before the object is
    // added to the map.
    close();
    TDManager::instance()->setPreCalledClassName(typeid(StorageBoxUI*).name());
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // The object starts at the centre of the design area; the record picks the placement action,
    // and the inventory entry itself is passed on.
    MapObject* placed =
        stage->addMapObject(true, entry, CommonUtil::getDesignCenter(), StageTown::placementActionFor(record), 0, false);
    stage->takePlacedObject(placed, false);
}
