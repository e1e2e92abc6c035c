#include "CandyFactory/CandyFactoryTableView.h"

#include <new>

CandyFactoryTableView* CandyFactoryTableView::create(engine::TableViewDataSource* dataSource,
                                                     const engine::Size& viewSize) {
    return createView(new (std::nothrow) CandyFactoryTableView(), dataSource, viewSize, nullptr);
}

// A row that fits does not move under a drag.
void CandyFactoryTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (m_noScroll) return;
    KovaTableView::onTouchMoved(touch, event);
}
