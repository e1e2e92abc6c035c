#pragma once
// The developer login screen's account list; it adds nothing to the game's table view but its own class.
// Built only with the developer screens.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include "UI/KovaTableView.h"

class QuonTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source, its cells placed for what it reports.
    static QuonTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    QuonTableView() = default;
};
#endif
