#pragma once
// The toy gacha shop's row of machines: while its scroll lock is set (the rows fit, or they are still
// appearing) it refuses touches, so the list cannot be dragged.
#include <vector>

#include "UI/KovaTableView.h"

class GachaShopTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static GachaShopTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);


    void setScrollLock(bool locked) { m_scrollLock = locked; }
    bool isScrollLock() const { return m_scrollLock; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    GachaShopTableView() = default;

private:
    bool m_scrollLock = false;
};
