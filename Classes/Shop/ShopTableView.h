#pragma once
// The shop list's table view: locked, it takes no new touch (the list does not scroll); it does not scroll
// under a drag while a tutorial shows.
#include <vector>

#include "UI/KovaTableView.h"

class ShopTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static ShopTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    // Copies of the cells in use (the view's order) and of the rows' start offsets by index.
    std::vector<engine::TableViewCell*> getUsedCell() const;
    std::vector<float> getCellsPosition() const { return getCellStarts(); }

    void setTouchLocked(bool locked) { m_isTouchLocked = locked; }
    bool isTouchLocked() const { return m_isTouchLocked; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    ShopTableView() = default;

private:
    bool m_isTouchLocked = false;
};
