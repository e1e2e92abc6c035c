/*
 * Creates the lists' view through the base's createView; the non-throwing new passes null when
 * memory runs out.
 */
#include "Mission/MissionTableView.h"

#include <new>

#include "engine/extensions/TableViewCell.h"

MissionTableView* MissionTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) MissionTableView(), dataSource, viewSize, nullptr);
}

