#pragma once
// The portrait chooser's table view; it adds nothing to the game's table view but its own class.
#include "UI/KovaTableView.h"

class PortraitEditTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static PortraitEditTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    PortraitEditTableView() = default;
};
