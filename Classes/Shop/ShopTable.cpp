/*
 * Turns one shop tab into a row of recycled cells. Between the static lists and the table view
 * stands m_indexList, which holds for each row a position in the tab's full list, so filtering
 * only rewrites these numbers and the records are fetched by position when a cell is filled. Row
 * width, centring, end pads and touch locking all derive from the length of that list and the
 * measured cell size. A change to the list therefore has to be followed by a table reload and by
 * adjustAlign.
 */
#include "Shop/ShopTable.h"

#include <algorithm>
#include <cmath>

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Shop/ShopTableItem.h"
#include "Shop/ShopTableView.h"
#include "Shop/ShopUI.h"
#include "UI/RowDropIn.h"
#include "UI/TableCells.h"
#include "Util/CommonUtil.h"
#include "engine/extensions/TableViewCell.h"

namespace {

constexpr RowDropIn kDropIn{200.f, 0.06f, 0.35f, 0.8f};

bool hasColour(const TbToy& toy, int colour) {
    const auto& colours = toy.getColors();
    return std::find(colours.begin(), colours.end(), static_cast<COLOR_TYPE>(colour)) != colours.end();
}

}  // namespace

void ShopTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The measuring cell is not kept.
    if (ShopTableItem* sample = ShopTableItem::createByCCB()) {
        m_cellRect = sample->getItemRect();
        m_cellRect.size.width += kItemGap;
    }
    m_tableView = ShopTableView::create(this, getContentSize());
    adjustAlign();
    if (m_tableView) m_tableView->showAsRow(this, this);
}

// --- the index list ------------------------------------------------------------------------------------------

int ShopTable::listSizeOf(int tab) {
    const DataMgr* data = DataMgr::instance();
    switch (tab) {
        case ShopUI::TOY_BALL: return static_cast<int>(data->getShopToyballList().size());
        case ShopUI::SHOWCASE: return static_cast<int>(data->getShopShowcaseList().size());
        case ShopUI::FACILITY: return static_cast<int>(data->getShopFacilityList().size());
        case ShopUI::DECORATION: return static_cast<int>(data->getShopDecoList().size());
        default: return 0;
    }
}

void ShopTable::reload(int tab) {
    // An unknown tab becomes 0, for which listSizeOf gives 0, so the row is simply empty. The
    // range test relies on the four tab values being consecutive.
    m_shopType = tab >= ShopUI::TOY_BALL && tab <= ShopUI::DECORATION ? tab : 0;
    initFilter();
    refresh();
}

void ShopTable::initFilter() {
    m_indexList.clear();
    const int size = listSizeOf(m_shopType);
    for (int i = 0; i < size; ++i) m_indexList.push_back(i);
}

void ShopTable::sortAttribute(int value) {
    // Cleared before the tab is looked at, so a tab with neither filter ends up with no rows.
    m_indexList.clear();
    const DataMgr* data = DataMgr::instance();
    if (m_shopType == ShopUI::DECORATION) {
        if (value == TbObject::DECO_NONE) {
            initFilter();
        } else {
            // What is stored is the position in the full list, not the row. With categories 2, 1,
            // 2 and a filter of 2 the list becomes 0, 2, so row 1 shows the record at position 2.
            const std::vector<TbObject*> list = data->getShopDecoList();
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i] && list[i]->getDecoCategory() == value) m_indexList.push_back(static_cast<int64_t>(i));
        }
    } else if (m_shopType == ShopUI::TOY_BALL) {
        if (value == COLOR_ALL) {
            initFilter();
        } else {
            const std::vector<const TbItem*> list = data->getShopToyballList();
            for (std::size_t i = 0; i < list.size(); ++i) {
                // A ball whose item has no linked toy has no colours to compare and drops out of
                // every colour filter, though it stays in the full list.
                const TbToy* toy = list[i] ? data->getTbToyLinkItemId(list[i]->getId()) : nullptr;
                if (toy && hasColour(*toy, value)) m_indexList.push_back(static_cast<int64_t>(i));
            }
        }
    }
    if (m_tableView) m_tableView->reloadData();
    adjustAlign();
}

// --- rows ------------------------------------------------------------------------------------------------------

ssize_t ShopTable::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(m_indexList.size()); }

// The end pads are left out, so whether the row overflows never depends on the pads that
// overflowing itself adds.
float ShopTable::rowWidth() const { return static_cast<float>(m_indexList.size()) * m_cellRect.size.width; }

bool ShopTable::rowOverflows() const { return rowWidth() > getContentSize().width; }

engine::Size ShopTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const engine::Size cell = m_cellRect.size;
    const ssize_t last = static_cast<ssize_t>(m_indexList.size()) - 1;
    // Four cells of 205 make 820 and overflow a width of 800, so the first and last cells grow to
    // 246. Three make 615, fit, and get no pad.
    if (rowOverflows() && (idx == 0 || idx == last)) return engine::Size(cell.width + kRowEndPad, cell.height);
    return cell;
}

