/*
 * Turns the current level's table row into cells and reveals them one by one. refresh() fills the
 * list for its type, and reload() derives the spacer and the cell count from it before the table
 * view calls back for sizes and cells. Those callbacks read the same members, so the members must
 * be set before reloadData(). The row is then aligned, and the cascade hides the cells in use and
 * shows them in turn, with scrolling locked until it ends.
 */
#include "LevelUp/LevelUpTable.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbTownRecords.h"
#include "Frame/GameLog.h"
#include "LevelUp/LevelUpTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

namespace {

// Null for a null cell, and for one whose tagged child is missing or of another class.
LevelUpTableItem* itemOf(engine::TableViewCell* cell) {
    return cell ? dynamic_cast<LevelUpTableItem*>(cell->getChildByTag(LevelUpTable::kItemTag)) : nullptr;
}

}  // namespace

bool LevelUpTable::isListableObject(int objectId) {
    const TbObject* object = DataMgr::instance()->getTbObject(objectId);
    return object && object->getType() != TbObject::EXPAND && object->getType() != TbObject::OBSTACLE;
}

void LevelUpTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The measuring entry is not kept.
    LevelUpTableItem* probe = LevelUpTableItem::createByCCB();
    if (!probe) {
        GAME_FAILED_CHECK("Failed to load level_up_item.");
        return;
    }
    // Measured before the view is created, since every cell size handed to the view comes from
    // this rectangle.
    NodeUtil::getNodeContentsRect(probe, m_cellRect, false, -1);
    // The gap is part of the cell width, so an entry measured 100 wide takes 105 in all later
    // sums.
    m_cellRect.size.width += kItemGap;
    m_tableView = LevelUpTableView::create(this, getContentSize());
    if (!m_tableView) return;
    m_tableView->showAsRow(this, this);
    // No cells are counted yet, so the total is 0: the view is locked and sits at half the width
    // until the first reload.
    adjustAlign();
}

// --- filling ---------------------------------------------------------------------------------------------------

void LevelUpTable::refresh(TableType type) {
    const int level = InventoryMgr::instance()->getLevel();
    DataMgr* data = DataMgr::instance();
    if (type == TABLE_UNLOCK) {
        m_unlockEntries.clear();
        if (!data->getTbTownUnlockList(level)) return;
        fillUnlockEntries();
    } else {
        m_rewardSlots.clear();
        if (!data->getTbTownRewardList(level)) return;
        fillRewardSlots();
    }
    // Set before reload(), because entryCount() and tableCellAtIndex() choose their list by it.
    m_tableType = type;
    reload();
}

// Uses the row unchecked: refresh() has just found it for the same level, and any new caller must
// do likewise. Slots are kept as indexes, so three rewards give 0, 1, 2.
void LevelUpTable::fillRewardSlots() {
    const tbTownRewardInfo* row = DataMgr::instance()->getTbTownRewardList(InventoryMgr::instance()->getLevel());
    for (int slot = 0; slot < static_cast<int>(row->rewards.size()); ++slot) m_rewardSlots.push_back(slot);
}

// Needs the level's row to exist, as refresh() ensures. Entries appear in the order they are added
// here: object counts, objects, then items. An id present in two of these lists gets two entries,
// told apart by their type.
void LevelUpTable::fillUnlockEntries() {
    DataMgr* data = DataMgr::instance();
    const tbTownUnlockInfo* row = data->getTbTownUnlockList(InventoryMgr::instance()->getLevel());
    for (const tbTownUnlockInfo::objectCountInfo& count : row->objectCounts) {
        if (isListableObject(count.objectId))
            m_unlockEntries.emplace_back(count.objectId, LevelUpTableItem::UNLOCK_OBJECT_COUNT);
    }
    for (int objectId : row->objects) {
        if (isListableObject(objectId)) m_unlockEntries.emplace_back(objectId, LevelUpTableItem::UNLOCK_OBJECT);
    }
    for (int itemId : row->items) {
        const TbItem* item = data->getTbItem(itemId);
        // Toy balls are left out, as are ids missing from the item table.
        if (item && item->getType() != TbItem::ITEM_TOY_BALL)
            m_unlockEntries.emplace_back(itemId, LevelUpTableItem::UNLOCK_ITEM);
    }
}

int LevelUpTable::entryCount() const {
    return static_cast<int>(m_tableType == TABLE_UNLOCK ? m_unlockEntries.size() : m_rewardSlots.size());
}

// --- the row ---------------------------------------------------------------------------------------------------

