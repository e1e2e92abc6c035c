#pragma once
// The level-up lists' table view: locked, it takes no touch (a row that fits, or entries still appearing),
// and while a tutorial shows a drag does not scroll it (DropInTableView).
#include "UI/DropInTableView.h"

class LevelUpTableView : public DropInTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static LevelUpTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    LevelUpTableView() = default;
};
