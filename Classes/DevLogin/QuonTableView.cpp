#include "DevLogin/QuonTableView.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <new>

QuonTableView* QuonTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    QuonTableView* view = createView(new (std::nothrow) QuonTableView(), dataSource, viewSize, nullptr);
    if (!view) return nullptr;
    view->updateCellPositions();
    view->updateContentSize();
    return view;
}
#endif
