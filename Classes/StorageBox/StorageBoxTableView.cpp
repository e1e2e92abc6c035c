/*
 * Builds the storage list's view, leaving setup of the new object to createView.
 */
#include "StorageBox/StorageBoxTableView.h"

#include <new>

StorageBoxTableView* StorageBoxTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) StorageBoxTableView(), dataSource, viewSize, nullptr);
}
