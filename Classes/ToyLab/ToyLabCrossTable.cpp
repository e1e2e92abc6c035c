/*
 * Turns the crossing screen's candidate list into table rows: _filter holds candidate indices in
 * display order, and the screen supplies the toys behind them. The screen hands itself over first,
 * then initTable fills the filter and refresh reloads the view, since filling the filter alone
 * changes nothing on show. Later changes go through sortAttribute for a colour or updateToy for
 * the rows of one toy. Presses go the other way, from a cell's item to the screen. Without a table
 * view the reloading and scrolling methods do nothing.
 */
#include "ToyLab/ToyLabCrossTable.h"

#include <algorithm>
#include <new>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "ToyLab/ToyLabCrossTableItem.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "UI/LayoutFile.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

namespace {

// A null toy or one without a record holds no colour, so it can appear only while no colour is
// chosen.
bool holdsColor(const Toy* toy, COLOR_TYPE color) {
    const TbToy* record = toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr;
    if (!record) return false;
    const std::vector<COLOR_TYPE>& colors = record->getColors();
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

}  // namespace

// --- the view ----------------------------------------------------------------------------------------------

ToyLabCrossTableView* ToyLabCrossTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) ToyLabCrossTableView(), dataSource, viewSize, nullptr);
}

// --- the list ----------------------------------------------------------------------------------------------

void ToyLabCrossTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A view already built is kept, so a second load cannot add another.
    if (_tableView || !canShowList()) return;
    ToyLabCrossTableItem* sample = createItem();
    if (!sample) {
        GAME_FAILED_CHECK("ToyLabCrossTableItem is nullptr.");
        return;
    }
    // The sample only lends its rectangle. It is measured before showList because the view takes
    // its cell size from _cellRect.
    NodeUtil::getNodeContentsRect(sample, _cellRect, false, -1);
    _tableView = showList(ToyLabCrossTableView::create(this, getContentSize()));
}

ToyLabCrossTableItem* ToyLabCrossTable::createItem() {
    auto* item = LayoutFile::read<ToyLabCrossTableItem>(ToyLabCrossTableItem::kLayoutFile,
                                                        {{ToyLabCrossTableItem::kClassName, ToyLabCrossTableItemLoader::loader()}});
    if (!item) GAME_FAILED_CHECK("Failed to load ToyLabCrossTableItem.");
    return item;
}

void ToyLabCrossTable::initTable(int side) {
    _side = side;
    initFilter();
}

void ToyLabCrossTable::initFilter() {
    _filter.clear();
    _color = COLOR_ALL;
    if (!_screen) return;
    const std::size_t count = _screen->getToyCount();
    _filter.reserve(count);
    for (std::size_t k = 0; k < count; ++k) _filter.push_back(static_cast<int64_t>(k));
}

void ToyLabCrossTable::sortAttribute(COLOR_TYPE color) {
    if (color == COLOR_ALL) {
        initFilter();
    } else {
        _filter.clear();
        _color = color;
        if (!_screen) return;
        const std::size_t count = _screen->getToyCount();
        // With five candidates of which 1 and 4 hold the colour, the filter becomes {1, 4}: row 1
        // then shows candidate 4.
        for (std::size_t k = 0; k < count; ++k)
            if (holdsColor(_screen->getToy(k), color)) _filter.push_back(static_cast<int64_t>(k));
    }
    refresh();
}

void ToyLabCrossTable::refresh() {
    if (!_tableView) return;
    const float x = _tableView->getContentOffset().x;
    _tableView->reloadData();
    // The minimum offset is read after the reload, because it depends on the new number of rows.
    _tableView->setContentOffset(engine::Vec2(x, _tableView->minContainerOffset().y), false);
}

void ToyLabCrossTable::reload() {
    if (!_tableView) return;
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    _tableView->setContentOffset(offset, false);
}

void ToyLabCrossTable::updateCell(ssize_t row) {
    if (!_tableView || row < 0 || row >= static_cast<ssize_t>(_filter.size())) return;
    _tableView->updateCellAtIndex(row);
}

// A toy filtered out gives row -1, which updateCell ignores.
void ToyLabCrossTable::updateToy(int64_t clientActionId) { updateCell(rowOfToy(clientActionId)); }

ssize_t ToyLabCrossTable::rowOfToy(int64_t clientActionId) const {
    if (!_screen || clientActionId == 0) return -1;
    for (std::size_t row = 0; row < _filter.size(); ++row) {
        const Toy* toy = _screen->getToy(static_cast<std::size_t>(_filter[row]));
        if (toy && toy->getClientActionId() == clientActionId) return static_cast<ssize_t>(row);
    }
    return -1;
}

void ToyLabCrossTable::selectCell(ssize_t row) {
    // Scrolled first, since getItemForIdx finds an item only for a row whose cell is in use. The
    // press toggles: a toy already chosen on this side would be deselected.
    setCellPositionOnTop(row);
    if (ToyLabCrossTableItem* item = getItemForIdx(row)) item->onSelect(nullptr);
}

void ToyLabCrossTable::setCellPositionOnTop(ssize_t row) {
    if (!_tableView || row < 0) return;
    const engine::Vec2 offset = _tableView->getContentOffset();
    const float minY = _tableView->minContainerOffset().y;
    const float distance = tableCellSizeForIndex(_tableView, row).height * static_cast<float>(row);
    float y = minY;
    // Rows lying within the first view height leave the list at its top. With a view of 500, cells
    // of 100 and minY -1500, row 3 (distance 300) gives -1500, row 8 gives -1500 + 800 = -700, and
    // row 18 would give 300 and is held at 0, the end of the list.
    if (_tableView->getViewSize().height <= distance) y = minY + distance < 0.f ? minY + distance : 0.f;
    _tableView->setContentOffset(engine::Vec2(offset.x, y), false);
}

ToyLabCrossTableItem* ToyLabCrossTable::getItemForIdx(ssize_t row) const {
    engine::TableViewCell* cell = _tableView ? _tableView->cellAtIndex(row) : nullptr;
    return cell ? dynamic_cast<ToyLabCrossTableItem*>(cell->getChildByTag(kItemTag)) : nullptr;
}

ssize_t ToyLabCrossTable::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(_filter.size()); }

engine::Size ToyLabCrossTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return _cellRect.size; }

engine::TableViewCell* ToyLabCrossTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    ToyLabCrossTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return createItem(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("ToyLabCrossTableItem is nullptr.");
        return cell;
    }
    // A filter older than the candidates (rebuilt meanwhile) may name an index past them: left unfilled.
    Toy* toy = _screen && idx >= 0 && idx < static_cast<ssize_t>(_filter.size())
                   ? _screen->getToy(static_cast<std::size_t>(_filter[idx]))
                   : nullptr;
    if (!toy) return cell;
    item->setItemInfo(toy, _screen, _side == SIDE_LEFT);
    item->refresh();
    return cell;
}
