/*
 * Feeds a table view straight from the mission manager, asking it for the count and for the
 * mission at each index, so no copy of the list is kept here. Loading the layout node measures one
 * row and then builds the view around that size. After the manager's lists change or are sorted,
 * refresh brings the rows back in line.
 */
#include "Mission/MissionTable.h"

#include "Mission/MissionCell.h"
#include "Mission/MissionMgr.h"
#include "Mission/MissionTableView.h"
#include "UI/TableCells.h"
#include "UI/TableRowReveal.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

ssize_t MissionTable::numberOfCellsInTableView(engine::TableView*) {
    return MissionMgr::instance()->getMissionCount(m_kind);
}

engine::Size MissionTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return m_rowRect.size; }

engine::TableViewCell* MissionTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const MissionData* mission = MissionMgr::instance()->getMissionDataByIndex(m_kind, static_cast<int>(idx));
    MissionCell* row = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kRowTag, [this] { return makeRow(); }, row);
    // A row at a place without a mission keeps what it showed.
    if (row && mission) row->setData(mission->mission_id);
    return cell;
}

void MissionTable::refresh() {
    // Null until the node has loaded, and still null afterwards when no probe row or view could be
    // made.
    if (!m_view) return;
    m_view->reloadData();
    TableRowReveal::run<MissionCell>(m_view, kRowTag, kOpenStep);
}

void MissionTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a row; it is not kept.
    MissionCell* probe = makeRow();
    if (!probe) return;
    // tableCellSizeForIndex gives this size for every row, so it must be measured before the first
    // reloadData.
    NodeUtil::getNodeContentsRect(probe, m_rowRect, false, -1);
    m_view = MissionTableView::create(this, getContentSize());
    if (!m_view) return;
    m_view->setPosition(engine::Vec2::ZERO);
    m_view->showAsTopDownList(this, this);
    m_view->reloadData();
}
