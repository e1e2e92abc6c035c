/*
 * Allocates the view without throwing and leaves its set-up to createView.
 */
#include "Ranking/RankingTableView.h"

#include <new>

RankingTableView* RankingTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) RankingTableView(), dataSource, viewSize, nullptr);
}
