/*
 * Allocates the row view without throwing and leaves its set-up to createView.
 */
#include "EnergyShop/EnergyShopTableView.h"

#include <new>

EnergyShopTableView* EnergyShopTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) EnergyShopTableView(), dataSource, viewSize, nullptr);
}
