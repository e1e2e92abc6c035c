#pragma once
// A row of cards that drop in from above, one after another, on every animated redraw: while they fall the
// view is touch-locked, and while a tutorial shows a drag does not scroll it. The storage box and the
// exchangers' lists derive their views from it.
#include "UI/RowDropIn.h"
#include "UI/RowTableView.h"

class DropInTableView : public RowTableView {
public:
    // Every cell in use, its descendants' opacity cascaded, falls to its rest place, the k-th after k steps;
    // the view is locked until one lands.
    void dropInCells(const RowDropIn& drop);

    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    DropInTableView() = default;
};
