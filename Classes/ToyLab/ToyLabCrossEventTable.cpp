/*
 * Supplies the popup's cards to a table view laid out as one row. Loading measures a sample card
 * and creates the view; after that each reload() replaces the events, rebuilds the cells and
 * aligns the row. All cells share the measured size, which lets the row's width be computed as
 * count times card width.
 */
#include "ToyLab/ToyLabCrossEventTable.h"

#include "Frame/GameLog.h"
#include "ToyLab/ToyLabCrossEventTableItem.h"
#include "ToyLab/ToyLabCrossEventTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

// One card is read only to measure the cells.
void ToyLabCrossEventTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (ToyLabCrossEventTableItem* sample = ToyLabCrossEventTableItem::createByCCB())
        NodeUtil::getNodeContentsRect(sample, _cellRect, false, -1);
    _tableView = ToyLabCrossEventTableView::create(this, getContentSize());
    // Without a view, reload() still stores the events and adjustAlign() does nothing.
    if (!_tableView) return;
    _tableView->showAsRow(this, this);
}

ssize_t ToyLabCrossEventTable::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(_events.size()); }

engine::Size ToyLabCrossEventTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return _cellRect.size; }

engine::TableViewCell* ToyLabCrossEventTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (idx < 0 || idx >= static_cast<ssize_t>(_events.size())) return nullptr;
    ToyLabCrossEventTableItem* card = nullptr;
    engine::TableViewCell* cell =
        cellWithItem(table, kCardTag, [] { return ToyLabCrossEventTableItem::createByCCB(); }, card);
    if (!card) {
        GAME_FAILED_CHECK("ToyLabCrossEventTableItem is nullptr.");
        return cell;
    }
    // A reused cell's card may still hold another event, so the new one is set before refresh()
    // reads it.
    card->setInfo(_events[static_cast<std::size_t>(idx)]);
    card->refresh();
    return cell;
}

void ToyLabCrossEventTable::reload(const std::vector<SharedCrossEvent>& events) {
    _events = events;
    if (_tableView) {
        // Read before reloadData(), which may move the content.
        const engine::Vec2 offset = _tableView->getContentOffset();
        _tableView->reloadData();
        _tableView->setContentOffset(engine::Vec2(offset.x, _tableView->minContainerOffset().y), false);
    }
    adjustAlign();
}

void ToyLabCrossEventTable::adjustAlign() {
    if (!_tableView) return;
    const float width = getContentSize().width;
    const float total = static_cast<float>(_events.size()) * _cellRect.size.width;
    // With a 600 wide table and 150 wide cards, three cards total 450, so the row is locked and
    // starts at 75. Four fill it exactly and stay unlocked at 0; five would give -75, which is
    // raised to 0.
    _tableView->setTouchLocked(total < width);
    const float x = (width - total) / 2.f;
    _tableView->setPosition(engine::Vec2(x > 0.f ? x : 0.f, 0.f));
}
