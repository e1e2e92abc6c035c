/*
 * Builds the exchangers' table view through the shared createView helper, without throwing on
 * allocation.
 */
#include "Exchanger/ExchangerTableView.h"

#include <new>

ExchangerTableView* ExchangerTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) ExchangerTableView(), dataSource, viewSize, nullptr);
}
