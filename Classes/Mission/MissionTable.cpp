#include "Mission/MissionTable.h"

#include <vector>

#include "Mission/MissionCell.h"
#include "Mission/MissionMgr.h"
#include "Mission/MissionTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

namespace {

MissionCell* rowOf(engine::TableViewCell* cell) {
    return cell ? dynamic_cast<MissionCell*>(cell->getChildByTag(MissionTable::kRowTag)) : nullptr;
}

}  // namespace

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
    if (!m_view) return;
    m_view->reloadData();
    int order = 0;
    for (engine::TableViewCell* cell : m_view->getUsedCell()) {
        const int place = order++;
        MissionCell* row = rowOf(cell);
        if (!row) continue;
        row->setVisible(false);
        engine::RefPtr<MissionCell> held(row);
        row->runAction(engine::Sequence::create({engine::DelayTime::create(place * kOpenStep), engine::CallFunc::create([held] {
                                                     held->setVisible(true);
                                                     held->showOpenAni();
                                                 })}));
    }
}

void MissionTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a row; it is not kept.
    MissionCell* probe = makeRow();
    if (!probe) return;
    NodeUtil::getNodeContentsRect(probe, m_rowRect, false, -1);
    m_view = MissionTableView::create(this, getContentSize());
    if (!m_view) return;
    m_view->setPosition(engine::Vec2::ZERO);
    m_view->showAsTopDownList(this, this);
    m_view->reloadData();
}
