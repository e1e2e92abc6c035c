/*
 * Feeds the chooser's table view as both its data source and its delegate. init sets the mark
 * before any row exists; onNodeLoaded then measures a row and creates the view, which asks back
 * for the row count, the sizes and the rows. Each row is filled from the portrait list when it is
 * requested, so a reload picks up a changed list or mark.
 */
#include "Profile/PortraitEditTableLayer.h"

#include "Frame/GameLog.h"
#include "PortraitMgr.h"
#include "Profile/PortraitEditTableCell.h"
#include "Profile/PortraitEditTableItem.h"
#include "Profile/PortraitEditTableView.h"
#include "Util/NodeUtil.h"
#include "engine/events/Touch.h"

namespace {

int entryCount() { return static_cast<int>(PortraitMgr::instance()->getPortraitList().size()); }

}  // namespace

bool PortraitEditTableLayer::init() {
    if (!engine::Layer::init()) return false;
    PortraitMgr* portraits = PortraitMgr::instance();
    portraits->setSelectID(portraits->getCurrentID());
    return true;
}

void PortraitEditTableLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A template row, only measured: every row has its size.
    if (PortraitEditTableCell* sample = PortraitEditTableCell::createByCCB()) {
        NodeUtil::getNodeContentsRect(sample, m_cellRect, false, -1);
    }
    // The row size must be known by now, since loading the view asks for it. If no template row
    // could be read, m_cellRect keeps its initial value.
    m_tableView = PortraitEditTableView::create(this, getContentSize());
    if (!m_tableView) return;
    m_tableView->setPosition(engine::Vec2::ZERO);
    m_tableView->reloadData();
    m_tableView->showAsTopDownList(this, this);
}

void PortraitEditTableLayer::reload(bool keepOffset) {
    if (!m_tableView) return;
    // Read before reloadData, which may move the content; it is put back without animation.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    if (keepOffset) m_tableView->setContentOffset(offset, false);
}

void PortraitEditTableLayer::refresh() {
    if (m_tableView) m_tableView->refreshCells();
}

void PortraitEditTableLayer::clear() {
    if (m_tableView) m_tableView->clearReuseQueue();
}

PortraitEditTableItem* PortraitEditTableLayer::getSelectedItem(engine::Touch* touch) {
    if (!m_tableView) return nullptr;
    const ssize_t index = m_tableView->getTouchedCellIndex();
    if (index < 0) return nullptr;
    // The view may have no row at that index; the cast then gives null, as for a foreign cell
    // type.
    auto* row = dynamic_cast<PortraitEditTableCell*>(m_tableView->cellAtIndex(index));
    return row ? row->getSelectedItem(touch) : nullptr;
}

engine::Size PortraitEditTableLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) { return m_cellRect.size; }

engine::Size PortraitEditTableLayer::cellSizeForTable(engine::TableView*) { return m_cellRect.size; }

ssize_t PortraitEditTableLayer::numberOfCellsInTableView(engine::TableView*) {
    const int entries = entryCount();
    // Rounds up so that a partly filled last row counts: 11 entries give 2 + 1 = 3 rows, 10 give
    // 2, none give 0.
    return entries / kColumns + (entries % kColumns ? 1 : 0);
}

engine::TableViewCell* PortraitEditTableLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A reused row still shows its former entries until setItem below overwrites them.
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = PortraitEditTableCell::createByCCB();
    if (idx > entryCount() / kColumns) {
        GameLog::error("objectList index fault, idx = %d.", static_cast<int>(idx));
        return cell;
    }
    auto* row = dynamic_cast<PortraitEditTableCell*>(cell);
    if (!row) {
        GAME_FAILED_CHECK("check PortraitEditTableCell.");
        return cell;
    }
    // Row 2 starts at entry 10. The product fits only while kColumns here equals the row's own
    // kColumns.
    row->setItem(static_cast<int>(idx) * kColumns);
    return cell;
}
