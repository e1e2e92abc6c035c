/*
 * Lays out the results held by ToyLabMgr as a horizontal row and turns pages by setting the row's
 * content offset. onNodeLoaded builds the view once, from one measured sample; until then refresh,
 * setPage and adjustAlign do nothing. The count and each cell's result are read from ToyLabMgr
 * when the view asks, so a change there needs a reload to show.
 */
#include "ToyLab/ToyLabCrossPreviewTable.h"

#include <new>

#include "Data/DataMgr.h"
#include "Frame/GameLog.h"
#include "ToyLab/ToyLabCrossPreviewTableItem.h"
#include "ToyLab/ToyLabMgr.h"
#include "UI/LayoutFile.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

ToyLabCrossPreviewTableView* ToyLabCrossPreviewTableView::create(engine::TableViewDataSource* dataSource,
                                                                 const engine::Size& viewSize) {
    return createView(new (std::nothrow) ToyLabCrossPreviewTableView(), dataSource, viewSize, nullptr);
}

ToyLabCrossPreviewTableItem* ToyLabCrossPreviewTable::createItem() {
    auto* item = LayoutFile::read<ToyLabCrossPreviewTableItem>(
        ToyLabCrossPreviewTableItem::kLayoutFile,
        {{ToyLabCrossPreviewTableItem::kClassName, ToyLabCrossPreviewTableItemLoader::loader()}});
    if (!item) GAME_FAILED_CHECK("Failed to load ToyLabCrossPreviewTableItem.");
    return item;
}

void ToyLabCrossPreviewTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_tableView) return;
    // The sample is only measured here and is not added to any node.
    ToyLabCrossPreviewTableItem* sample = createItem();
    if (!sample) {
        GAME_FAILED_CHECK("ToyLabCrossPreviewTableItem is nullptr.");
        return;
    }
    NodeUtil::getNodeContentsRect(sample, _cellRect, false, -1);
    // Only the height comes from the sample. setPage and adjustAlign multiply by this width, so a
    // page of five cells is 300 wide.
    _cellRect.size.width = kCellWidth;
    _tableView = ToyLabCrossPreviewTableView::create(this, getContentSize());
    if (!_tableView) return;
    _tableView->setTouchEnabled(false);  // paged by the buttons
    _tableView->showAsRow(this, this);
}

void ToyLabCrossPreviewTable::setViewProbability(bool shown) { _showProbability = shown; }

void ToyLabCrossPreviewTable::refresh() {
    if (!_tableView) return;
    // The offset is taken before the reload and put back after it, so the row does not jump.
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    _tableView->setContentOffset(offset, false);
    adjustAlign();
}

void ToyLabCrossPreviewTable::setPage(int page) {
    if (!_tableView) return;
    _tableView->reloadData();
    // Negative because the row moves left to show later cells: page 2 begins at cell 10, so x =
    // -(5 * 2) * 60 = -600. The page is not checked here; the caller keeps it in range.
    const float x = -static_cast<float>(kPageCells * page) * _cellRect.size.width;
    _tableView->setContentOffset(engine::Vec2(x, _tableView->getContentOffset().y), false);
}

void ToyLabCrossPreviewTable::adjustAlign() {
    if (!_tableView) return;
    const float rowWidth = static_cast<float>(ToyLabMgr::instance()->getPossibleCrossToyInfosSize()) * _cellRect.size.width;
    const float width = getContentSize().width;
    _tableView->setOpenAnimationLock(width > rowWidth);
    // Three results make a row of 180; in a table 300 wide it starts at (300 - 180) / 2 = 60. A
    // row as wide as the table or wider starts at 0, unlocked.
    _tableView->setPosition(engine::Vec2(width > rowWidth ? (width - rowWidth) / 2.f : 0.f, 0.f));
}

ssize_t ToyLabCrossPreviewTable::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(ToyLabMgr::instance()->getPossibleCrossToyInfosSize());
}

engine::TableViewCell* ToyLabCrossPreviewTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    ToyLabCrossPreviewTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return createItem(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("ToyLabCrossPreviewTableItem is nullptr.");
        return cell;
    }
    const PossibleCrossToyInfo* result =
        idx >= 0 ? ToyLabMgr::instance()->getPossibleCrossToyInfoAtIndex(static_cast<unsigned long>(idx)) : nullptr;
    if (!result) return cell;
    item->setItemInfo(DataMgr::instance()->getTbToy(result->toyId), result->probability);
    item->refresh();
    // The flag may have changed since this item was last filled, so it is applied on each fill.
    item->setVisibleProbability(_showProbability);
    return cell;
}
