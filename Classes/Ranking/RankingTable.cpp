/*
 * Feeds a scrolling list with ranking rows and staggers their appearance. The row count comes from
 * the board and is kept in _rowCount until reload clears it, so a changed list shows its new
 * length only after a reload. onNodeLoaded measures a row and builds the view, which then asks
 * back for counts, sizes and cells. runOpenAction locks touch and hands the cells in use to
 * startRunAction; either a row or runOpenAction itself must then reach callback_action_complete,
 * or the list stays locked.
 */
#include "Ranking/RankingTable.h"

#include <algorithm>
#include <vector>

#include "Frame/GameLog.h"
#include "Ranking/RankingItem.h"
#include "Ranking/RankingTableView.h"
#include "Ranking/RankingUI.h"
#include "Town/StageTown.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/extensions/TableViewCell.h"

void RankingTable::setOnDidScroll(engine::CallFunc* callFunc) {
    if (callFunc) _onDidScroll = callFunc;
}

RankingUI* RankingTable::getRankingUI() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getRankingUI() : nullptr;
}

// --- reloads ---------------------------------------------------------------------------------------------------

void RankingTable::reload(bool opening) {
    // Cleared first, so that the count asked for during the reload comes from the board's present
    // list. The offset is read before reloadData to put the same stretch of the list back
    // afterwards.
    _rowCount = 0;
    if (_tableView) {
        const engine::Vec2 offset = _tableView->getContentOffset();
        _tableView->reloadData();
        _tableView->setContentOffset(opening ? _tableView->minContainerOffset() : offset, false);
    }
    if (opening) runOpenAction();
}

void RankingTable::reloadOnPositionSet(int row) {
    // reload(false) leaves the opening out, because runOpenAction animates just the cells in use
    // when it is called: the row has to be in place first.
    reload(false);
    setCellPositionToFirst(row);
    runOpenAction();
}

void RankingTable::setCellPositionToFirst(int row) {
    if (!_tableView) return;
    const float top = _tableView->minContainerOffset().y;
    _tableView->setContentOffset(engine::Vec2(0.f, top), false);
    const std::vector<float> starts = _tableView->getCellsPosition();
    if (row < 0 || row >= static_cast<int>(starts.size())) return;
    // With top at -600, a row starting at 300 gives -304, which leaves the gap above it. A start
    // of 0 gives -604 and is clamped back to -600, so the list never rests beyond its ends.
    const float y = std::clamp(top + starts[row] - kRowTopGap, top, _tableView->maxContainerOffset().y);
    _tableView->setContentOffset(engine::Vec2(_tableView->getContentOffset().x, y), false);
}

// --- the opening -------------------------------------------------------------------------------------------------

void RankingTable::runOpenAction() {
    if (!_tableView) return;
    _tableView->setTouchLocked(true);
    std::vector<engine::TableViewCell*> used = _tableView->getUsedCell();
    // Sorted by index so that the delays grow down the list, whatever order the view returns its
    // cells in.
    std::sort(used.begin(), used.end(),
              [](engine::TableViewCell* a, engine::TableViewCell* b) { return a->getIdx() < b->getIdx(); });
    ssize_t highest = -1;
    for (engine::TableViewCell* cell : used) highest = std::max(highest, cell->getIdx());
    const std::vector<float> starts = _tableView->getCellsPosition();
    bool unlockPlanned = false;
    int order = 0;
    for (engine::TableViewCell* cell : used) {
        const ssize_t idx = cell->getIdx();
        const float position = idx >= 0 && idx < static_cast<ssize_t>(starts.size()) ? starts[idx] : 0.f;
        // The |= still calls startRunAction once unlockPlanned is true; a short-circuiting ||
        // would leave the remaining rows without their opening.
        unlockPlanned |= startRunAction(cell->getChildByTag(kItemTag), position, order++, idx == highest);
    }
    // No row plays its opening to the end (none in view, or the last one lost its entry): nothing to wait for.
    if (!unlockPlanned) callback_action_complete();
}

