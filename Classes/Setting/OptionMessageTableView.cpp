/*
 * Creates the list view through the inherited createView(); the nothrow form gives null instead of
 * an exception when memory runs out.
 */
#include "Setting/OptionMessageTableView.h"

#include <new>

OptionMessageTableView* OptionMessageTableView::create(engine::TableViewDataSource* dataSource,
                                                       const engine::Size& viewSize) {
    return createView(new (std::nothrow) OptionMessageTableView(), dataSource, viewSize, nullptr);
}
