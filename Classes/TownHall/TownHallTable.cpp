/*
 * Lays out the town hall's slots as a horizontal row: the listed toys first, then empty slots,
 * then one cell for buying the next slot when a price exists. reload rebuilds the colour-filtered
 * index list and the slot counts, and the table callbacks read that state to size and fill cells.
 * The hall itself comes from TownHallUI on each use, so without one the list is empty. The rest
 * scrolls the row, plays the newly opened slot and points an indicator at a single cell.
 */
#include "TownHall/TownHallTable.h"

#include <algorithm>
#include <cmath>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "TownHall/TownHall.h"
#include "TownHall/TownHallTableView.h"
#include "TownHall/TownHallUI.h"
#include "Town/StageTown.h"
#include "ToyBuilding/ToyBuildingSlotExpand.h"
#include "UI/LayoutFile.h"
#include "UI/TableCells.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

namespace {

TownHallTableItem* itemOf(engine::TableViewCell* cell) {
    return cell ? dynamic_cast<TownHallTableItem*>(cell->getChildByTag(TownHallTable::kItemTag)) : nullptr;
}

}  // namespace

TownHallTableItem* TownHallTable::createItem() {
    auto* item = LayoutFile::read<TownHallTableItem>(
        kItemLayoutFile, {{"TownHallTableItem", TownHallTableItemLoader::loader()},
                          {"TownHallTableItemArrow", TownHallTableItemArrowLoader::loader()},
                          {"TownHallTableItemEffect", TownHallTableItemEffectLoader::loader()}});
    if (!item) {
        GAME_FAILED_CHECK("Failed to load TownHallTableItem.");
        return nullptr;
    }
    // The arrow and the effect are layouts of their own: each root holds its file's manager.
    if (TownHallTableItemArrow* arrow = item->getArrow()) arrow->setAnimationManager(arrow->getUserObject());
    if (TownHallTableItemEffect* effect = item->getEffect()) effect->setAnimationManager(effect->getUserObject());
    return item;
}

void TownHallTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The template is only measured.
    TownHallTableItem* sample = createItem();
    if (!sample) return;
    // The cell size comes from the drawn item, less the overlap, so neighbouring cells sit partly
    // over each other. It has to be known before the table view is created and asks for sizes.
    NodeUtil::getNodeContentsRect(sample, m_cellRect, false, kUnmeasuredTag);
    m_cellRect.size.width -= kCellOverlap;
    m_tableView = TownHallTableView::create(this, getContentSize());
    if (!m_tableView) return;
    adjustAlign();
    m_tableView->showAsRow(this, this);
}

// --- contents ----------------------------------------------------------------------------------------------

void TownHallTable::sortAttribute() {
    m_indexList.clear();
    TownHall* hall = TownHallUI::getTownHall();
    if (!hall) return;
    // The list holds positions in the hall's toy list, not toys: with red, blue, red and red
    // selected it becomes 0, 2. It goes stale when the toys change, until the next reload.
    const std::vector<Toy*> toys = hall->getToys();
    for (std::size_t i = 0; i < toys.size(); ++i) {
        if (m_selectedColor == COLOR_ALL) {
            m_indexList.push_back(static_cast<int64_t>(i));
            continue;
        }
        // Under a colour filter, a null toy or one without a record is left out; under COLOR_ALL
        // it keeps its place.
        const TbToy* record = toys[i] ? DataMgr::instance()->getTbToy(toys[i]->getId()) : nullptr;
        if (!record) continue;
        const std::vector<COLOR_TYPE>& colours = record->getColors();
        if (std::find(colours.begin(), colours.end(), m_selectedColor) != colours.end())
            m_indexList.push_back(static_cast<int64_t>(i));
    }
}

void TownHallTable::reload() {
    TownHall* hall = TownHallUI::getTownHall();
    if (!hall || !m_tableView) return;
    sortAttribute();
    // Without a record the previous answer stays.
    if (hall->getTbObject()) m_purchasableSlot = ToyBuildingSlotExpand::nextSlotPrice(hall) != nullptr;
    // More toys than slots (a server's count) leaves no empty slot rather than a negative count.
    m_emptySlotCount = std::max(0, hall->getSlotCount() - static_cast<int>(hall->getToys().size()));
    // The offset is put back after the reload so the row does not jump under the player.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
    adjustAlign();
}

// --- cells -----------------------------------------------------------------------------------------------------

ssize_t TownHallTable::numberOfCellsInTableView(engine::TableView*) {
    // With 4 listed toys, 2 empty slots and a slot for sale this gives 7 cells: 0 to 3 hold toys,
    // 4 and 5 are empty, 6 is the purchase cell.
    return static_cast<ssize_t>(listedCount() + m_emptySlotCount + (m_purchasableSlot ? 1 : 0));
}

engine::Size TownHallTable::cellSize() const { return m_cellRect.size; }

engine::Size TownHallTable::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    engine::Size size = cellSize();
    if (idx == numberOfCellsInTableView(table) - 1) size.width += kLastCellExtra;
    return size;
}

