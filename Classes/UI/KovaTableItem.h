#pragma once
// The content of a list row that redraws itself in place (KovaTableView::refreshCells). It refuses every
// phase of a touch, so the stage's dispatcher never stops at a row.
#include "UI/LayerTouch.h"

class KovaTableItem : public LayerTouch {
public:
    bool quonTouchBegan(engine::Touch*) override { return false; }
    bool quonTouchMoved(engine::Touch*) override { return false; }
    bool quonTouchEnded(engine::Touch*) override { return false; }
    bool quonTouchCancelled(engine::Touch*) override { return false; }

    // Redraws the row from the current game data.
    virtual void refreshStatus() = 0;

protected:
    KovaTableItem() = default;
};
