#pragma once
// The table view of the welcome programme's window: it can refuse the touches that begin on it (a lock
// nothing sets yet) and hands out the cells in use, in its own order, for the rows' reveal.
#include <vector>

#include "UI/KovaTableView.h"

class WelcomeMissionTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static WelcomeMissionTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // While locked, a touch that begins on the table is refused.
    void setTouchLock(bool locked) { m_touchLock = locked; }

protected:
    WelcomeMissionTableView() = default;

private:
    bool m_touchLock = false;
};
