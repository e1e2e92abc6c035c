#include "UI/RowTableView.h"

std::vector<engine::TableViewCell*> RowTableView::getUsedCell() const {
    const auto& used = getCellsInUse();
    return std::vector<engine::TableViewCell*>(used.begin(), used.end());
}

bool RowTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_isTouchLocked) return false;
    return KovaTableView::onTouchBegan(touch, event);
}
