#include "Notice/NoticeTable.h"

#include <new>

#include "Frame/GameLog.h"
#include "Notice/NoticeInfo.h"
#include "Notice/NoticeMgr.h"
#include "Notice/NoticeTableItem.h"
#include "UI/TableCells.h"
#include "UI/TableRowReveal.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

NoticeTableView* NoticeTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) NoticeTableView(), dataSource, viewSize, nullptr);
}

void NoticeTable::setOnDidScroll(engine::CallFunc* call) {
    if (call) _onDidScroll = call;
}

ssize_t NoticeTable::numberOfCellsInTableView(engine::TableView*) { return NoticeMgr::instance()->getNoticeCount(); }

engine::Size NoticeTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    engine::Size size = _rowRect.size;
    const NoticeInfo* notice = NoticeMgr::instance()->getNotice(static_cast<int>(idx));
    if (notice && notice->expanded) size.height += static_cast<float>(notice->extraHeight);
    // Free space above the first row: a row sits at the bottom of its cell.
    if (idx == 0) size.height += kFirstRowSpace;
    return size;
}

NoticeTableItem* NoticeTable::makeRow() {
    NoticeTableItem* row = NoticeTableItem::createByCCB();
    if (!row) return nullptr;
    // The row goes with its cell, which the view holds; the list outlives both.
    row->setExpandSelector(engine::CallFunc::create([this, row] { onExpand(row); }));
    return row;
}

engine::TableViewCell* NoticeTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    NoticeTableItem* row = nullptr;
    engine::TableViewCell* cell = cellWithItem(
        table, kRowTag, [this] { return makeRow(); }, row);
    // A recycled cell without a row keeps what it showed; a new one whose row
    // cannot be read stays empty.
    if (!row) {
        GAME_FAILED_CHECK("NoticeTableItem is nullptr.");
        return cell;
    }
    row->setIndex(static_cast<int>(idx));
    row->refresh();
    return cell;
}

void NoticeTable::onExpand(NoticeTableItem* row) {
    if (!row || !_tableView) return;
    const NoticeInfo* notice = NoticeMgr::instance()->getNotice(row->getIndex());
    if (!notice) return;
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    const float grown =
        notice->expanded ? static_cast<float>(notice->extraHeight) : -static_cast<float>(notice->extraHeight);
    _tableView->setContentOffset(engine::Vec2(offset.x, offset.y - grown), false);
}

void NoticeTable::refresh() {
    if (!_tableView) return;
    _tableView->reloadData();
    TableRowReveal::run<NoticeTableItem>(_tableView, kRowTag, kRevealStep);
}

void NoticeTable::scrollViewDidScroll(engine::ScrollView*) {
    if (_onDidScroll) _onDidScroll->execute();
}

void NoticeTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a row; it is not kept.
    if (NoticeTableItem* probe = NoticeTableItem::createByCCB())
        NodeUtil::getNodeContentsRect(probe, _rowRect, false, -1);
    _tableView = NoticeTableView::create(this, getContentSize());
    if (!_tableView) return;
    _tableView->setPosition(engine::Vec2::ZERO);
    _tableView->showAsTopDownList(this, this);
}
