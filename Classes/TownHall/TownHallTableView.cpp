/*
 * Creates the town hall's table view and, while the scroll lock is set, refuses a touch at its
 * start, before the base view sees it.
 */
#include "TownHall/TownHallTableView.h"

#include <new>

TownHallTableView* TownHallTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) TownHallTableView(), dataSource, viewSize, nullptr);
}

bool TownHallTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_scrollLock) return false;
    return KovaTableView::onTouchBegan(touch, event);
}
