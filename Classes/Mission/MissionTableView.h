#pragma once
// The table view of the mission window's two lists, which replay the opening of the rows in use.
#include <vector>

#include "UI/KovaTableView.h"

class MissionTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static MissionTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);


protected:
    MissionTableView() = default;
};
