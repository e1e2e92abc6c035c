/*
 * Lays cells out along one axis and keeps only those in the view window as children of the
 * container. A reload turns the data source's sizes into _cellStarts, and everything else (visible
 * range, cell places, touch lookup) is computed from that table until the next reload. Offset
 * changes arrive through contentOffsetChanged(), which recycles cells that left and shows those
 * that entered. A touch marks one cell, and a drag, the recycling of the cell or the touch's end
 * unmarks it.
 */
#include "engine/extensions/TableView.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    TableView* table = initialised(new (std::nothrow) TableView(), viewSize, container);
    if (table) table->setDataSource(dataSource);
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

// Null also when a plain ScrollViewDelegate was set through the base class; that delegate still
// hears of scrolling, but the cell callbacks are skipped.
TableViewDelegate* TableView::getDelegate() const { return dynamic_cast<TableViewDelegate*>(ScrollView::getDelegate()); }

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == _fillOrder) return;
    _fillOrder = order;
    if (!_cellsInUse.empty()) reloadData();
}

// --- reload --------------------------------------------------------------------------------------

void TableView::reloadData() {
    // Each step needs the one before: recycled cells can be dequeued again, the starts give the
    // content size, and the size gives the resting offset. Setting the offset is what shows the
    // cells, even when its value does not change.
    recycleAll();
    updateCellPositions();
    updateContentSize();
    setContentOffset(restingOffset());
}

void TableView::updateCellPositions() {
    // The leading 0 keeps the table non-empty, so back() is valid without cells. Sizes 50 and 30
    // give 0, 50, 80; the binary searches below rely on the entries never falling.
    _cellStarts.assign(1, 0.f);
    if (!_dataSource) {
        log("TableView: no data source; the table stays empty");
        return;
    }
    const ssize_t count = _dataSource->numberOfCellsInTableView(this);
    for (ssize_t idx = 0; idx < count; ++idx) {
        const Size size = _dataSource->tableCellSizeForIndex(this, idx);
        _cellStarts.push_back(_cellStarts.back() + (isHorizontal() ? size.width : size.height));
    }
}

void TableView::updateContentSize() {
    const float total = _cellStarts.back();
    const Size& view = getViewSize();
    // Across the axis the content is as large as the view, so the clamp leaves no travel there.
    setContentSize(isHorizontal() ? Size(total, view.height) : Size(view.width, total));
}

Vec2 TableView::restingOffset() const {
    if (!isHorizontal() && _fillOrder == VerticalFillOrder::BOTTOM_UP) return Vec2::ZERO;
    return ScrollView::restingOffset();
}

// --- cells ---------------------------------------------------------------------------------------

TableViewCell* TableView::dequeueCell() {
    if (_reuseQueue.empty()) return nullptr;
    // Kept alive past its removal from the queue until the caller's frame ends.
    TableViewCell* cell = _reuseQueue.front();
    cell->retain();
    cell->autorelease();
    _reuseQueue.erase(0);
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    for (TableViewCell* cell : _cellsInUse) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= cellCount()) {
        log("TableView: no cell %zd to update (%zd cells)", idx, cellCount());
        return;
    }
    // Recycled before the new request, so the data source can dequeue this very cell and fill it
    // again.
    if (TableViewCell* old = cellAtIndex(idx)) recycle(old);
    const auto [first, end] = visibleRange();
    if (idx >= first && idx < end) showCell(idx);
}

void TableView::contentOffsetChanged() {
    const auto [first, end] = visibleRange();
    // A copy: recycling calls the delegate, which may change the table.
    const Vector<TableViewCell*> inUse = _cellsInUse;
    // Cells that left go to the queue before new ones are asked for, so they can serve at once.
    // Cells that stay are not touched, because they move with the container.
    for (TableViewCell* cell : inUse) {
        if (cell->getIdx() < first || cell->getIdx() >= end) recycle(cell);
    }
    for (ssize_t idx = first; idx < end; ++idx) {
        if (!cellAtIndex(idx)) showCell(idx);
    }
}

float TableView::toStartSpace(float along) const { return fillsTopDown() ? getContentSize().height - along : along; }

std::pair<ssize_t, ssize_t> TableView::visibleRange() const {
    const Vec2 offset = getContentOffset();
    // Three cells of 50 in a top-down view of 100 rest at offset -50, so the window covers 50 to
    // 150 in the container. Flipped by the content height of 150 it becomes 0 to 100, and the
    // range is [0, 2). The flip swaps the edges, hence min and max.
    const float from = isHorizontal() ? -offset.x : -offset.y;
    const float to = from + (isHorizontal() ? getViewSize().width : getViewSize().height);
    const float low = std::min(toStartSpace(from), toStartSpace(to));
    const float high = std::max(toStartSpace(from), toStartSpace(to));
    // The first cell that ends past the low edge, and the first that starts at or past the high one.
    const auto ends = _cellStarts.begin() + 1;
    const ssize_t first = std::upper_bound(ends, _cellStarts.end(), low) - ends;
    // The total at the end is left out of the search, so the result is at most the cell count. A
    // cell that only touches an edge of the window is not visible.
    const ssize_t end = std::lower_bound(_cellStarts.begin(), _cellStarts.end() - 1, high) - _cellStarts.begin();
    return {first, std::max(first, end)};
}

