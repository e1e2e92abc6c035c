#include "StorageBox/StorageBoxTableView.h"

#include <new>

#include "Town/StageInterface.h"

StorageBoxTableView* StorageBoxTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return createView(new (std::nothrow) StorageBoxTableView(), dataSource, viewSize, nullptr);
}

std::vector<engine::TableViewCell*> StorageBoxTableView::getUsedCell() const {
    const auto& used = getCellsInUse();
    return std::vector<engine::TableViewCell*>(used.begin(), used.end());
}

bool StorageBoxTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_animating) return false;
    return KovaTableView::onTouchBegan(touch, event);
}

void StorageBoxTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    StageInterface* stage = StageInterface::instance();
    if (stage && stage->getTutorialLayer()) return;
    KovaTableView::onTouchMoved(touch, event);
}
