/*
 * Feeds the popup's scrolling list from the current tab's list in SocialMgr, two users a row or
 * one. reload sets the tab and rebuilds from the top, after which the view asks back for row
 * count, sizes and cells; refreshCell redraws one user in the rows now in use.
 */
#include "Social/SocialListTable.h"

#include <vector>

#include "Frame/GameLog.h"
#include "Social/FriendInfo.h"
#include "Social/SocialListCell.h"
#include "Social/SocialListItem.h"
#include "Social/SocialListTableView.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

namespace {

constexpr const char* kInvalidTab = "invalid tab type.";

// Relies on the enum's order: the tabs from TAB_FRIENDS to TAB_SEARCH are paired.
bool showsTwoARow(FRIEND_LIST_TAB_TYPE tab) {
    return tab >= FRIEND_LIST_TAB_TYPE::TAB_FRIENDS && tab <= FRIEND_LIST_TAB_TYPE::TAB_SEARCH;
}

// Null past the end leaves that half of the row empty.
const FriendInfo* entryAt(const std::vector<FriendInfo>& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

void SocialListTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Measures a sample row first, since the view asks for row sizes.
    if (SocialListCell* sample = SocialListCell::createByCCB()) NodeUtil::getNodeContentsRect(sample, _cellRect, false, -1);
    _view = SocialListTableView::create(this, getContentSize());
    if (_view) _view->showAsTopDownList(this, this);
}

void SocialListTable::reload(FRIEND_LIST_TAB_TYPE tab) {
    _tabType = tab;
    refresh();
}

void SocialListTable::refresh() {
    if (!_view) return;
    const float x = _view->getContentOffset().x;
    _view->reloadData();
    // Read after the reload, as it depends on the new height: 1000 of rows in a view 400 high
    // gives -600, the first row at the top.
    _view->setContentOffset(engine::Vec2(x, _view->minContainerOffset().y), false);
}

void SocialListTable::refreshCell(int64_t userId) {
    if (!_view) return;
    for (engine::TableViewCell* row : _view->getUsedCell()) {
        auto* cell = dynamic_cast<SocialListCell*>(row->getChildByTag(kCellTag));
        if (!cell) continue;
        for (SocialListItem* item : {cell->getLeftItem(), cell->getRightItem()}) {
            // An entry whose user has left the list is skipped. Rows out of use need nothing, as
            // tableCellAtIndex fills them anew.
            if (item && item->getUserId() == userId && item->getFriendInfo()) item->refresh();
        }
    }
}

ssize_t SocialListTable::numberOfCellsInTableView(engine::TableView*) {
    const std::vector<FriendInfo>* list = FriendListTab::shownList(_tabType);
    if (!list) {
        GAME_FAILED_CHECK(kInvalidTab);
        return 0;
    }
    const auto users = static_cast<ssize_t>(list->size());
    // Rounds up: 5 users take 3 rows, 4 take 2.
    return showsTwoARow(_tabType) ? (users + 1) / 2 : users;
}

engine::Size SocialListTable::tableCellSizeForIndex(engine::TableView*, ssize_t row) {
    engine::Size size = _cellRect.size;
    if (row == 0) size.height += kFirstRowExtra;
    return size;
}

engine::TableViewCell* SocialListTable::tableCellAtIndex(engine::TableView* table, ssize_t row) {
    SocialListCell* cell = nullptr;
    engine::TableViewCell* rowCell = cellWithItem(table, kCellTag, [] { return SocialListCell::createByCCB(); }, cell);
    if (!cell) {
        GAME_FAILED_CHECK("SocialListItem is nullptr.");
        return rowCell;
    }
    const std::vector<FriendInfo>* list = FriendListTab::shownList(_tabType);
    if (!list) {
        GAME_FAILED_CHECK(kInvalidTab);
        // A reused row still holds its former users, so it is emptied.
        cell->setInfo(nullptr, nullptr, _tabType);
        return rowCell;
    }
    const auto index = static_cast<std::size_t>(row);
    if (showsTwoARow(_tabType)) {
        // Row 2 takes entries 4 and 5; with 5 users its right half gets null.
        cell->setInfo(entryAt(*list, 2 * index), entryAt(*list, 2 * index + 1), _tabType);
    } else {
        cell->setInfo(entryAt(*list, index), nullptr, _tabType);
    }
    return rowCell;
}