void LevelUpTable::reload() {
    if (m_tableView) {
        const int entries = entryCount();
        // With cells 105 wide in a row of 400, three entries need 315 and get no spacer; four need
        // 420, so the spacer makes five cells. An exact fit gets none.
        m_spacer = static_cast<float>(entries) * m_cellRect.size.width > getContentSize().width;
        m_cellCount = m_spacer ? entries + 1 : entries;
        // Read before the reload and put back after it, without animation, so the row does not
        // jump.
        const engine::Vec2 offset = m_tableView->getContentOffset();
        m_tableView->reloadData();
        m_tableView->setContentOffset(offset, false);
        adjustAlign();
    }
    runOpenAction();
}

void LevelUpTable::adjustAlign() {
    if (!m_tableView) return;
    const float total = static_cast<float>(m_cellCount) * m_cellRect.size.width;
    const float width = getContentSize().width;
    m_tableView->setTouchLocked(total < width);
    // In a width of 400, three cells of 105 give (400 - 315) / 2 = 42.5 on each side. Five cells
    // give -62.5, which is raised to 0 so that the row starts at the left edge.
    const float x = (width - total) / 2.f;
    m_tableView->setPosition(engine::Vec2(x < 0.f ? 0.f : x, 0.f));
}

ssize_t LevelUpTable::numberOfCellsInTableView(engine::TableView*) { return m_cellCount; }

engine::Size LevelUpTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    engine::Size size = m_cellRect.size;
    // Only a row with a spacer has uneven cells: at a width of 105 the spacer takes 49 and the
    // last cell 130.
    if (m_spacer && idx == 0) size.width -= kSpacerNarrowing;
    if (m_spacer && idx == m_cellCount - 1) size.width += kLastCellWidening;
    return size;
}

engine::TableViewCell* LevelUpTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    LevelUpTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return LevelUpTableItem::createByCCB(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    ssize_t entry = idx;
    // The spacer moves every entry one cell on: cell 0 is emptied, cell 1 shows entry 0 and cell 4
    // shows entry 3.
    if (m_spacer) {
        entry = idx - 1;
        if (idx == 0) {
            item->setEmpty();
            return cell;
        }
    }
    if (m_tableType == TABLE_UNLOCK) {
        // An index outside the list sets no data on the item.
        if (entry >= 0 && entry < static_cast<ssize_t>(m_unlockEntries.size()))
            item->setUnlockData(m_unlockEntries[entry].first, m_unlockEntries[entry].second);
    } else if (entry >= 0 && entry < static_cast<ssize_t>(m_rewardSlots.size())) {
        item->setRewardData(m_rewardSlots[entry]);
    }
    return cell;
}

// --- the opening cascade ----------------------------------------------------------------------------------------

void LevelUpTable::runOpenAction() {
    if (!m_tableView) return;
    // No scrolling while entries are still hidden; onCascadeEnd() decides whether the lock is
    // lifted.
    m_tableView->setTouchLocked(true);
    // Only cells in use take part, so entries scrolled into view later have no delayed start.
    const std::vector<engine::TableViewCell*> used = m_tableView->getUsedCell();
    const int shown = static_cast<int>(used.size());
    for (int order = 0; order < shown; ++order) {
        LevelUpTableItem* item = itemOf(used[order]);
        // The spacer is skipped but keeps its place in the count: if it comes first, the next
        // entry starts after 0.05 seconds, not at once.
        if (m_spacer && used[order]->getIdx() == 0) {
            if (item) item->setEmpty();
            continue;
        }
        // The final cell has the longest delay, so its flag ends the cascade after the others have
        // appeared.
        startRunAction(item, order, order == shown - 1);
    }
}

void LevelUpTable::startRunAction(LevelUpTableItem* item, int order, bool last) {
    if (!item || !m_tableView) return;
    // Stops a sequence left from an earlier cascade, which could show the item too soon or end the
    // new cascade early.
    item->stopAllActions();
    item->setVisible(false);
    // Both references go into the lambda, so item and table outlive the delay even if the popup is
    // removed meanwhile.
    engine::RefPtr<LevelUpTableItem> held(item);
    engine::RefPtr<LevelUpTable> self(this);
    item->runAction(engine::Sequence::create(
        {engine::DelayTime::create(order * kOpenStep), engine::CallFunc::create([held, self, last] {
             held->setVisible(true);
             held->runOpenAnimation();
             if (last) self->onCascadeEnd();
         })}));
}

void LevelUpTable::onCascadeEnd() {
    // A row that fits stays still; a wider one may now be scrolled.
    if (m_tableView) m_tableView->setTouchLocked(!m_spacer);
}
