/*
 * Lists the collection points of one toy, one row per level that earns them. Loading the layout
 * measures a sample row and builds the view, which stays empty until a toy is set and refresh
 * reloads it. The table then answers the view's questions about row count, size and content, and
 * passes its toy and an index to each row. A row looks up its level and points by the toy's grade,
 * but its earned state by the toy's id. The toy is held as a plain pointer, so it must outlive its
 * use here.
 */
#include "UI/CommonInfoPopup.h"

#include <new>

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "Toy/ToyMgr.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/TableCells.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"

namespace {
// The first row sits below the list's top edge.
constexpr float kFirstRowExtraHeight = 9.0f;
}  // namespace

// --- view ------------------------------------------------------------------------------------------------

CommonToyballInfoPopupPointTableView* CommonToyballInfoPopupPointTableView::create(
    engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) CommonToyballInfoPopupPointTableView(), dataSource, viewSize, nullptr);
}

void CommonToyballInfoPopupPointTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Only moves are dropped; the other touch events still reach the base view.
    if (GameServices::tutorialShown()) return;
    KovaTableView::onTouchMoved(touch, event);
}

// --- table -----------------------------------------------------------------------------------------------

void CommonToyballInfoPopupPointTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The sample serves only to measure a row and is not added to the table. Measuring comes
    // before the view is made, because the view takes its row sizes from m_cellRect.
    if (CommonToyballInfoPopupPointTableItem* sample = CommonToyballInfoPopupPointTableItem::createByCCB()) {
        NodeUtil::getNodeContentsRect(sample, m_cellRect, false, -1);
    }
    m_tableView = CommonToyballInfoPopupPointTableView::create(this, getContentSize());
    if (m_tableView) m_tableView->showAsTopDownList(this, this);
}

void CommonToyballInfoPopupPointTable::refresh() {
    if (!m_tableView) return;
    const float x = m_tableView->getContentOffset().x;
    m_tableView->reloadData();
    // The offset is read after the reload because it depends on the new content height. With a
    // view 300 high and 500 of rows, the minimum is -200, which puts the first row at the top
    // edge.
    m_tableView->setContentOffset(engine::Vec2(x, m_tableView->minContainerOffset().y), false);
}

ssize_t CommonToyballInfoPopupPointTable::numberOfCellsInTableView(engine::TableView*) {
    if (!m_toy) return 0;
    return DataMgr::instance()->getTbFactor()->getToyCollectionPointCount(m_toy->getGrade());
}

engine::Size CommonToyballInfoPopupPointTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    // The first row alone is taller: a measured height of 60 becomes 69 for index 0 and stays 60
    // for the others.
    if (idx == 0) return engine::Size(m_cellRect.size.width, m_cellRect.size.height + kFirstRowExtraHeight);
    return m_cellRect.size;
}

engine::TableViewCell* CommonToyballInfoPopupPointTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    CommonToyballInfoPopupPointTableItem* row = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, CommonToyballInfoPopupPointTableItem::kCellTag,
                                               [] { return CommonToyballInfoPopupPointTableItem::createByCCB(); }, row);
    if (!row) {
        GAME_FAILED_CHECK("CommonToyballInfoPopupPointTableItem is nullptr.");
        return cell;
    }
    // Toy and index go in before refresh, which reads both. They are set on every call because a
    // reused cell may still hold another row's values.
    row->setToy(m_toy);
    row->setIndex(static_cast<int>(idx));
    row->refresh();
    return cell;
}

// --- row -------------------------------------------------------------------------------------------------

CommonToyballInfoPopupPointTableItem* CommonToyballInfoPopupPointTableItem::createByCCB() {
    auto* row = LayoutFile::read<CommonToyballInfoPopupPointTableItem>(
        kLayoutFile, {{"CommonToyballInfoPopupPointTableItem", CommonToyballInfoPopupPointTableItemLoader::loader()}});
    // The row keeps its own counted reference to the manager, since refresh needs it long after
    // the layout is read.
    if (row) row->setAnimationManager(LayoutFile::animationManagerOf(row));
    return row;
}

void CommonToyballInfoPopupPointTableItem::setAnimationManager(engine::AnimationManager* manager) {
    m_animationManager = manager;
}

void CommonToyballInfoPopupPointTableItem::refresh() {
    if (!m_toy) return;
    int level = 0;
    int point = 0;
    DataMgr::instance()->getTbFactor()->getToyCollectionPointByIndex(m_toy->getGrade(), m_index, level, point);
    CommonUtil::setString(m_lblLevel, make_string() << "Lv." << level);
    CommonUtil::setString(m_lblPoint, make_string() << "+" << point);
    const int earned = ToyMgr::instance()->getEarnedCollectedPointLevel(m_toy->getId());
    // Levels up to and including the earned one count as done: with 5 earned, rows for levels 3
    // and 5 play "done" and one for level 10 plays "normal".
    CommonUtil::runAnimationsForSequenceNamed(m_animationManager.get(), level <= earned ? "done" : "normal");
}

bool CommonToyballInfoPopupPointTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                                     engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", m_lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_point", m_lblPoint)) return true;
    return false;
}
