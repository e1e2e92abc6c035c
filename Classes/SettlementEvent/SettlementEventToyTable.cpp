#include "SettlementEvent/SettlementEventToyTable.h"

#include <vector>

#include "Event/EventMgr.h"
#include "SettlementEvent/SettlementEventToyItem.h"
#include "UI/KovaTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"

namespace {

std::vector<SettlementEvent*> tabEvents(int enterType) {
    if (enterType != SettlementEventToyTable::kRankingHall) return {};
    return EventMgr::instance()->getExpairSettlementEvents();
}

}  // namespace

void SettlementEventToyTable::reload(unsigned long selected) {
    _selected = selected;
    if (!_tableView) return;
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    _tableView->setContentOffset(offset, false);
}

ssize_t SettlementEventToyTable::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(tabEvents(_enterType).size());
}

engine::Size SettlementEventToyTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return _tabRect.size; }

engine::TableViewCell* SettlementEventToyTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    SettlementEventToyItem* tab = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return SettlementEventToyItem::createByCCB(); }, tab);
    const std::vector<SettlementEvent*> events = tabEvents(_enterType);
    const auto index = static_cast<unsigned long>(idx);
    if (tab) tab->setInfo(index, index < events.size() ? events[index] : nullptr, index == _selected);
    return cell;
}

void SettlementEventToyTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a tab; it is not kept.
    if (SettlementEventToyItem* probe = SettlementEventToyItem::createByCCB()) NodeUtil::getNodeContentsRect(probe, _tabRect, false, -1);
    _tableView = KovaTableView::create(this, getContentSize());
    if (_tableView) _tableView->showAsRow(this, this);
}
