/*
 * Feeds a horizontal table view from one inventory list through a list of positions. Choosing a
 * tab or a filter rebuilds the positions, after which the view is reloaded and asks back for the
 * number of cells, their sizes and their contents. fillItem turns a position into the inventory
 * entry at that moment. Since positions and not entries are held, the list must be rebuilt
 * whenever the inventory list behind it changes.
 */
#include "StorageBox/StorageBoxTable.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbInvenItem.h"
#include "Data/TbInvenObject.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Data/TbItem.h"
#include "Frame/GameLog.h"
#include "StorageBox/StorageBoxTableItem.h"
#include "StorageBox/StorageBoxTableView.h"
#include "StorageBox/StorageBoxUI.h"
#include "Town/StageTown.h"
#include "UI/LayoutFile.h"
#include "engine/base/RefPtr.h"
#include "UI/TableCells.h"
#include "engine/extensions/TableViewCell.h"

namespace {

constexpr const char* kItemLayoutFile = "storage_item.ccbi";

}  // namespace

// Each case has to count the same inventory list that fillItem reads for that tab, because the
// positions run from 0 to this size less one.
int StorageBoxTable::listSizeOf(int kind) {
    const InventoryMgr* inventory = InventoryMgr::instance();
    switch (kind) {
        case StorageBoxUI::TAB_ALL: return inventory->getAllInventoryListSize();
        case StorageBoxUI::TAB_TOYBALL: return inventory->getToyballInventoryListSize();
        case StorageBoxUI::TAB_SHOWCASE: return inventory->getShowcaseInventoryListSize();
        case StorageBoxUI::TAB_FACILITY: return inventory->getFacilityInventoryListSize();
        case StorageBoxUI::TAB_DECO: return inventory->getDecoInventoryListSize();
        case StorageBoxUI::TAB_ETC: return inventory->getEtcInventoryListSize();
        default: return 0;
    }
}

void StorageBoxTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The measuring item is not kept.
    if (StorageBoxTableItem* sample = createItem()) {
        // Measured before the view is made, since the size callbacks work from this rectangle. The
        // gap becomes part of the cell: an item 100 wide gives cells 105 wide.
        m_cellRect = sample->getItemRect();
        m_cellRect.size.width += kItemGap;
    }
    m_tableView = StorageBoxTableView::create(this, getContentSize());
    if (!m_tableView) return;
    m_tableView->showAsRow(this, this);
}

StorageBoxTableItem* StorageBoxTable::createItem() {
    auto* item = LayoutFile::read<StorageBoxTableItem>(
        kItemLayoutFile,
        {{"StorageBoxTableItem", StorageBoxTableItemLoader::loader()}});
    if (!item) {
        GAME_FAILED_CHECK("Failed to load StorageBoxTableItem.");
        return nullptr;
    }
    // tableCellAtIndex looks for the item in a cell under this tag.
    item->setTag(kItemTag);
    return item;
}

// --- the index list ------------------------------------------------------------------------------------------

void StorageBoxTable::reload(int kind) {
    // A kind outside the tabs becomes 0, for which listSizeOf gives 0, so the row comes out empty.
    m_kind = kind >= StorageBoxUI::TAB_ALL && kind <= StorageBoxUI::TAB_ETC ? kind : 0;
    initFilter();
    refresh();
}

// Undoes any filter: a list of 3 entries gives the positions 0, 1, 2. The footprints are dropped
// too, as they belong to the previous list.
void StorageBoxTable::initFilter() {
    m_indexList.clear();
    m_footprints.clear();
    const int size = listSizeOf(m_kind);
    for (int i = 0; i < size; ++i) m_indexList.push_back(i);
}

// A colour or category chosen earlier is lost here, because the whole list is put back.
void StorageBoxTable::reloadData() {
    initFilter();
    if (m_tableView) m_tableView->reloadData();
}

// Keeps the positions of matching entries in the tab's full list, which is what fillItem expects.
// If four decorations have the categories 2, 1, 2, 3, the value 2 leaves the positions 0 and 2.
void StorageBoxTable::sortAttribute(int value) {
    m_indexList.clear();
    InventoryMgr* inventory = InventoryMgr::instance();
    if (m_kind == StorageBoxUI::TAB_DECO) {
        if (value == TbObject::DECO_NONE) {
            initFilter();
        } else {
            for (int i = 0; i < inventory->getDecoInventoryListSize(); ++i) {
                const TbInvenObject* entry = inventory->getDecoInventoryInfo(i);
                const TbObject* record = entry ? entry->getObject() : nullptr;
                if (record && record->getDecoCategory() == value) m_indexList.push_back(i);
            }
        }
    } else if (m_kind == StorageBoxUI::TAB_TOYBALL) {
        if (value == COLOR_ALL) {
            initFilter();
        } else {
            for (int i = 0; i < inventory->getToyballInventoryListSize(); ++i) {
                const TbInvenItem* entry = inventory->getToyballInventoryInfo(i);
                const TbItem* item = entry ? entry->getItem() : nullptr;
                const TbToy* toy = item ? DataMgr::instance()->getTbToyLinkItemId(item->getId()) : nullptr;
                // An item without a linked toy has no colours to compare and shows up only in the
                // unfiltered list.
                if (!toy) continue;
                const auto& colours = toy->getColors();
                // A toy can have several colours and is found under each of them.
                if (std::find(colours.begin(), colours.end(), static_cast<COLOR_TYPE>(value)) != colours.end())
                    m_indexList.push_back(i);
            }
        }
    }
    if (m_tableView) m_tableView->reloadData();
    StageTown* stage = StageTown::instance();
    if (StorageBoxUI* screen = stage ? stage->getStorageBoxUI() : nullptr) screen->setVisibleEmptyNode(m_indexList.empty());
}

