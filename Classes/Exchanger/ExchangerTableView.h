#pragma once
// The exchangers' table view: its cards drop in (DropInTableView), and while all of them fit the list
// keeps its lock until the first card lands.
#include "UI/DropInTableView.h"

class ExchangerTableView : public DropInTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static ExchangerTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    ExchangerTableView() = default;
};
