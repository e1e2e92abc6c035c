/*
 * Feeds the event list from the notice store and keeps one banner selected. Loading measures a
 * sample row and builds the view; the view then asks for count, sizes and cells, and recycled
 * cells are filled anew each time. _selected lives here and not in the rows, so a highlight
 * survives recycling.
 */
#include "Notice/NoticeEventTable.h"

#include <new>

#include "Frame/GameLog.h"
#include "Notice/NoticeEventTableItem.h"
#include "Notice/NoticeMgr.h"
#include "UI/TableCells.h"
#include "UI/TableRowReveal.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

NoticeEventTableView* NoticeEventTableView::create(engine::TableViewDataSource* dataSource,
                                                   const engine::Size& viewSize) {
    return createView(new (std::nothrow) NoticeEventTableView(), dataSource, viewSize, nullptr);
}

namespace {

NoticeEventTableItem* rowOf(engine::TableViewCell* cell) {
    return cell ? dynamic_cast<NoticeEventTableItem*>(cell->getChildByTag(NoticeEventTable::kRowTag)) : nullptr;
}

}  // namespace

ssize_t NoticeEventTable::numberOfCellsInTableView(engine::TableView*) {
    // Three banners give four cells: indexes 0 to 2 are banners, index 3 is the spacer.
    return NoticeMgr::instance()->getBannerCount() + 1;
}

engine::Size NoticeEventTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const engine::Size& row = _rowRect.size;
    if (idx == 0) return engine::Size(row.width, row.height + kFirstRowSpace);
    if (idx == NoticeMgr::instance()->getBannerCount()) return engine::Size(row.width, kSpacerHeight);
    return row;
}

engine::TableViewCell* NoticeEventTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    NoticeEventTableItem* row = nullptr;
    engine::TableViewCell* cell = cellWithItem(
        table, kRowTag, [] { return NoticeEventTableItem::createByCCB(); }, row);
    // A recycled cell without a row keeps what it showed; a new one whose row
    // cannot be read stays empty.
    if (!row) {
        GAME_FAILED_CHECK("NoticeEventTableItem is nullptr.");
        return cell;
    }
    NoticeMgr* notices = NoticeMgr::instance();
    // The spacer shows nothing, whatever banner its row showed before.
    if (idx == notices->getBannerCount()) {
        row->stopAllActions();
        row->setVisible(false);
        // Null info marks the row as a spacer: selectEvent does not highlight it and the reveal in
        // refresh passes it over.
        row->setInfo(nullptr);
        return cell;
    }
    NoticeInfo* banner = notices->getBanner(static_cast<int>(idx));
    row->setVisible(true);
    row->setInfo(banner);
    row->refresh();
    // The null test keeps a missing banner from matching an empty selection.
    row->setSelected(banner && banner == _selected);
    return cell;
}

void NoticeEventTable::selectEvent(NoticeInfo* info) {
    if (info == _selected) return;
    // Stored even without a view; cells made later read it in tableCellAtIndex.
    _selected = info;
    if (!_tableView) return;
    // Only cells in use are updated here, as the others are filled when they scroll in.
    for (engine::TableViewCell* cell : _tableView->getUsedCell()) {
        NoticeEventTableItem* row = rowOf(cell);
        if (!row) continue;
        row->setSelected(row->getInfo() && row->getInfo() == info);
        row->refresh();
    }
}

void NoticeEventTable::refresh() {
    if (!_tableView) return;
    // Reloaded first, so that the reveal runs over the new rows.
    _tableView->reloadData();
    TableRowReveal::run<NoticeEventTableItem>(_tableView, kRowTag, kRevealStep,
                                              [](NoticeEventTableItem* row) { return row->getInfo() != nullptr; });
}

void NoticeEventTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a row; it is not kept.
    if (NoticeEventTableItem* probe = NoticeEventTableItem::createByCCB())
        NodeUtil::getNodeContentsRect(probe, _rowRect, false, -1);
    // Made after the measuring, because the cell sizes the view asks for come from _rowRect.
    _tableView = NoticeEventTableView::create(this, getContentSize());
    if (!_tableView) return;
    _tableView->setPosition(engine::Vec2::ZERO);
    _tableView->showAsTopDownList(this, this);
}
