/*
 * Lists one settlement event's reward tiers side by side in a scrolling table view. reload turns
 * the event's index into an id, and the callbacks find the event again by that id, so cells and
 * alignment follow what the event manager holds at that moment. Each cell's state is worked out
 * from the event's counters when the cell is requested, so a change in them shows only after a
 * reload.
 */
#include "SettlementEvent/SettlementEventMissionTable.h"

#include <algorithm>

#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Frame/GameLog.h"
#include "SettlementEvent/SettlementEventLookup.h"
#include "SettlementEvent/SettlementEventMissionItem.h"
#include "SettlementEvent/SettlementEventMissionTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

SettlementEvent* SettlementEventMissionTable::findEvent() const { return SettlementEventLookup::byId(_eventId); }

// --- reloads -------------------------------------------------------------------------------------------------

void SettlementEventMissionTable::reload(std::size_t index) {
    const SettlementEvent* event = EventMgr::instance()->getSettlementEventFromIdx(index);
    // With no event the id becomes 0, for which the lookup gives null; the reload below then
    // counts zero cells and empties the list.
    _eventId = event ? event->event_id : 0;
    if (_tableView) {
        // The horizontal scroll position is saved before reloadData and put back without
        // animation, so the player stays at the same tiers. The vertical offset is not kept but
        // set to the container's minimum.
        const engine::Vec2 offset = _tableView->getContentOffset();
        _tableView->reloadData();
        _tableView->setContentOffset(engine::Vec2(offset.x, _tableView->minContainerOffset().y), false);
    }
    adjustAlign();
}

void SettlementEventMissionTable::adjustAlign() {
    const SettlementEvent* event = findEvent();
    if (!_tableView || !event) return;
    // Three tiers of width 100 in a width of 500 make 300: scrolling is locked and the view starts
    // at (500 - 300) / 2 = 100. Six tiers make 600: scrolling stays on, and max turns -50 into 0.
    const float total = static_cast<float>(event->reward_tiers.size()) * _cellRect.size.width;
    const float width = getContentSize().width;
    // Exactly filling the width leaves scrolling on.
    _tableView->setTouchLocked(total < width);
    _tableView->setPosition(engine::Vec2(std::max((width - total) / 2.f, 0.f), 0.f));
}

void SettlementEventMissionTable::showRewardEffectAtCell(const std::vector<std::size_t>& indexes) {
    if (!_tableView) return;
    float delay = 0.f;
    for (std::size_t index : indexes) {
        // Only the cells on screen are made.
        engine::TableViewCell* cell = _tableView->cellAtIndex(static_cast<ssize_t>(index));
        auto* row = cell ? dynamic_cast<SettlementEventMissionItem*>(cell->getChildByTag(kItemTag)) : nullptr;
        // A skipped tier adds no delay. For indexes 1, 2 and 5 with no cell for 2, tier 1 is
        // stamped at 0 and tier 5 one kStampStep later, without a pause between them.
        if (!row) continue;
        row->showRewardEffect(delay);
        delay += kStampStep;
    }
}

// --- data source and delegate --------------------------------------------------------------------------------

ssize_t SettlementEventMissionTable::numberOfCellsInTableView(engine::TableView*) {
    const SettlementEvent* event = findEvent();
    return event ? static_cast<ssize_t>(event->reward_tiers.size()) : 0;
}

engine::Size SettlementEventMissionTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return _cellRect.size; }

engine::TableViewCell* SettlementEventMissionTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    SettlementEventMissionItem* row = nullptr;
    // The row comes back through the last argument. It can be null because createByCCB gives null
    // when the layout cannot be read.
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return SettlementEventMissionItem::createByCCB(); }, row);
    if (!row) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    const SettlementEvent* event = findEvent();
    if (!event || idx < 0) return cell;
    const auto tier = static_cast<std::size_t>(idx);
    const int32_t need = event->getNeedCntFromIdx(tier);
    SettlementEventMissionItem::RewardState state = SettlementEventMissionItem::CLAIMED;
    // With count 50 and reward_count 20, a need of 80 is short, 50 is waiting and 20 is claimed.
    // The test against count must come first, since a need of 80 is also above reward_count.
    if (need > event->count) {
        state = SettlementEventMissionItem::SHORT;
    } else if (need > event->reward_count) {
        state = SettlementEventMissionItem::WAITING;
    }
    // The last tier is marked for its own default timeline: of five tiers, index 4 gives 4 + 1 ==
    // 5.
    row->setInfo(event->event_id, tier, state, tier + 1 == event->reward_tiers.size());
    row->refresh();
    return cell;
}

// --- layout ----------------------------------------------------------------------------------------------------

void SettlementEventMissionTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a row; it is not kept.
    if (SettlementEventMissionItem* probe = SettlementEventMissionItem::createByCCB()) {
        NodeUtil::getNodeContentsRect(probe, _cellRect, false, -1);
    }
    // The row must be measured before this point, because tableCellSizeForIndex answers from
    // _cellRect and the view may ask as soon as it is set up.
    _tableView = SettlementEventMissionTableView::create(this, getContentSize());
    if (_tableView) _tableView->showAsRow(this, this);
}
