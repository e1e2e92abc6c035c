/*
 * Lays the offers of one colour out as a row of cards and acts as the table view's data source.
 * Loading the layout measures one sample card and creates the view; reload then fetches offers
 * from the data manager, and refresh redraws them. Cell sizes, centring and the drag lock derive
 * from the measured width and the offer count, so the measuring has to come first.
 */
#include "Exchanger/ExchangerTable.h"

#include "Exchanger/ExchangerDataManager.h"
#include "Exchanger/ExchangerTableView.h"
#include "Exchanger/ToyExchangerTableItem.h"
#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/TableCells.h"
#include "engine/extensions/TableViewCell.h"

namespace {

constexpr const char* kItemLayoutFile = "block_toyball_exchanger_item.ccbi";
constexpr RowDropIn kDropIn{200.f, 0.06f, 0.35f, 0.8f};

}  // namespace

void ExchangerTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The measuring card is not kept.
    if (ToyExchangerTableItem* sample = createItem()) {
        _itemRect = sample->getItemRect();
        _itemRect.size.width += kItemGap;
    }
    _tableView = ExchangerTableView::create(this, getContentSize());
    if (!_tableView) return;
    adjustAlign();
    _tableView->showAsRow(this, this);
}

ToyExchangerTableItem* ExchangerTable::createItem() {
    auto* item = LayoutFile::read<ToyExchangerTableItem>(
        kItemLayoutFile, {{"ToyExchangerTableItem", ToyExchangerTableItemLoader::loader()}});
    if (!item) {
        GAME_FAILED_CHECK("Failed to load ToyExchangerTableItem.");
        return nullptr;
    }
    // The tag is how tableCellAtIndex finds the card again in a reused cell.
    item->setTag(kItemTag);
    return item;
}

// --- the offers ----------------------------------------------------------------------------------------------

void ExchangerTable::reload(COLOR_TYPE colour) {
    const ExchangerDataManager* exchanger = ExchangerDataManager::instance();
    _offers = exchanger ? exchanger->getBlockExchangeInfo(colour) : std::vector<const BlockExchangeInfo*>{};
    refresh();
}

void ExchangerTable::refresh() {
    if (!_tableView) return;
    // Read before reloadData so that the scroll position put back afterwards is the one from
    // before the redraw.
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    _tableView->setContentOffset(offset, false);
    adjustAlign();
    _tableView->dropInCells(kDropIn);
}

bool ExchangerTable::rowOverflows() const {
    // With cells 205 wide in a row of 1000, 4 offers take 820 and fit, 5 take 1025 and overflow.
    // The end pads are not counted.
    return static_cast<float>(_offers.size()) * _itemRect.size.width > getContentSize().width;
}

void ExchangerTable::adjustAlign() {
    if (!_tableView) return;
    const float used = static_cast<float>(_offers.size()) * _itemRect.size.width;
    const float width = getContentSize().width;
    _tableView->setTouchLocked(used < width);
    // For 820 used of 1000 the row starts at 90; a row that fills the width or overflows starts at
    // 0.
    _tableView->setPosition(engine::Vec2(used < width ? (width - used) / 2.f : 0.f, 0.f));
}

// --- cells ---------------------------------------------------------------------------------------------------

ssize_t ExchangerTable::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(_offers.size()); }

engine::Size ExchangerTable::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const engine::Size item = _itemRect.size;
    const ssize_t last = static_cast<ssize_t>(_offers.size()) - 1;
    if (rowOverflows() && (idx == 0 || idx == last)) return engine::Size(item.width + kRowEndPad, item.height);
    return item;
}

engine::TableViewCell* ExchangerTable::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    ToyExchangerTableItem* item = nullptr;
    engine::TableViewCell* cell = cellWithItem(table, kItemTag, [] { return createItem(); }, item);
    if (!item) {
        GAME_FAILED_CHECK("boxIcon is nullptr.");
        return cell;
    }
    // The first cell's pad lies before its card, the last cell's after it. The position is set
    // each time because a reused cell may have served another index.
    item->setPosition(engine::Vec2(idx == 0 && rowOverflows() ? kRowEndPad : 0.f, 0.f));
    if (idx >= 0 && idx < static_cast<ssize_t>(_offers.size())) item->setExchangeInfo(_offers[idx]);
    item->setUILayer(_uiLayer);
    return cell;
}
