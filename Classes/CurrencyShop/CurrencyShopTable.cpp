/*
 * Feeds the active tab's entries to a horizontal table view, as its data source and delegate.
 * reload fixes the cell size and the number of entries on sale first, because the view's size and
 * cell callbacks work from both. An entry not on sale keeps its index with a cell of no size, so a
 * table index is also an index into the manager's list.
 */
#include "CurrencyShop/CurrencyShopTable.h"

#include <algorithm>

#include "CurrencyShop/CurrencyShopMgr.h"
#include "CurrencyShop/CurrencyShopTableItem.h"
#include "CurrencyShop/CurrencyShopTableView.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "UI/RowDropIn.h"
#include "UI/TableCells.h"
#include "engine/extensions/TableViewCell.h"

namespace {

constexpr RowDropIn kDropIn{CurrencyShopTable::kSlideHeight, CurrencyShopTable::kSlideStep,
                             CurrencyShopTable::kSlideDuration, CurrencyShopTable::kSlideEaseRate};

CurrencyShopMgr* shop() { return CurrencyShopMgr::instance(); }

// The entry at a position, without the failed check of one past the list.
const CurrencyShopItem* entryAt(ssize_t idx) {
    const CurrencyShopMgr::Items& items = shop()->getCurrencyShopItems();
    return idx >= 0 && idx < static_cast<ssize_t>(items.size()) ? &items[static_cast<std::size_t>(idx)] : nullptr;
}

bool onSale(const CurrencyShopItem& item) { return item.isOnSale(EnvMgr::instance()->getCurrentTime()); }

}  // namespace

void CurrencyShopTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The measuring cell is not kept.
    if (CurrencyShopTableItem* sample = CurrencyShopTableItem::createByCCB()) m_templateRect = sample->getItemRect();
    m_tableView = CurrencyShopTableView::create(this, getContentSize());
    if (!m_tableView) return;
    m_tableView->showAsRow(this, this);
}

// --- rebuilding ------------------------------------------------------------------------------------------------

void CurrencyShopTable::reload() {
    // Each reload starts from the measured size, so the extra width does not add up: a button 200
    // wide gives 210 on the package tab and 205 on the others, however often the list is reloaded.
    m_cellRect = m_templateRect;
    const bool package = shop()->getTabType() == CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE;
    m_cellRect.size.width += package ? kPackageCellExtra : kCellExtra;
    if (!m_tableView) return;
    // Must be zero before reloadData, since the size callback only ever moves it forward.
    m_firstShownIndex = 0;
    m_visibleCount = static_cast<uint64_t>(shop()->getCurrencyShopVisibleItemCount());
    // Only x goes back to the row's start; y is carried over the reload.
    engine::Vec2 offset = m_tableView->getContentOffset();
    offset.x = 0.f;
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
    m_tableView->dropInCells(kDropIn);
}

void CurrencyShopTable::refresh() {
    if (m_tableView) m_tableView->refreshCells();
}

void CurrencyShopTable::updateCell() {
    if (!m_tableView) return;
    for (engine::TableViewCell* cell : m_tableView->getUsedCell()) {
        if (auto* item = dynamic_cast<CurrencyShopTableItem*>(cell->getChildByTag(kItemTag))) item->updateItem();
    }
}

// --- cells ---------------------------------------------------------------------------------------------------------

ssize_t CurrencyShopTable::numberOfCellsInTableView(engine::TableView*) { return shop()->getCurrencyShopItemCount(); }

bool CurrencyShopTable::rowOverflows() const {
    // In a row 960 wide, four visible cells of 205 take 820 and fit, while five take 1025 and
    // overflow.
    return static_cast<float>(m_visibleCount) * m_cellRect.size.width > getContentSize().width;
}

float CurrencyShopTable::centringPad() const {
    // Four cells of 205 count as 820 - 5 = 815, so a row 960 wide gets a pad of 72.5 on the left.
    const float used = static_cast<float>(m_visibleCount) * m_cellRect.size.width - kCentringTerm;
    return (getContentSize().width - used) / 2.f;
}

engine::Size CurrencyShopTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const engine::Size cell = m_cellRect.size;
    const CurrencyShopItem* item = entryAt(idx);
    if (item && !onSale(*item)) {
        // Moves past the leading entries that are not on sale. This relies on the view asking for
        // sizes in ascending order from 0: with entries 0 and 1 off sale it goes from 0 to 1 to 2
        // and stays there.
        if (idx == m_firstShownIndex) ++m_firstShownIndex;
        return engine::Size();
    }
    if (rowOverflows()) {
        const ssize_t last = shop()->getCurrencyShopItemCount() - 1;
        if (idx == m_firstShownIndex || idx == last) return engine::Size(cell.width + kRowEndPad, cell.height);
        return cell;
    }
    if (idx == 0) return engine::Size(std::max(0.f, cell.width + centringPad()), cell.height);
    return cell;
}

engine::TableViewCell* CurrencyShopTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    CurrencyShopTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return CurrencyShopTableItem::createByCCB(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    float x = 0.f;
    // The first cell was made wider by this same amount, so moving its content right leaves the
    // space on the left of the row.
    if (idx == 0) x = rowOverflows() ? kRowEndPad : centringPad();
    item->setPosition(engine::Vec2(x, 0.f));
    // The id has to be set before refresh, which finds the entry through it.
    if (const CurrencyShopItem* entry = entryAt(idx)) {
        item->setVisible(onSale(*entry));
        item->setItemInfo(shop()->idOf(*entry), static_cast<int>(idx));
        item->refresh();
    }
    // A cell taken up in the middle of a slide would otherwise appear displaced or go on moving.
    cell->stopAllActions();
    cell->setPositionY(0.f);
    return cell;
}
