#pragma once
// The energy shop's row view: a locked row (RowTableView).
#include "UI/RowTableView.h"

class EnergyShopTableView : public RowTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static EnergyShopTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    EnergyShopTableView() = default;
};