bool RankingTable::startRunAction(engine::Node* entry, float, int order, bool last) {
    auto* item = dynamic_cast<RankingItem*>(entry);
    if (!item || !_tableView) return false;
    // The spacer stays hidden and runs no sequence, so as the last cell it has to release the lock
    // itself.
    if (item->getIdx() >= static_cast<int>(numberOfCellsInTableView(_tableView)) - 1) {
        item->setVisible(false);
        if (last) callback_action_complete();
        return last;
    }
    // A new reload can come while this row still waits for its turn; its old sequence must not run
    // beside the new one.
    item->stopAllActions();
    item->setVisible(false);
    const RankingUI* board = getRankingUI();
    const bool shown = !board || board->getRankingInfoAtIdx(order);
    // The sequence runs later, so its steps hold references that keep the row and the table alive
    // until then.
    engine::RefPtr<RankingItem> held(item);
    engine::RefPtr<RankingTable> self(this);
    // The row of order 3 waits 3 * 0.05 = 0.15 seconds.
    std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(order * kOpenStep),
                                                    engine::CallFunc::create([held, shown] {
                                                        held->setVisible(shown);
                                                        held->runOpenAnimation();
                                                    })};
    if (last) steps.push_back(engine::CallFunc::create([self] { self->callback_action_complete(); }));
    item->runAction(engine::Sequence::create(steps));
    return last;
}

void RankingTable::callback_action_complete() {
    if (_tableView) _tableView->setTouchLocked(false);
}

// --- data source and delegate --------------------------------------------------------------------------------------

ssize_t RankingTable::numberOfCellsInTableView(engine::TableView*) {
    // Even an empty list counts 1 with its spacer, so 0 is free to mean "not counted". Without a
    // board the 0 is not kept, and the next call asks again.
    if (_rowCount > 0) return _rowCount;
    const RankingUI* board = getRankingUI();
    if (!board) return 0;
    _rowCount = static_cast<ssize_t>(board->getRankingListSize()) + 1;
    return _rowCount;
}

engine::Size RankingTable::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    engine::Size size = _rowRect.size;
    if (idx == 0) size.height += kTopMargin;
    // The idx != 0 test matters for an empty list, whose single row is first and last at once: it
    // keeps the row height plus 8.
    if (idx != 0 && idx == numberOfCellsInTableView(table) - 1) size.height = kTopMargin;
    return size;
}

engine::TableViewCell* RankingTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    RankingItem* item = nullptr;
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        item = dynamic_cast<RankingItem*>(cell->getChildByTag(kItemTag));
        if (!item) {
            GAME_FAILED_CHECK("RankingItem is nullptr.");
            return cell;
        }
    } else {
        cell = engine::TableViewCell::create();
        item = RankingItem::createByCCB();
        if (item) cell->addChild(item, 0, kItemTag);
    }
    if (!item) return cell;
    item->setIdx(static_cast<int>(idx));
    const bool spacer = idx == numberOfCellsInTableView(table) - 1;
    if (!spacer) item->refresh(static_cast<unsigned long>(idx));
    // Set both ways, since a reused cell may have been hidden as the spacer or by an opening.
    item->setVisible(!spacer);
    return cell;
}

void RankingTable::scrollViewDidScroll(engine::ScrollView*) {
    if (_onDidScroll) _onDidScroll->execute();
}

// --- layout ----------------------------------------------------------------------------------------------------------

void RankingTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The probe only measures a row; it is not kept.
    if (RankingItem* probe = RankingItem::createByCCB()) NodeUtil::getNodeContentsRect(probe, _rowRect, false, -1);
    // Built after the measuring, because tableCellSizeForIndex answers from _rowRect.
    _tableView = RankingTableView::create(this, getContentSize());
    if (_tableView) _tableView->showAsTopDownList(this, this);
}
