/*
 * Builds the level-up list view by handing a new instance to createView.
 */
#include "LevelUp/LevelUpTableView.h"

#include <new>

LevelUpTableView* LevelUpTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) LevelUpTableView(), dataSource, viewSize, nullptr);
}
