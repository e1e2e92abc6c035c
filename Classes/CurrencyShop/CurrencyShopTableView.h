#pragma once
// The currency shop list's table view: it takes no touch while its cells slide in.
#include <vector>

#include "UI/KovaTableView.h"

class CurrencyShopTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static CurrencyShopTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    // Copies of the cells in use (the view's order) and of the cells' start offsets by index.
    std::vector<engine::TableViewCell*> getUsedCell() const;
    std::vector<float> getCellsPosition() const { return getCellStarts(); }

    void setTouchLocked(bool locked) { m_touchLocked = locked; }
    bool isTouchLocked() const { return m_touchLocked; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    CurrencyShopTableView() = default;

private:
    bool m_touchLocked = false;
};
