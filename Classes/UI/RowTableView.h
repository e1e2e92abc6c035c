#pragma once
// The table view of the shops' rows: locked, it takes no new touch, so the row does not scroll (its cells'
// buttons take theirs through their own menus); and copies of the cells in use and of the rows' starts,
// which the drop-in of a redraw walks.
#include <vector>

#include "UI/KovaTableView.h"

class RowTableView : public KovaTableView {
public:
    // Copies of the cells in use (the view's order) and of the rows' start offsets by index.
    std::vector<engine::TableViewCell*> getUsedCell() const;
    std::vector<float> getCellsPosition() const { return getCellStarts(); }

    void setTouchLocked(bool locked) { m_isTouchLocked = locked; }
    bool isTouchLocked() const { return m_isTouchLocked; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    RowTableView() = default;

private:
    bool m_isTouchLocked = false;
};
