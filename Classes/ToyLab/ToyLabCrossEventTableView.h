#pragma once
// The lucky-cross cards' table view: it takes no touch while locked (the cards all fit and stay put).
#include "UI/KovaTableView.h"

class ToyLabCrossEventTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source; it loads nothing yet.
    static ToyLabCrossEventTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    void setTouchLocked(bool locked) { _touchLocked = locked; }
    bool isTouchLocked() const { return _touchLocked; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    ToyLabCrossEventTableView() = default;

private:
    bool _touchLocked = false;
};
