#include "CurrencyShop/CurrencyShopTableView.h"

#include <new>

CurrencyShopTableView* CurrencyShopTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) CurrencyShopTableView(), dataSource, viewSize, nullptr);
}

std::vector<engine::TableViewCell*> CurrencyShopTableView::getUsedCell() const {
    const auto& used = getCellsInUse();
    return std::vector<engine::TableViewCell*>(used.begin(), used.end());
}

bool CurrencyShopTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_touchLocked) return false;
    return KovaTableView::onTouchBegan(touch, event);
}
