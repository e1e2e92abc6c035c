#include "Exchanger/ExchangerTable.h"

#include "engine/extensions/TableViewCell.h"

void ExchangerTable::reload(COLOR_TYPE) { refresh(); }

void ExchangerTable::refresh() {}

ToyExchangerTableItem* ExchangerTable::createItem() { return nullptr; }

void ExchangerTable::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

bool ExchangerTable::rowOverflows() const { return false; }

void ExchangerTable::adjustAlign() {}

engine::Size ExchangerTable::tableCellSizeForIndex(engine::TableView*, ssize_t) { return _itemRect.size; }

engine::TableViewCell* ExchangerTable::tableCellAtIndex(engine::TableView*, ssize_t) {
    return engine::TableViewCell::create();
}

ssize_t ExchangerTable::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(_offers.size()); }