engine::TableViewCell* TownHallTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    TownHallTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return createItem(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    // Each branch sets both the indicator and the touch override, because a reused cell still
    // carries the state of its former index. While an indicator is shown, cells other than the
    // indicated one have their touches overridden.
    if (m_indicatorIndex == kNoIndicator) {
        item->displayIndicator(false, nullptr);
        item->overrideTouch(false, nullptr);
    } else if (m_indicatorIndex == idx) {
        item->displayIndicator(true, this);
        item->overrideTouch(false, nullptr);
    } else {
        item->displayIndicator(false, nullptr);
        item->overrideTouch(true, this);
    }
    if (TownHall* hall = TownHallUI::getTownHall()) {
        const ssize_t listed = listedCount();
        Toy* toy = idx < listed ? hall->getToy(static_cast<int>(m_indexList[static_cast<std::size_t>(idx)])) : nullptr;
        item->setToy(toy, idx >= listed + m_emptySlotCount);
    }
    // Earlier cells get the higher order, so in the overlap each cell is drawn above the one to
    // its right.
    cell->setLocalZOrder(static_cast<int>(-idx));
    return cell;
}

// --- scrolling -------------------------------------------------------------------------------------------------

float TownHallTable::drawnRowWidth() {
    // The overlap was taken off every cell, yet the last one has no neighbour to cover it, so it
    // is added back once: 3 items measured at 100 with an overlap of 10 give 3 * 90 + 10 = 280.
    return static_cast<float>(numberOfCellsInTableView(m_tableView)) * cellSize().width + kCellOverlap;
}

void TownHallTable::adjustAlign() {
    if (!m_tableView) return;
    const float width = getContentSize().width;
    const float row = drawnRowWidth();
    // A row narrower than the table is locked and centred: width 500 and row 280 put it at x 110.
    // A wider row starts at 0 and scrolls.
    m_tableView->setScrollLock(width > row);
    m_tableView->setPosition(engine::Vec2(std::max(0.f, (width - row) / 2.f), 0.f));
}

void TownHallTable::offsetToEnd() {
    if (!m_tableView || m_tableView->isScrollLock()) return;
    m_tableView->setContentOffset(m_tableView->minContainerOffset(), false);
}

void TownHallTable::releaseScrollLock() {
    if (m_tableView) m_tableView->setScrollLock(false);
}

void TownHallTable::highlightOpenedSlot() {
    if (!m_tableView) return;
    const ssize_t cells = numberOfCellsInTableView(m_tableView);
    // A single cell or none cannot show a newly opened slot.
    if (cells <= 1) {
        GAME_FAILED_CHECK("index error.");
        return;
    }
    // A row that fits stays where it was centred: its end is its start.
    const engine::Vec2 end(std::min(0.f, m_tableView->minContainerOffset().x), m_tableView->minContainerOffset().y);
    if (m_purchasableSlot) {
        // Starts one cell short of the end, so the scroll below slides the last cell in: with an
        // end of -400 and cells of 90 it starts at -310.
        m_tableView->setContentOffset(end + engine::Vec2(cellSize().width, 0.f), false);
        engine::TableViewCell* last = m_tableView->cellAtIndex(cells - 1);
        if (!last) return;
        // The item is held because the delayed callback may run after the table has let its cell
        // go.
        const engine::RefPtr<TownHallTableItem> buy(itemOf(last));
        if (buy) buy->setVisible(false);
        // Player scrolling stays locked until the sequence has shown the purchase cell and its
        // second delay has passed.
        m_tableView->setScrollLock(true);
        const engine::RefPtr<TownHallTable> self(this);
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kExpandSlotDelay), engine::CallFunc::create([buy] {
                 if (buy) buy->showExpandSlot();
             }),
             engine::DelayTime::create(kUnlockDelay), engine::CallFunc::create([self] { self->releaseScrollLock(); })}));
    }
    m_tableView->setContentOffsetInDuration(end, kScrollSeconds);
    // The opened slot is the last cell before the purchase cell: index 5 of 7 cells with one for
    // sale, or 6 without.
    if (TownHallTableItem* bought = itemOf(m_tableView->cellAtIndex(cells - (m_purchasableSlot ? 1 : 0) - 1)))
        bought->highlight();
}

void TownHallTable::setCellPositionToFirst(int index) {
    if (!m_tableView) return;
    const float cells = static_cast<float>(numberOfCellsInTableView(m_tableView));
    // A row that fits the design width needs no scrolling.
    if (std::trunc(CommonUtil::getDesignSize().width) - cellSize().width * cells >= 0.f) return;
    const engine::Vec2 offset = m_tableView->getContentOffset();
    // Moves the row left by whole cells: index 3 with cells of 90 gives -270.
    m_tableView->setContentOffset(engine::Vec2(std::min(0.f, -cellSize().width * static_cast<float>(index)), offset.y), false);
}

// --- pointing at a slot ------------------------------------------------------------------------------------

void TownHallTable::activateIndicator(int index) {
    m_indicatorIndex = index;
    // Scrolling comes before reload, which saves and restores the offset, so the new position
    // survives.
    setCellPositionToFirst(index);
    reload();
}

void TownHallTable::deactivateIndicator() {
    m_indicatorIndex = kNoIndicator;
    reload();
}

TownHallTableItem* TownHallTable::getSelectedItem() const {
    if (!m_tableView) return nullptr;
    // A negative index means no cell was touched.
    const ssize_t touched = m_tableView->getTouchedCellIndex();
    return touched < 0 ? nullptr : itemOf(m_tableView->cellAtIndex(touched));
}

void TownHallTable::disabledItemTouched() {
    // Climbs the parents to the enclosing town hall screen and gives up at the stage, above which
    // no screen is sought.
    for (engine::Node* node = getParent(); node && !dynamic_cast<StageTown*>(node); node = node->getParent()) {
        if (auto* screen = dynamic_cast<TownHallUI*>(node)) {
            screen->showIndicatorGuide();
            return;
        }
    }
}
