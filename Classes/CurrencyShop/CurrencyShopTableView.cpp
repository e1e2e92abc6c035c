/*
 * Allocates the shop's list view and passes it, null on failure, to createView.
 */
#include "CurrencyShop/CurrencyShopTableView.h"

#include <new>

CurrencyShopTableView* CurrencyShopTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) CurrencyShopTableView(), dataSource, viewSize, nullptr);
}
