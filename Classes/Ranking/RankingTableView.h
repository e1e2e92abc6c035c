#pragma once
// The ranking list's table view: a locked view (RowTableView) takes no touch while the rows play their
// opening, so the list cannot be dragged meanwhile.
#include "UI/RowTableView.h"

class RankingTableView : public RowTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static RankingTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    RankingTableView() = default;
};
