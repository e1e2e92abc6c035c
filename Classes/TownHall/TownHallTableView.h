#pragma once
// The town hall table's view: it refuses every touch while locked (all slots fit, or a purchase plays).
#include "UI/KovaTableView.h"

class TownHallTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static TownHallTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    void setScrollLock(bool locked) { m_scrollLock = locked; }
    bool isScrollLock() const { return m_scrollLock; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    TownHallTableView() = default;

private:
    bool m_scrollLock = false;
};
