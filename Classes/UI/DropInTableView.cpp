/*
 * Filters move events alone; the tutorial is checked on each move, so scrolling can resume within
 * the same drag.
 */
#include "UI/DropInTableView.h"

#include "Frame/GameServices.h"

void DropInTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (GameServices::tutorialShown()) return;
    RowTableView::onTouchMoved(touch, event);
}