ssize_t TableView::indexAt(float startSpace) const {
    if (startSpace < 0.f || startSpace >= _cellStarts.back()) return INVALID_INDEX;
    // The last start at or before the place wins: with starts 0, 50, 80, place 50 belongs to cell
    // 1. Place 80 is the total and was turned away above, as is any place in an empty table.
    return std::upper_bound(_cellStarts.begin(), _cellStarts.end(), startSpace) - _cellStarts.begin() - 1;
}

Vec2 TableView::cellPosition(ssize_t idx) const {
    const auto at = static_cast<std::size_t>(idx);
    if (isHorizontal()) return Vec2(_cellStarts[at], 0.f);
    if (fillsTopDown()) return Vec2(0.f, getContentSize().height - _cellStarts[at + 1]);
    return Vec2(0.f, _cellStarts[at]);
}

void TableView::recycle(TableViewCell* cell) {
    const RefPtr<TableViewCell> keep(cell);
    // Unhighlighting and the recycle notice come while the cell is still in use and has its index;
    // reset() clears that index only afterwards.
    if (cell == _touchedCell) clearTouchedCell();
    if (TableViewDelegate* delegate = getDelegate()) delegate->tableCellWillRecycle(this, cell);
    _cellsInUse.eraseObject(cell);
    cell->removeFromParentAndCleanup(true);
    cell->reset();
    _reuseQueue.pushBack(cell);
}

void TableView::recycleAll() {
    const Vector<TableViewCell*> inUse = _cellsInUse;
    for (TableViewCell* cell : inUse) recycle(cell);
}

void TableView::showCell(ssize_t idx) {
    TableViewCell* cell = _dataSource ? _dataSource->tableCellAtIndex(this, idx) : nullptr;
    if (!cell) {
        log("TableView: the data source gave no cell for index %zd", idx);
        return;
    }
    const RefPtr<TableViewCell> keep(cell);
    // A cell handed out again without being dequeued is taken from wherever the table had it.
    _reuseQueue.eraseObject(cell);
    _cellsInUse.eraseObject(cell);
    // Set before addToCellsInUse(), which sorts by it.
    cell->setIdx(idx);
    cell->setPosition(cellPosition(idx));
    if (cell->getParent() != getContainer()) {
        cell->removeFromParent();
        getContainer()->addChild(cell);
    }
    addToCellsInUse(cell);
}

void TableView::addToCellsInUse(TableViewCell* cell) {
    std::size_t at = 0;
    while (at < _cellsInUse.size() && _cellsInUse.at(at)->getIdx() < cell->getIdx()) ++at;
    _cellsInUse.insert(at, cell);
}

// --- touches -------------------------------------------------------------------------------------

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    const Vec2 inContent = getContainer()->convertToNodeSpace(touch->getLocation());
    // The place is taken in container space, so scrolling is already accounted for. Outside the
    // cells indexAt() gives INVALID_INDEX, no cell in use matches, and nothing is marked.
    markTouchedCell(cellAtIndex(indexAt(toStartSpace(isHorizontal() ? inContent.x : inContent.y))));
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    const RefPtr<TableView> keepAlive(this);
    ScrollView::onTouchMoved(touch, event);
    if (isDragging()) clearTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // The delegate may take the table off the screen.
    const RefPtr<TableView> keepAlive(this);
    const RefPtr<TableViewCell> tapped(_touchedCell);
    // The highlight ends before the tap is reported. The cell is held in tapped because the
    // delegate may reload the table; after a drag it is null and no tap follows.
    clearTouchedCell();
    if (tapped) {
        if (TableViewDelegate* delegate = getDelegate()) delegate->tableCellTouched(this, tapped.get());
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    const RefPtr<TableView> keepAlive(this);
    clearTouchedCell();
    ScrollView::onTouchCancelled(touch, event);
}

void TableView::markTouchedCell(TableViewCell* cell) {
    clearTouchedCell();
    _touchedCell = cell;
    if (!cell) return;
    if (TableViewDelegate* delegate = getDelegate()) delegate->tableCellHighlight(this, cell);
}

void TableView::clearTouchedCell() {
    TableViewCell* cell = _touchedCell;
    if (!cell) return;
    // Forgotten before the delegate is called, so if the callback recycles the cell, the nested
    // call returns early and does not unhighlight it twice.
    _touchedCell = nullptr;
    if (TableViewDelegate* delegate = getDelegate()) delegate->tableCellUnhighlight(this, cell);
}

}  // namespace engine
