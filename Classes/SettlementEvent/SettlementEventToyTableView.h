#pragma once
// The toy tabs' table view; nothing locks it.
#include "UI/RowTableView.h"

class SettlementEventToyTableView : public RowTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static SettlementEventToyTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    SettlementEventToyTableView() = default;
};
