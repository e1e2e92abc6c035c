/*
 * Builds the horizontal row of cards once its layout node has loaded, then keeps it filled and
 * placed. onNodeLoaded measures one sample card, and that stored size drives the cell size, the
 * centring and the scroll targets, so nothing here works before it. On a reload each cell is told
 * its slot index and its card draws itself. The view's open-animation lock is shared: adjustAlign
 * sets it from the row's width, and startRunAction holds it until a card lands.
 */
#include "BlockGame/BlockGameLobbyTable.h"

#include <cmath>

#include "BlockGame/BlockGameLobbyTableItem.h"
#include "BlockGame/BlockGameLobbyTableView.h"
#include "Frame/GameLog.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/extensions/TableViewCell.h"

namespace {

constexpr float kCardGap = 25.f;
constexpr float kCentreShift = 20.f;
constexpr float kRunInHeight = 200.f;
constexpr float kRunInStep = 0.06f;
constexpr float kRunInSeconds = 0.35f;
constexpr float kRunInEase = 0.8f;

}  // namespace

void BlockGameLobbyTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_tableView || !canShowList()) return;
    BlockGameLobbyTableItem* sample = BlockGameLobbyTableItem::createByCCB();
    if (!sample) return;
    // The sample is measured and not added to the row; the view must be built after this, because
    // it asks for cell sizes taken from this rect.
    NodeUtil::getNodeContentsRect(sample, _cellRect, false, -1);
    // The gap is part of every cell, so rowWidth() counts one after the last card too.
    _cellRect.size.width += kCardGap;
    _tableView = BlockGameLobbyTableView::create(this, getContentSize());
    adjustAlign();
    if (_tableView) _tableView->showAsRow(this, this);
}

engine::TableViewCell* BlockGameLobbyTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    BlockGameLobbyTableItem* card = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kCardTag, [] { return BlockGameLobbyTableItem::createByCCB(); }, card);
    if (!card) {
        GAME_FAILED_CHECK("item is nullptr.");
        return cell;
    }
    // The slot goes in first, since refresh() draws whatever slot the card holds.
    card->setSlot(static_cast<int>(idx));
    card->refresh();
    return cell;
}

void BlockGameLobbyTable::reload() {
    if (!_tableView) return;
    // Read before the reload and put back without animation, so a redraw does not move a row the
    // player has scrolled.
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    _tableView->setContentOffset(offset, false);
    adjustAlign();
}

void BlockGameLobbyTable::adjustAlign() {
    if (!_tableView) return;
    const float width = getContentSize().width;
    _tableView->setOpenAnimationLock(rowWidth() < width);
    // In a layer 1000 wide, a 900 row starts at (1000 - 900) / 2 + 20 = 70; an 1100 row gives -30
    // and is held at 0.
    const float x = (width - rowWidth()) / 2.f + kCentreShift;
    _tableView->setPosition(x < 0.f ? 0.f : x, 0.f);
}

BlockGameLobbyTableItem* BlockGameLobbyTable::getSelectedItem() const {
    const ssize_t index = _tableView ? _tableView->getTouchedCellIndex() : engine::INVALID_INDEX;
    engine::TableViewCell* cell = index == engine::INVALID_INDEX ? nullptr : _tableView->cellAtIndex(index);
    return cell ? dynamic_cast<BlockGameLobbyTableItem*>(cell->getChildByTag(kCardTag)) : nullptr;
}

void BlockGameLobbyTable::offsetToEnd() {
    if (_tableView) _tableView->setContentOffset(_tableView->minContainerOffset(), false);
}

void BlockGameLobbyTable::setCellPositionToFirst(int index) {
    engine::GLView* glView = engine::Director::getInstance()->getOpenGLView();
    if (!_tableView || !glView) return;
    const float spare = std::trunc(glView->getDesignResolutionSize().width) - rowWidth();
    if (spare >= 0.f) return;
    // With cells 300 wide, card 2 needs the offset -600; a negative index ends at 0.
    const float x = -(_cellRect.size.width * static_cast<float>(index));
    _tableView->setContentOffset(engine::Vec2(x < 0.f ? x : 0.f, _tableView->getContentOffset().y), false);
}

void BlockGameLobbyTable::startRunAction(engine::Node* card, float x, int index) {
    if (!card) return;
    card->stopAllActions();
    if (_tableView) _tableView->setOpenAnimationLock(true);
    card->setPosition(x, kRunInHeight);
    // Card 2 waits 0.12 s, falls for 0.35 s and so lands at 0.47 s. Stopping the card's earlier
    // actions above also drops their pending callback.
    card->runAction(engine::Sequence::create(
        {engine::DelayTime::create(static_cast<float>(index) * kRunInStep),
         engine::EaseIn::create(engine::MoveTo::create(kRunInSeconds, engine::Vec2(x, 0.f)), kRunInEase),
         engine::CallFunc::create([this] { callback_action_complete(); })}));
}

void BlockGameLobbyTable::callback_action_complete() {
    // A row that fits stays locked, as adjustAlign left it.
    if (_tableView && rowWidth() >= getContentSize().width) _tableView->setOpenAnimationLock(false);
}
