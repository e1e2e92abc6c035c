/*
 * Puts a lock in front of the base view's touch handling: a touch refused at its start brings this
 * view no later moves or release.
 */
#include "ToyLab/ToyLabCrossEventTableView.h"

#include <new>

ToyLabCrossEventTableView* ToyLabCrossEventTableView::create(engine::TableViewDataSource* dataSource,
                                                             const engine::Size& viewSize) {
    return createView(new (std::nothrow) ToyLabCrossEventTableView(), dataSource, viewSize, nullptr);
}

bool ToyLabCrossEventTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (_touchLocked) return false;
    return KovaTableView::onTouchBegan(touch, event);
}
