#include "UI/DropInTableView.h"

#include "Frame/GameServices.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

void DropInTableView::dropInCells(const RowDropIn& drop) {
    const std::vector<float> starts = getCellsPosition();
    engine::RefPtr<DropInTableView> self(this);
    int order = 0;
    for (engine::TableViewCell* cell : getUsedCell()) {
        RowDropIn::enableCascadeOpacity(cell);
        const ssize_t idx = cell->getIdx();
        const float x = idx >= 0 && idx < static_cast<ssize_t>(starts.size()) ? starts[idx] : cell->getPositionX();
        setTouchLocked(true);
        drop.start(cell, x, order++, [self] { self->setTouchLocked(false); });
    }
}

void DropInTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (GameServices::tutorialShown()) return;
    RowTableView::onTouchMoved(touch, event);
}
