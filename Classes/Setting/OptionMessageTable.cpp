/*
 * Feeds a vertical list with the push rows, as both data source and delegate of its view. Loading
 * measures one sample row, then creates the view, which asks back for the row count, size and
 * cells. If the sample or the view cannot be made there is no list, and reload() and adjustAlign()
 * do nothing.
 */
#include "Setting/OptionMessageTable.h"

#include "Frame/GameLog.h"
#include "Setting/OptionMessageItem.h"
#include "Setting/OptionMessageTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

void OptionMessageTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The measuring row is not shown.
    OptionMessageItem* sample = OptionMessageItem::createByCCB();
    if (!sample) return;
    // Measured before the view exists, because the view gets its cell size from _rowRect.
    NodeUtil::getNodeContentsRect(sample, _rowRect, false, -1);
    _tableView = OptionMessageTableView::create(this, getContentSize());
    if (!_tableView) return;
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setDelegate(this);
    _tableView->reloadData();
    addChild(_tableView);
    adjustAlign();
}

ssize_t OptionMessageTable::numberOfCellsInTableView(engine::TableView*) { return OptionMessageItem::kRowCount; }

engine::Size OptionMessageTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return _rowRect.size; }

engine::TableViewCell* OptionMessageTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    OptionMessageItem* item = nullptr;
    bool made = false;  // a new row that cannot be read has logged already
    engine::TableViewCell* cell = cellWithItem(
        table, kItemTag,
        [&made] {
            made = true;
            return OptionMessageItem::createByCCB();
        },
        item);
    if (!item) {
        if (!made) GAME_FAILED_CHECK("item is nullptr.");
        return cell;
    }
    // Filled on every request, since a reused row may still show another index or an outdated
    // switch.
    item->setInfo(static_cast<int>(idx));
    return cell;
}

void OptionMessageTable::adjustAlign() {
    if (!_tableView) return;
    const float rowsHeight = static_cast<float>(OptionMessageItem::kRowCount) * _rowRect.size.height;
    // With rows 100 high the two need 200: a layer 250 high locks the list, one 150 high lets it
    // scroll. An exact fit of 200 is not locked.
    _tableView->setTouchLocked(rowsHeight < getContentSize().height);
    _tableView->setPosition(engine::Vec2(0.f, 0.f));
}

void OptionMessageTable::reload() {
    if (!_tableView) return;
    // Taken before reloadData(), which may move the scroll, and put back without animation.
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    _tableView->setContentOffset(offset, false);
    adjustAlign();
}
