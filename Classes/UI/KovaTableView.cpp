/*
 * Sets up lists in either direction and reaches the cells they currently use. Refreshing redraws
 * existing rows without a reload, so it suits changed contents rather than a changed row count.
 */
#include "UI/KovaTableView.h"

#include <new>
#include <vector>

#include "UI/KovaTableItem.h"
#include "engine/base/RefPtr.h"

KovaTableView* KovaTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                     engine::Node* container) {
    return createView(new (std::nothrow) KovaTableView(), dataSource, viewSize, container);
}

ssize_t KovaTableView::getTouchedCellIndex() const {
    const engine::TableViewCell* cell = getTouchedCell();
    return cell ? cell->getIdx() : engine::INVALID_INDEX;
}

void KovaTableView::refreshCells() {
    // An item may change what the view shows while it redraws.
    std::vector<engine::RefPtr<engine::TableViewCell>> cells;
    // The references keep each cell alive until the loop ends; cells that come into use meanwhile
    // are not visited.
    for (engine::TableViewCell* cell : getCellsInUse()) cells.emplace_back(cell);
    for (const auto& cell : cells) {
        // front() needs at least one child.
        if (cell->getChildrenCount() == 0) continue;
        if (auto* item = dynamic_cast<KovaTableItem*>(cell->getChildren().front())) item->refreshStatus();
    }
}

void KovaTableView::showAsTopDownList(engine::Node* parent, engine::TableViewDelegate* delegate) {
    setDirection(engine::ScrollView::Direction::VERTICAL);
    // No reload here, unlike showAsRow(): the caller loads the rows.
    setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    setDelegate(delegate);
    if (parent) parent->addChild(this);
}

void KovaTableView::showAsRow(engine::Node* parent, engine::TableViewDelegate* delegate) {
    setDirection(engine::ScrollView::Direction::HORIZONTAL);
    setDelegate(delegate);
    // Follows the direction, so the cells are laid out sideways from the start.
    reloadData();
    if (parent) parent->addChild(this);
}

// The pointers hold no reference, so fetch a new list after a reload instead of keeping this one.
std::vector<engine::TableViewCell*> KovaTableView::getUsedCell() const {
    const auto& used = getCellsInUse();
    return std::vector<engine::TableViewCell*>(used.begin(), used.end());
}
