#pragma once
// A row of cards that drop in from above on every animated redraw (the row view's drop-in), and while a
// tutorial shows a drag does not scroll it. The storage box and the exchangers' lists derive their views from it.
#include "UI/RowTableView.h"

class DropInTableView : public RowTableView {
public:
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    DropInTableView() = default;
};