// --- cells ---------------------------------------------------------------------------------------------------

ssize_t StorageBoxTable::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(m_indexList.size()); }

// Compares the full cell widths, trailing gap included. Ten cells of 105 need 1050 and overflow a
// width of 960; a row exactly as wide as the layer still fits.
bool StorageBoxTable::rowOverflows() const {
    return static_cast<float>(m_indexList.size()) * m_cellRect.size.width > getContentSize().width;
}

float StorageBoxTable::centringPad() const {
    // The gap after the last item is taken off so that the visible items are centred. Three cells
    // of 105 use 310, which in a width of 960 leaves a pad of 325. For a row that fits, the pad is
    // never below half the gap.
    const float used = static_cast<float>(m_indexList.size()) * m_cellRect.size.width - kItemGap;
    return (getContentSize().width - used) / 2.f;
}

engine::Size StorageBoxTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const engine::Size cell = m_cellRect.size;
    const ssize_t last = static_cast<ssize_t>(m_indexList.size()) - 1;
    if (rowOverflows()) {
        // The extra width lies left of the first item, which tableCellAtIndex shifts by the same
        // pad, and right of the last one, which is not shifted. A cell of 105 becomes 146.
        if (idx == 0 || idx == last) return engine::Size(cell.width + kRowEndPad, cell.height);
        return cell;
    }
    // Only the first cell is widened in a row that fits, which pushes all the others along with
    // it.
    if (idx == 0) return engine::Size(cell.width + centringPad(), cell.height);
    return cell;
}

engine::TableViewCell* StorageBoxTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    StorageBoxTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [this] { return createItem(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    // Set on every call, because a reused cell may have been the first one before and still carry
    // its shift. The values must match the extra width given by tableCellSizeForIndex.
    float x = 0.f;
    if (idx == 0) x = rowOverflows() ? kRowEndPad : centringPad();
    item->setPosition(engine::Vec2(x, 0.f));
    if (idx >= 0 && idx < static_cast<ssize_t>(m_indexList.size())) fillItem(item, m_indexList[idx]);
    // A reused cell may still be in the middle of its drop. The action is stopped first, as it
    // would otherwise go on moving the cell after its height is reset.
    cell->stopAllActions();
    cell->setPositionY(0.f);
    return cell;
}

void StorageBoxTable::fillItem(StorageBoxTableItem* item, int64_t position) {
    InventoryMgr* inventory = InventoryMgr::instance();
    const int p = static_cast<int>(position);
    // Clears what a reused item showed before, so an entry that is not found below does not leave
    // the old subject in place.
    item->clearSubject();
    auto handItem = [item](const TbInvenItem* entry) {
        if (entry && entry->getItem()) item->setItemInfo(entry->getItem());
    };
    switch (m_kind) {
        case StorageBoxUI::TAB_ALL: {
            // This list gives ids, not entries, and mixes objects with items. The id is tried as
            // an object first and only then, narrowed to int, as an item.
            const int64_t id = inventory->getAllInventoryId(p);
            if (TbInvenObject* stored = inventory->getObjectInfo(id)) {
                item->setItemInfo(stored);
            } else {
                handItem(inventory->getItemInfo(static_cast<int>(id)));
            }
            break;
        }
        case StorageBoxUI::TAB_TOYBALL: handItem(inventory->getToyballInventoryInfo(p)); break;
        case StorageBoxUI::TAB_ETC: handItem(inventory->getEtcInventoryInfo(p)); break;
        case StorageBoxUI::TAB_SHOWCASE:
            if (TbInvenObject* stored = inventory->getShowcaseInventoryInfo(p)) item->setItemInfo(stored);
            break;
        case StorageBoxUI::TAB_FACILITY:
            if (TbInvenObject* stored = inventory->getFacilityInventoryInfo(p)) item->setItemInfo(stored);
            break;
        case StorageBoxUI::TAB_DECO:
            if (TbInvenObject* stored = inventory->getDecoInventoryInfo(p)) item->setItemInfo(stored);
            break;
        default: return;
    }
    // All cells share one set of footprints, handed over by pointer and owned by the table.
    item->refresh(&m_footprints);
}

// --- the drop-in -----------------------------------------------------------------------------------------------

void StorageBoxTable::refresh() {
    if (!m_tableView) return;
    // The scroll is read before the reload and put back at once after it. The drop comes last, so
    // it works on the cells present at the restored position.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
    m_tableView->dropInCells({kDropHeight, kDropStep, kDropDuration, kDropEaseRate});
}
