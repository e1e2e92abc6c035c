/*
 * Hands a non-throwing allocation of the tabs' view to the inherited createView with its source
 * and size.
 */
#include "SettlementEvent/SettlementEventToyTableView.h"

#include <new>

SettlementEventToyTableView* SettlementEventToyTableView::create(engine::TableViewDataSource* dataSource,
                                                                 const engine::Size& viewSize) {
    return createView(new (std::nothrow) SettlementEventToyTableView(), dataSource, viewSize, nullptr);
}