engine::TableViewCell* ShopTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    ShopTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return ShopTableItem::createByCCB(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    // The first cell's pad lies to the left of its card, the last one's to the right. The x is
    // written on every call because a recycled cell may have served as the first row before.
    item->setPositionX(idx == 0 && rowOverflows() ? kRowEndPad : 0.f);
    if (idx >= 0 && idx < static_cast<ssize_t>(m_indexList.size())) fillItem(item, m_indexList[idx]);
    // A recycled cell may still be dropping in.
    cell->stopAllActions();
    cell->setPositionY(0.f);
    return cell;
}

// A missing record keeps what the cell showed.
void ShopTable::fillItem(ShopTableItem* item, int64_t position) {
    const DataMgr* data = DataMgr::instance();
    const int p = static_cast<int>(position);
    if (m_shopType == ShopUI::TOY_BALL) {
        // Toy balls are item records while the other three tabs hold object records, hence the
        // separate branch.
        if (const TbItem* record = data->getShopToyballInfo(p)) {
            item->setItemInfo(record);
            // All cells share the table's footprint store.
            item->refresh(&m_footprints);
        }
        return;
    }
    TbObject* record = nullptr;
    if (m_shopType == ShopUI::SHOWCASE) record = data->getShopShowcaseInfo(p);
    if (m_shopType == ShopUI::FACILITY) record = data->getShopFacilityInfo(p);
    if (m_shopType == ShopUI::DECORATION) record = data->getShopDecoInfo(p);
    if (!record) return;
    item->setItemInfo(record);
    item->refresh(&m_footprints);
}

// --- alignment and the drop-in ------------------------------------------------------------------------------------

void ShopTable::adjustAlign() {
    if (!m_tableView) return;
    const float width = getContentSize().width;
    m_tableView->setTouchLocked(rowWidth() < width);
    // A row of 615 in a width of 800 starts at 92.5; a longer row would give a negative x and is
    // held at 0.
    m_tableView->setPosition(engine::Vec2(std::max(0.f, (width - rowWidth()) / 2.f), 0.f));
}

void ShopTable::refresh() {
    if (!m_tableView) return;
    // Read before reloadData and put back after it, so the redraw does not move the player's place
    // in the row. The drop-in comes last because it animates the cells that the reload and the
    // offset have brought into view.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
    adjustAlign();
    m_tableView->dropInCells(kDropIn);
}

void ShopTable::updateCell() {
    if (!m_tableView) return;
    for (engine::TableViewCell* cell : m_tableView->getUsedCell())
        if (auto* item = dynamic_cast<ShopTableItem*>(cell->getChildByTag(kItemTag))) item->updateItem();
}

void ShopTable::setCellPositionToFirst(int row) {
    const float designWidth = std::trunc(CommonUtil::getDesignSize().width);
    if (!m_tableView || designWidth - rowWidth() >= 0.f) return;
    const float x = -m_cellRect.size.width * static_cast<float>(row);
    // Moving the content left takes a negative x: row 3 with cells of 205 gives -615. The min
    // keeps a negative row from pushing the content to the right.
    m_tableView->setContentOffset(engine::Vec2(std::min(x, 0.f), m_tableView->getContentOffset().y), false);
}

// --- lookups -------------------------------------------------------------------------------------------------------

int ShopTable::idAt(int64_t position) const {
    const DataMgr* data = DataMgr::instance();
    const int p = static_cast<int>(position);
    const TbObject* object = nullptr;
    switch (m_shopType) {
        case ShopUI::TOY_BALL: {
            const TbItem* item = data->getShopToyballInfo(p);
            return item ? item->getId() : 0;
        }
        case ShopUI::SHOWCASE: object = data->getShopShowcaseInfo(p); break;
        case ShopUI::FACILITY: object = data->getShopFacilityInfo(p); break;
        case ShopUI::DECORATION: object = data->getShopDecoInfo(p); break;
        default: break;
    }
    return object ? object->getId() : 0;
}

int ShopTable::getIndexForId(int id) const {
    for (std::size_t row = 0; row < m_indexList.size(); ++row) {
        const int found = idAt(m_indexList[row]);
        // An id of 0 means that the position has no record, so it never counts as a match, even
        // when 0 is asked for.
        if (found != 0 && found == id) return static_cast<int>(row);
    }
    return 0;
}

ShopTableItem* ShopTable::getItemForId(int id) const {
    engine::TableViewCell* cell = m_tableView ? m_tableView->cellAtIndex(getIndexForId(id)) : nullptr;
    return cell ? dynamic_cast<ShopTableItem*>(cell->getChildByTag(kItemTag)) : nullptr;
}
