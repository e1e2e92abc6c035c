/*
 * Builds the list's scroll view once the layout is read, fills its rows on demand and starts their
 * reveal. onNodeLoaded measures a sample row and makes the view with this layer as its data
 * source. From then on reloadData collects the event ids, tells the view to reload and runs the
 * reveal. The id vector ties these steps together: the row count and each row lookup read it, so
 * it has to be filled before the view reloads.
 */
#include "ToySetEvent/ToySetEventTable.h"

#include <new>

#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Frame/GameLog.h"
#include "ToySetEvent/ToySetEventCell.h"
#include "ToySetEvent/ToySetEventUI.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/extensions/TableViewCell.h"

namespace {

constexpr float kRowHeightPad = 6.f;

}  // namespace

// --- the view --------------------------------------------------------------------------------------------

ToySetEventTableView* ToySetEventTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) ToySetEventTableView(), dataSource, viewSize, nullptr);
}

// --- the list --------------------------------------------------------------------------------------------

void ToySetEventTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A second call keeps the view that exists, so the list is built at most once.
    if (m_tableView || !canShowList()) return;
    ToySetEventCell* row = ToySetEventCell::createByCCB();
    if (!row) {
        GAME_FAILED_CHECK("Failed to load eventCell.");
        return;
    }
    // The sample row only gives its size. The padded rect is set before the view is made, because
    // tableCellSizeForIndex answers with it for every index: a measured height of 100 gives rows
    // of 106.
    NodeUtil::getNodeContentsRect(row, m_cellRect, false, kMeasureStopTag);
    m_cellRect.size.height += kRowHeightPad;
    m_tableView = showList(ToySetEventTableView::create(this, getContentSize()));
}

void ToySetEventTable::reloadData() {
    if (!m_tableView) return;
    m_eventIds.clear();
    for (const ToySetEvent* event : EventMgr::instance()->getValidtoySetEvent()) {
        // Null entries are skipped, so a row's index counts the ids kept here and not the
        // manager's entries.
        if (event) m_eventIds.push_back(event->event_id);
    }
    m_tableView->reloadData();
    runOpenAction();
}

void ToySetEventTable::closePopup() {
    // The action runs on the screen and captures only the screen, so the close needs neither the
    // list nor the row that asked for it.
    if (ToySetEventUI* screen = m_parentPopup) screen->runAction(engine::CallFunc::create([screen] { screen->close(); }));
}

ssize_t ToySetEventTable::numberOfCellsInTableView(engine::TableView*) { return getEventCount(); }

engine::Size ToySetEventTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return m_cellRect.size; }

engine::TableViewCell* ToySetEventTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (!table) return nullptr;
    ToySetEventCell* row = nullptr;
    engine::TableViewCell* cell = cellWithRow(table, kRowTag, row);
    if (!row) {
        GAME_FAILED_CHECK("ToySetEventCell is nullptr.");
        return cell;
    }
    row->setParentNode(this);
    // With three ids, index 3 gives no event and the vector is not read. Visibility is set both
    // ways, so a cell hidden for a vanished event shows again when it is filled for a running one.
    const ToySetEvent* event = idx < getEventCount() ? ToySetEventCell::findEvent(m_eventIds[static_cast<std::size_t>(idx)]) : nullptr;
    cell->setVisible(event != nullptr);
    if (event) row->setData(event, static_cast<int>(idx));
    return cell;
}

// --- the reveal ------------------------------------------------------------------------------------------

void ToySetEventTable::runOpenAction() {
    // The completion is passed both to revealRows and, through startRunAction, to each row's
    // reveal; both end in callback_action_complete, which lifts the touch lock.
    revealRows<ToySetEventCell>(
        m_tableView, kRowTag, [this](engine::Node* row, int order, bool isLast) { startRunAction(row, order, isLast); },
        [this] { callback_action_complete(); }, ListReveal::EndCarrier::LastRow);
}

void ToySetEventTable::startRunAction(engine::Node* row, int order, bool isLast) {
    startRowReveal<ToySetEventCell>(m_tableView, row, order, isLast, [this] { callback_action_complete(); });
}

void ToySetEventTable::callback_action_complete() {
    if (m_tableView) m_tableView->setOpenAnimationLock(false);
}
