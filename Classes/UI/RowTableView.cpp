/*
 * Uses one flag to refuse new touches and raises it while the cells in use drop in.
 */
#include "UI/RowTableView.h"

#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

bool RowTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_isTouchLocked) return false;
    return KovaTableView::onTouchBegan(touch, event);
}

void RowTableView::dropInCells(const RowDropIn& drop, std::function<void()> landed) {
    if (!landed) {
        // The counted reference keeps the view alive until the pending landings have run.
        engine::RefPtr<RowTableView> self(this);
        landed = [self] { self->setTouchLocked(false); };
    }
    const std::vector<float> starts = getCellsPosition();
    int order = 0;
    for (engine::TableViewCell* cell : getUsedCell()) {
        RowDropIn::enableCascadeOpacity(cell);
        const ssize_t idx = cell->getIdx();
        const float x = idx >= 0 && idx < static_cast<ssize_t>(starts.size()) ? starts[idx] : cell->getPositionX();
        // Locked per cell, so a view without cells, which gets no landing, is not left locked.
        setTouchLocked(true);
        drop.start(cell, x, order++, landed);
    }
}
