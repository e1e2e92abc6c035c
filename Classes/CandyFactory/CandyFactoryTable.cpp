/*
 * Shows the current factory's products as a row of table cells. Loading the node measures one item
 * and creates the view; refresh then takes the products from the manager and reload redraws the
 * cells, keeping the scroll offset. Each cell asked for gets a product item tagged kItemTag, by
 * which getItemForId finds it again. The row holds pointers to the manager's product entries, not
 * copies.
 */
#include "CandyFactory/CandyFactoryTable.h"

#include "CandyFactory/CandyFactoryTableItem.h"
#include "CandyFactory/CandyFactoryTableView.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Frame/GameLog.h"
#include "UI/TableCells.h"
#include "Util/NodeUtil.h"
#include "engine/extensions/TableViewCell.h"

void CandyFactoryTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // This item serves only to be measured: its contents, plus the pad, give the one size used for
    // all cells. If it cannot be read there is no table view, and the other methods do nothing.
    CandyFactoryTableItem* sample = CandyFactoryTableItem::createByCCB();
    if (!sample) return;
    NodeUtil::getNodeContentsRect(sample, m_cellRect, false, -1);
    m_cellRect.size.width += kCellWidthPad;
    m_tableView = CandyFactoryTableView::create(this, getContentSize());
    if (!m_tableView) return;
    adjustAlign();
    m_tableView->showAsRow(this, this);
}

ssize_t CandyFactoryTable::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(m_products.size()); }

engine::Size CandyFactoryTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return m_cellRect.size; }

CandyFactoryTableItem* CandyFactoryTable::createItem() {
    CandyFactoryTableItem* item = CandyFactoryTableItem::createByCCB();
    if (item) item->setTag(kItemTag);
    return item;
}

engine::TableViewCell* CandyFactoryTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The screen is looked for two levels up, so no cell can be made while the row is not yet
    // attached that deep.
    if (idx < 0 || idx >= static_cast<ssize_t>(m_products.size()) || !getParent() || !getParent()->getParent()) {
        return nullptr;
    }
    CandyFactoryTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [this] { return createItem(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    item->setItemInfo(m_products[idx], dynamic_cast<CandyFactoryUI*>(getParent()->getParent()));
    return cell;
}

void CandyFactoryTable::adjustAlign() {
    if (!m_tableView) return;
    const float rowWidth = getContentSize().width;
    const float cellsWidth = static_cast<float>(m_products.size()) * m_cellRect.size.width;
    m_tableView->setNoScroll(rowWidth > cellsWidth);
    // Half of the spare width goes to the left: three cells of 200 in a row of 700 leave 100, so
    // the view starts at 50. Four such cells give -100, so it starts at 0 and scrolls.
    const float x = rowWidth - cellsWidth;
    m_tableView->setPosition(engine::Vec2(x >= 0.f ? x / 2.f : 0.f, 0.f));
}

void CandyFactoryTable::refresh() {
    m_products.clear();
    if (CandyFactoryDataManager::checkInstance()) {
        CandyFactoryDataManager* manager = CandyFactoryDataManager::instance();
        m_products = manager->getProductInfos(manager->getCurClientActionID());
        // Nothing is drawn from this request here: the row is reloaded empty below, and the
        // products appear with a later refresh.
        if (m_products.empty()) manager->reqProductInfo(manager->isSingleMode());
    }
    reload();
}

void CandyFactoryTable::reload() {
    if (!m_tableView) return;
    // Read before the reload and written back after it, so the player's place in the row is kept.
    // The alignment comes last because the number of cells may have changed.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
    adjustAlign();
}

void CandyFactoryTable::offsetToEnd() {
    if (m_tableView) m_tableView->setContentOffset(m_tableView->minContainerOffset(), false);
}

CandyFactoryTableItem* CandyFactoryTable::getItemForId(int productId) const {
    if (!m_tableView) return nullptr;
    for (std::size_t i = 0; i < m_products.size(); ++i) {
        if (!m_products[i] || m_products[i]->productId != productId) continue;
        // Only the first entry with this id is looked at. A product scrolled out of view may have
        // no cell, which gives null.
        engine::TableViewCell* cell = m_tableView->cellAtIndex(static_cast<ssize_t>(i));
        return cell ? dynamic_cast<CandyFactoryTableItem*>(cell->getChildByTag(kItemTag)) : nullptr;
    }
    return nullptr;
}
