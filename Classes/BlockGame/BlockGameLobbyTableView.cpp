/*
 * Hands a new view to the base's createView, which also receives null when the allocation fails.
 */
#include "BlockGame/BlockGameLobbyTableView.h"

#include <new>

BlockGameLobbyTableView* BlockGameLobbyTableView::create(engine::TableViewDataSource* dataSource,
                                                         const engine::Size& viewSize) {
    return createView(new (std::nothrow) BlockGameLobbyTableView(), dataSource, viewSize, nullptr);
}
