/*
 * Hands a non-throwing allocation of the tier list's view to the inherited createView, together
 * with its data source and size.
 */
#include "SettlementEvent/SettlementEventMissionTableView.h"

#include <new>

SettlementEventMissionTableView* SettlementEventMissionTableView::create(engine::TableViewDataSource* dataSource,
                                                                         const engine::Size& viewSize) {
    return createView(new (std::nothrow) SettlementEventMissionTableView(), dataSource, viewSize, nullptr);
}
