/*
 * Builds the shop's list view and turns touches away while the scroll lock is set.
 */
#include "Gacha/GachaShopTableView.h"

#include <new>

GachaShopTableView* GachaShopTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) GachaShopTableView(), dataSource, viewSize, nullptr);
}

bool GachaShopTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A touch refused at its start sends no later moves here, so no drag can begin.
    if (m_scrollLock) return false;
    return KovaTableView::onTouchBegan(touch, event);
}
