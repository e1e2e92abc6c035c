/*
 * Maps the picker's flat toy list onto rows of three cards. The list belongs to the picker; this
 * layer keeps a pointer to it and a vector of the places that pass the colour filter, from which
 * the row count and each card's toy are read. Those places go stale when the list is reordered or
 * the colour changes, so reloadData has to follow either.
 */
#include "BlockGame/BlockGameLobbySelectToyTableLayer.h"

#include <algorithm>

#include "BlockGame/BlockGameLobbySelectToyCell.h"
#include "BlockGame/BlockGameLobbySelectToyTableView.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "engine/extensions/TableViewCell.h"

namespace {

bool hasColor(int64_t toyClientActionId, COLOR_TYPE color) {
    const Toy* toy = ToyMgr::instance()->getToyFromClientActionId(toyClientActionId);
    const TbToy* record = toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr;
    // A toy missing from the registry or the toy table matches no colour. Under COLOR_ALL it still
    // takes a place, since sortAttribute does not look it up then.
    if (!record) return false;
    const std::vector<COLOR_TYPE>& colors = record->getColors();
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

}  // namespace

void BlockGameLobbySelectToyTableLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A view that already exists is kept, so a repeated call does not build a second one.
    if (_tableView || !canShowList()) return;
    _tableView = showList(BlockGameLobbySelectToyTableView::create(this, getContentSize()));
}

ssize_t BlockGameLobbySelectToyTableLayer::numberOfCellsInTableView(engine::TableView*) {
    return rowCountWithEnd(static_cast<int>(_shownIndices.size()), kColumns);
}

engine::Size BlockGameLobbySelectToyTableLayer::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    // The closing row has no height; idx > 0 keeps a row that stands alone at full height.
    const bool lastRow = idx > 0 && idx == numberOfCellsInTableView(table) - 1;
    return engine::Size(kRowWidth, lastRow ? 0.f : kRowHeight);
}

engine::TableViewCell* BlockGameLobbySelectToyTableLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    BlockGameLobbySelectToyCell* row = nullptr;
    engine::TableViewCell* cell = cellWithRow(table, kRowTag, row);
    if (!row) {
        GAME_FAILED_CHECK("check cell.");
        return cell;
    }
    if (!_toys) return cell;
    for (int i = 0; i < kColumns; ++i) {
        // Row 2, card 1 is shown place 2 * 3 + 1 = 7. Past the end, place becomes the list's size,
        // which fails the next test and hands the card 0, so it is hidden.
        const std::size_t shown = static_cast<std::size_t>(idx) * kColumns + static_cast<std::size_t>(i);
        const std::size_t place = shown < _shownIndices.size() ? _shownIndices[shown] : _toys->size();
        row->setToy(i, place < _toys->size() ? (*_toys)[place] : 0);
    }
    return cell;
}

void BlockGameLobbySelectToyTableLayer::reloadData() {
    if (!_toys || !_tableView) return;
    // The places are rebuilt before the view reloads, because the reload takes its row count from
    // them.
    sortAttribute();
    _tableView->reloadData();
}

void BlockGameLobbySelectToyTableLayer::sortAttribute() {
    if (!_toys) return;
    _shownIndices.clear();
    for (std::size_t place = 0; place < _toys->size(); ++place) {
        if (_selectColor == COLOR_ALL || hasColor((*_toys)[place], _selectColor)) _shownIndices.push_back(place);
    }
}

void BlockGameLobbySelectToyTableLayer::setCellPositionOnTop(int row, bool animated) {
    if (!_tableView) return;
    const float height = tableCellSizeForIndex(_tableView, row).height;
    // The smallest offset shows the top of the list, and each full row above adds 70. With a
    // minimum of -300, row 2 gives -160; row 5 would give 50 and is held at 0, the list's end.
    const float y = std::min(0.f, _tableView->minContainerOffset().y + height * static_cast<float>(row));
    _tableView->setContentOffset(engine::Vec2(_tableView->getContentOffset().x, y), animated);
}

void BlockGameLobbySelectToyTableLayer::runOpenAction() {
    revealRows<BlockGameLobbySelectToyCell>(
        _tableView, kRowTag,
        [this](engine::Node* row, int order, bool carriesEnd) {
            // Both callbacks end in callback_action_complete, so the touch lock comes off
            // whichever of them runs.
            startRowReveal<BlockGameLobbySelectToyCell>(_tableView, row, order, carriesEnd, [this] { callback_action_complete(); });
        },
        [this] { callback_action_complete(); });
}

void BlockGameLobbySelectToyTableLayer::callback_action_complete() {
    if (_tableView) _tableView->setOpenAnimationLock(false);
}
