#pragma once
// A scroll view of cells along one axis, asked of a data source and recycled through a reuse queue.
//
// A reload sends the cells in use to the reuse queue, asks the count and the size of every index in
// ascending order, computes where each cell starts and the content size, puts the offset where the first
// cells show and asks the visible cells in ascending order. Every later change of the offset sends the
// cells that left the window to the reuse queue and asks the newly visible ones.
//
// Placement: horizontal x = start[i]; vertical top-down y = content height - start[i + 1]; bottom-up
// y = start[i]. A cell is visible when its span overlaps the view window.
#include <sys/types.h>

#include <utility>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/extensions/ScrollView.h"
#include "engine/extensions/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
    // May hand out a cell taken from dequeueCell().
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    // Asked for every index at each reload.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t /*idx*/) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView*) { return Size::ZERO; }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A release without a drag on a cell.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    // While a finger rests on the cell: from the claim until a drag, the release or the cancel.
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    // Before the cell leaves the table for the reuse queue.
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // Asks the data source nothing until the first reload.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    // Vertical.
    bool initWithViewSize(const Size& viewSize, Node* container) override;

    // --- data source and delegate (not retained) --------------------------------------------------------
    void setDataSource(TableViewDataSource* dataSource) { _dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    // The table's delegate is its scroll-view delegate.
    void setDelegate(TableViewDelegate* delegate) { ScrollView::setDelegate(delegate); }
    TableViewDelegate* getDelegate() const;

    // --- fill order -------------------------------------------------------------------------------------
    // A change while cells are in use reloads, so that they take their new places.
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }

    // --- cells ------------------------------------------------------------------------------------------
    void reloadData();
    // A cell from the reuse queue; null when it is empty.
    TableViewCell* dequeueCell();
    // Only cells in use; null otherwise.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Sends the cell in use at the index to the reuse queue and, when the index is visible, asks it
    // again. Sizes stay as the last reload found them.
    void updateCellAtIndex(ssize_t idx);
    void clearReuseQueue() { _reuseQueue.clear(); }

    // --- touches ----------------------------------------------------------------------------------------
    // The cell under a claimed touch is the touched cell until a drag, the release or the cancel; a
    // release without a drag reports it to tableCellTouched.
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;

    // In ascending index order.
    const Vector<TableViewCell*>& getCellsInUse() const { return _cellsInUse; }
    const Vector<TableViewCell*>& getReuseQueue() const { return _reuseQueue; }
    // n + 1 entries: where each cell starts along the axis, from the start of the content; the last one
    // is the total.
    const std::vector<float>& getCellStarts() const { return _cellStarts; }
    TableViewCell* getTouchedCell() const { return _touchedCell; }
    // Unhighlights the touched cell and forgets it.
    void clearTouchedCell();
    // Asks the count and every size, in ascending order, and computes the start offsets.
    void updateCellPositions();
    // Horizontal (total, view height); vertical (view width, total).
    void updateContentSize();

    void contentOffsetChanged() override;
    // Bottom-up tables rest with their first cell at the bottom of the view.
    Vec2 restingOffset() const override;

private:
    ssize_t cellCount() const { return static_cast<ssize_t>(_cellStarts.size()) - 1; }
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    bool fillsTopDown() const { return !isHorizontal() && _fillOrder == VerticalFillOrder::TOP_DOWN; }
    // A container coordinate along the axis, measured from where the first cell starts.
    float toStartSpace(float along) const;
    // The visible indices, [first, end).
    std::pair<ssize_t, ssize_t> visibleRange() const;
    // The cell spanning the place, or the invalid index.
    ssize_t indexAt(float startSpace) const;
    Vec2 cellPosition(ssize_t idx) const;
    void markTouchedCell(TableViewCell* cell);
    void recycle(TableViewCell* cell);
    void recycleAll();
    // Asks the data source for the cell and puts it in place.
    void showCell(ssize_t idx);
    void addToCellsInUse(TableViewCell* cell);

    TableViewDataSource* _dataSource = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::TOP_DOWN;
    Vector<TableViewCell*> _cellsInUse;
    Vector<TableViewCell*> _reuseQueue;
    std::vector<float> _cellStarts{0.f};
    TableViewCell* _touchedCell = nullptr;  // a cell in use; forgotten when it is recycled
};

}  // namespace engine
