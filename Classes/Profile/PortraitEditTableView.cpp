/*
 * Creates the chooser's table view through the base class's createView, handing it the data source
 * and size.
 */
#include "Profile/PortraitEditTableView.h"

#include <new>

PortraitEditTableView* PortraitEditTableView::create(engine::TableViewDataSource* dataSource,
                                                     const engine::Size& viewSize) {
    return createView(new (std::nothrow) PortraitEditTableView(), dataSource, viewSize, nullptr);
}
