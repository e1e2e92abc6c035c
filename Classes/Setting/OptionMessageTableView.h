#pragma once
// The push kinds' list view: locked while both rows fit, so the list is not dragged (RowTableView).
#include "UI/RowTableView.h"

class OptionMessageTableView : public RowTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static OptionMessageTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    OptionMessageTableView() = default;
};
