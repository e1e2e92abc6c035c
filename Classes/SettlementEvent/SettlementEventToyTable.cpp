/*
 * Feeds the tab column from the event manager, with the enter type choosing the running or the
 * ended list. Loading the layout measures one tab and creates the view; a reload stores the
 * selected index and makes the view ask for its cells again, each filled from the event at its
 * row. A plain refresh goes to the view's cells without reloading the data.
 */
#include "SettlementEvent/SettlementEventToyTable.h"

#include "Event/EventMgr.h"
#include "Frame/GameLog.h"
#include "SettlementEvent/SettlementEventToyItem.h"
#include "SettlementEvent/SettlementEventToyTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"

SettlementEvent* SettlementEventToyTable::eventAt(std::size_t index) const {
    EventMgr* events = EventMgr::instance();
    // Has to branch the same way as numberOfCellsInTableView, or rows would be counted in one list
    // and filled from the other.
    return _enterType == HALL_OF_FAME ? events->getExpairSettlementEventFromIdx(index) : events->getSettlementEventFromIdx(index);
}

void SettlementEventToyTable::reload(std::size_t index) {
    // Stored before the view check, so cells built later still see the selection.
    _selected = index;
    if (!_tableView) return;
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    // Filled from the top: the first tab shows again.
    _tableView->setContentOffset(engine::Vec2(offset.x, _tableView->minContainerOffset().y), false);
}

void SettlementEventToyTable::refresh() {
    if (_tableView) _tableView->refreshCells();
}

// --- data source and delegate --------------------------------------------------------------------------------

ssize_t SettlementEventToyTable::numberOfCellsInTableView(engine::TableView*) {
    EventMgr* events = EventMgr::instance();
    const std::size_t count =
        _enterType == HALL_OF_FAME ? events->getExpairSettlementEvents().size() : events->getSettlementEventCnt();
    return static_cast<ssize_t>(count);
}

engine::Size SettlementEventToyTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return _cellRect.size; }

engine::TableViewCell* SettlementEventToyTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    SettlementEventToyItem* tab = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return SettlementEventToyItem::createByCCB(); }, tab);
    // Without a tab the cell goes back unfilled, since there is nothing to call setInfo on.
    if (!tab) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    const auto index = static_cast<std::size_t>(idx);
    tab->setInfo(_selected, index, eventAt(index));
    tab->refresh();
    return cell;
}

// --- layout ----------------------------------------------------------------------------------------------------

void SettlementEventToyTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a tab; it is not kept.
    if (SettlementEventToyItem* probe = SettlementEventToyItem::createByCCB()) {
        NodeUtil::getNodeContentsRect(probe, _cellRect, false, -1);
    }
    // Created after the measuring, because each row's size is answered from _cellRect.
    _tableView = SettlementEventToyTableView::create(this, getContentSize());
    if (_tableView) _tableView->showAsTopDownList(this, this);
}
