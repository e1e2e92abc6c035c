/*
 * Serves the table view as its data source and delegate, giving it one row per entry of the gift
 * list in the data manager. Row size comes from a single measured sample, and rows are refilled as
 * the view asks for them. The tooltip is a child of this layer rather than of a row, so it is
 * placed by adding up row position, scroll offset and button offset.
 */
#include "Social/SocialGiftTableLayer.h"

#include <vector>

#include "Data/DataMgr.h"
#include "Data/TbSocialRecords.h"
#include "Frame/GameLog.h"
#include "Social/SocialGiftTableCell.h"
#include "Social/SocialGiftTableView.h"
#include "Social/SocialGiftTooltipUI.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

void SocialGiftTableLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The sample is only measured.
    if (SocialGiftTableCell* sample = SocialGiftTableCell::createByCCB())
        NodeUtil::getNodeContentsRect(sample, _cellRect, false, -1);
    // The view asks this layer for row sizes, so the sample has to be measured first.
    _tableView = SocialGiftTableView::create(this, getContentSize());
    if (!_tableView) return;
    _tableView->setPosition(engine::Vec2(0.f, 0.f));
    _tableView->showAsTopDownList(this, this);
}

void SocialGiftTableLayer::reload() {
    if (_tableView) _tableView->reloadData();
}

// --- rows ------------------------------------------------------------------------------------------------------

ssize_t SocialGiftTableLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(DataMgr::instance()->getSocialGiftInfoList().size());
}

engine::Size SocialGiftTableLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) { return _cellRect.size; }

engine::TableViewCell* SocialGiftTableLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    DataMgr* data = DataMgr::instance();
    const std::vector<SocialGiftInfo> kinds = data->getSocialGiftInfoList();
    // With 5 kinds only 0 to 4 pass; the check precedes the cast index's use.
    if (idx < 0 || static_cast<std::size_t>(idx) >= kinds.size()) return nullptr;
    SocialGiftTableCell* content = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kCellTag, [] { return SocialGiftTableCell::createByCCB(); }, content);
    if (!content) {
        GAME_FAILED_CHECK("check SocialGiftTableCell.");
        return cell;
    }
    // The row needs its list and index for the tooltip, and a reused row still holds its former
    // index.
    content->setTableInfo(this, idx);
    if (const SocialGiftInfo* kind = data->getSocialGiftInfoListAt(static_cast<int>(idx))) content->setInfo(kind);
    return cell;
}

// --- the tooltip ---------------------------------------------------------------------------------------------

void SocialGiftTableLayer::showGiftTooltip(ssize_t index, const SocialGiftInfo* kind, const engine::Vec2& offset) {
    // Removing the old tooltip first keeps the tag unique, so hideGiftTooltip finds the right one.
    hideGiftTooltip();
    SocialGiftTooltipUI* tooltip = SocialGiftTooltipUI::createByCCB();
    if (!tooltip) return;
    addChild(tooltip, 0, kTooltipTag);
    tooltip->setGiftInfo(kind);
    engine::TableViewCell* row = _tableView ? _tableView->cellAtIndex(index) : nullptr;
    // A row at (0, 300), scrolled by (0, -120), with offset (215, 55) puts the tooltip at (215,
    // 235).
    if (row) tooltip->setPosition(row->getPosition() + _tableView->getContentOffset() + offset);
}

void SocialGiftTableLayer::hideGiftTooltip() {
    if (auto* tooltip = dynamic_cast<SocialGiftTooltipUI*>(getChildByTag(kTooltipTag))) tooltip->removeFromParentAndCleanup(true);
}
