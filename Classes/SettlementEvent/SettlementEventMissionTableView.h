#pragma once
// The tier list's table view: the list locks its scrolling (RowTableView's lock) when its tiers fit.
#include "UI/RowTableView.h"

class SettlementEventMissionTableView : public RowTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static SettlementEventMissionTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    SettlementEventMissionTableView() = default;
};
