/*
 * Puts a lock in front of the table's touch handling: while it is set, onTouchBegan() answers
 * false before the base class sees the touch, so no scroll starts.
 */
#include "WelcomeMission/WelcomeMissionTableView.h"

#include <new>

#include "engine/extensions/TableViewCell.h"

WelcomeMissionTableView* WelcomeMissionTableView::create(engine::TableViewDataSource* dataSource,
                                                         const engine::Size& viewSize) {
    return createView(new (std::nothrow) WelcomeMissionTableView(), dataSource, viewSize, nullptr);
}

bool WelcomeMissionTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return !m_touchLock && KovaTableView::onTouchBegan(touch, event);
}

