/*
 * Creates the shop list's view and filters its drag moves: the stage is asked on every move, so
 * dragging works again once no tutorial layer is reported.
 */
#include "Shop/ShopTableView.h"

#include <new>

#include "Town/StageInterface.h"

ShopTableView* ShopTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) ShopTableView(), dataSource, viewSize, nullptr);
}

void ShopTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    StageInterface* stage = StageInterface::instance();
    if (stage && stage->getTutorialLayer()) return;
    KovaTableView::onTouchMoved(touch, event);
}
