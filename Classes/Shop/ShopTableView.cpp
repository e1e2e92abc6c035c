#include "Shop/ShopTableView.h"

#include <new>

#include "Town/StageInterface.h"

ShopTableView* ShopTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) ShopTableView(), dataSource, viewSize, nullptr);
}

std::vector<engine::TableViewCell*> ShopTableView::getUsedCell() const {
    const auto& used = getCellsInUse();
    return std::vector<engine::TableViewCell*>(used.begin(), used.end());
}

bool ShopTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_isTouchLocked) return false;
    return KovaTableView::onTouchBegan(touch, event);
}

void ShopTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    StageInterface* stage = StageInterface::instance();
    if (stage && stage->getTutorialLayer()) return;
    KovaTableView::onTouchMoved(touch, event);
}
