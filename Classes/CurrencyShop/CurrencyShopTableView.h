#pragma once
// The currency shop list's table view: a row view, locked while its cells slide in.
#include "UI/RowTableView.h"

class CurrencyShopTableView : public RowTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static CurrencyShopTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    CurrencyShopTableView() = default;
};
