/*
 * Acts as data source and delegate of its own table view, whose cells each carry an
 * EnergyShopTableItem. Loading the layout measures one sample item, then creates the view; reload
 * later redraws the cells from DataMgr, realigns the row and plays the drop-in. Cell size, row
 * width, alignment and touch lock all derive from m_cellRect, so it has to be measured before the
 * view exists.
 */
#include "EnergyShop/EnergyShopTable.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "EnergyShop/EnergyShopTableItem.h"
#include "EnergyShop/EnergyShopTableView.h"
#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/RowDropIn.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

namespace {
constexpr RowDropIn kDropIn{200.f, 0.06f, 0.35f, 0.8f};
}  // namespace

EnergyShopTableItem* EnergyShopTable::createItem() {
    auto* item = LayoutFile::read<EnergyShopTableItem>(kItemLayoutFile, {{"EnergyShopTableItem", EnergyShopTableItemLoader::loader()}});
    if (!item) GameLog::error("Failed to load EnergyShopTableItem.");
    return item;
}

void EnergyShopTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The measuring cell is not kept.
    EnergyShopTableItem* sample = createItem();
    // Without a sample there is no cell size, so no view is made; the other methods that use
    // m_tableView check it for null.
    if (!sample) return;
    NodeUtil::getNodeContentsRect(sample, m_cellRect, false, -1);
    m_cellRect.size.width += kItemGap;
    m_tableView = EnergyShopTableView::create(this, getContentSize());
    adjustAlign();
    if (m_tableView) m_tableView->showAsRow(this, this);
}

ssize_t EnergyShopTable::numberOfCellsInTableView(engine::TableView*) { return DataMgr::instance()->getEnergyShopInfoSize(); }

float EnergyShopTable::rowWidth() const {
    // The first cell's extra pad is left out: three offers with cells 105 wide, gap included, give
    // 315, not 356.
    return static_cast<float>(DataMgr::instance()->getEnergyShopInfoSize()) * m_cellRect.size.width;
}

engine::Size EnergyShopTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const engine::Size cell = m_cellRect.size;
    return idx == 0 ? engine::Size(cell.width + kFirstPad, cell.height) : cell;
}

engine::TableViewCell* EnergyShopTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    EnergyShopTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return createItem(); }, item);
    if (!item) {
        GameLog::error("item is nullptr.");
        return cell;
    }
    // Set for each index, not just the first, because a reused cell may have held the first offer
    // and still carry its pad.
    item->setPositionX(idx == 0 ? kFirstPad : 0.f);
    item->setEnergyShopInfo(DataMgr::instance()->getEnergyShopInfo(static_cast<int>(idx)));
    item->refresh();
    return cell;
}

void EnergyShopTable::adjustAlign() {
    if (!m_tableView) return;
    const float width = getContentSize().width;
    m_tableView->setTouchLocked(rowWidth() < width);
    // Taking off kFirstPad cancels the pad inside the first cell. With a width of 480 and a row of
    // 315 the view sits at 82.5 - 41 = 41.5, and the first item shows at 82.5. A longer row gives
    // 0 - 41, and its first item shows at 0.
    m_tableView->setPosition(engine::Vec2(std::max(0.f, (width - rowWidth()) / 2.f) - kFirstPad, 0.f));
}

void EnergyShopTable::reload() {
    if (!m_tableView) return;
    // Taken before reloadData and put back without animation, so the player's scroll position
    // survives the redraw.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
    adjustAlign();
    // The callback holds a reference, so the table stays alive until the drop-in no longer needs
    // it.
    engine::RefPtr<EnergyShopTable> self(this);
    m_tableView->dropInCells(kDropIn, [self] { self->callback_action_complete(); });
}

// A row that fits stays locked.
void EnergyShopTable::callback_action_complete() {
    if (m_tableView && rowWidth() >= getContentSize().width) m_tableView->setTouchLocked(false);
}

EnergyShopTableItem* EnergyShopTable::getSelectedItem() const {
    const ssize_t idx = m_tableView ? m_tableView->getTouchedCellIndex() : engine::INVALID_INDEX;
    engine::TableViewCell* cell = idx >= 0 ? m_tableView->cellAtIndex(idx) : nullptr;
    // A cell left without an item, as after a failed createItem, gives null here too.
    return cell ? dynamic_cast<EnergyShopTableItem*>(cell->getChildByTag(kItemTag)) : nullptr;
}
