/*
 * Creates the picker's table view without throwing when memory runs out, and leaves its setup to
 * the shared createView.
 */
#include "BlockGame/BlockGameLobbySelectToyTableView.h"

#include <new>

BlockGameLobbySelectToyTableView* BlockGameLobbySelectToyTableView::create(engine::TableViewDataSource* dataSource,
                                                                           const engine::Size& viewSize) {
    return createView(new (std::nothrow) BlockGameLobbySelectToyTableView(), dataSource, viewSize, nullptr);
}
