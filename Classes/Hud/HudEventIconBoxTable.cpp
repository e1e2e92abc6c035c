/*
 * Lays the running events out in rows of fixed length and keeps them current. On load the table
 * takes the shared row measure and makes its view, which then asks it for the row count, size and
 * cells. Counts and types are read from EventMgr at each request, so reload is needed once the
 * events change, while refreshNewMark only touches the rows in use.
 */
#include "Hud/HudEventIconBoxTable.h"

#include <new>

#include "Event/EventMgr.h"
#include "Hud/HudEventIconBoxTableCell.h"
#include "Util/GameReset.h"
#include "Util/NodeUtil.h"
#include "engine/platform/FileUtils.h"

HudEventIconBoxTableView* HudEventIconBoxTableView::create(engine::TableViewDataSource* dataSource,
                                                           const engine::Size& viewSize) {
    return createView(new (std::nothrow) HudEventIconBoxTableView(), dataSource, viewSize, nullptr);
}

namespace {

// The HUD holds many event boxes and each measures the same row: one sample row serves them all until
// the row's layout may have changed (files installed) or the game resets.
struct MeasuredRow {
    bool measured = false;
    unsigned long long filesGeneration = 0;
    engine::Rect rect;
};

MeasuredRow& measuredRow() {
    static MeasuredRow row;
    return row;
}

engine::Rect rowRect() {
    MeasuredRow& row = measuredRow();
    const unsigned long long generation = engine::FileUtils::cachedEntriesGeneration();
    // The stored rect holds only for the file generation it was measured under; a new generation
    // measures again.
    if (row.measured && row.filesGeneration == generation) return row.rect;
    // Cleared first, so a sample that cannot be made gives an empty rect instead of the old one.
    // That result is kept like any other.
    row.rect = engine::Rect();
    if (HudEventIconBoxTableCell* sample = HudEventIconBoxTableCell::createByCCB()) {
        NodeUtil::getNodeContentsRect(sample, row.rect, false, -1);
    }
    // Registered only on the first measure, as a new file generation leaves the flag set. The
    // reset clears the flag, so the next measure registers again.
    if (!row.measured) GameReset::atReset([] { measuredRow() = MeasuredRow(); });
    row.measured = true;
    row.filesGeneration = generation;
    return row.rect;
}

}  // namespace

void HudEventIconBoxTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    _cellRect = rowRect();
    _view = HudEventIconBoxTableView::create(this, getContentSize());
    if (_view) _view->showAsTopDownList(this, this);
}

int HudEventIconBoxTable::getCellRowCnt() const {
    const int events = EventMgr::instance()->getHudEventTypeCount();
    // Division rounded up: 6 events need 1 row, 7 need 2, and none gives 0.
    return events / kEntriesPerRow + (events % kEntriesPerRow != 0 ? 1 : 0);
}

engine::Size HudEventIconBoxTable::cellSizeForTable(engine::TableView*) { return _cellRect.size; }

ssize_t HudEventIconBoxTable::numberOfCellsInTableView(engine::TableView*) { return getCellRowCnt(); }

engine::TableViewCell* HudEventIconBoxTable::tableCellAtIndex(engine::TableView* table, ssize_t row) {
    // A reused cell still holds its former entries, which is why the loop below sets all slots,
    // the unused ones too.
    auto* cell = dynamic_cast<HudEventIconBoxTableCell*>(table->dequeueCell());
    if (!cell) cell = HudEventIconBoxTableCell::createByCCB();
    // Without its layout the row stays empty.
    if (!cell) return engine::TableViewCell::create();
    EventMgr* events = EventMgr::instance();
    const int count = events->getHudEventTypeCount();
    for (int slot = 0; slot < kEntriesPerRow; ++slot) {
        const int index = static_cast<int>(row) * kEntriesPerRow + slot;
        // With 8 events, row 1 covers indexes 6 to 11: slots 0 and 1 get events 6 and 7, the other
        // four get -1.
        cell->setEventType(slot, index < count ? events->getHudEventTypeByIdx(index) : -1);
    }
    return cell;
}

void HudEventIconBoxTable::reload() {
    if (!_view) return;
    const float x = _view->getContentOffset().x;
    _view->reloadData();
    // The container's lowest offset puts the first row at the top; x keeps its value from before
    // the reload.
    _view->setContentOffset(engine::Vec2(x, _view->minContainerOffset().y), false);
}

void HudEventIconBoxTable::refreshNewMark() {
    if (!_view) return;
    for (engine::TableViewCell* cell : _view->getUsedCell()) {
        // The cast skips the plain cells that stand in when a row's layout cannot be read.
        if (auto* row = dynamic_cast<HudEventIconBoxTableCell*>(cell)) row->refreshNewMark();
    }
}
