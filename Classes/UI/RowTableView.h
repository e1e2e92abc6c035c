#pragma once
// The table view of a row of cards: locked, it takes no new touch, so the row does not scroll (its cells'
// buttons take theirs through their own menus); the drop-in of a redraw walks the cells in use.
#include <functional>
#include <vector>

#include "UI/KovaTableView.h"
#include "UI/RowDropIn.h"

class RowTableView : public KovaTableView {
public:
    // Copies of the rows' start offsets by index.
    std::vector<float> getCellsPosition() const { return getCellStarts(); }

    void setTouchLocked(bool locked) { m_isTouchLocked = locked; }
    bool isTouchLocked() const { return m_isTouchLocked; }

    // Every cell in use, its descendants' opacity cascaded, falls to its rest place, the k-th after k steps;
    // the view is locked meanwhile and each landing runs `landed`, by default unlocking it.
    void dropInCells(const RowDropIn& drop, std::function<void()> landed = {});

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    RowTableView() = default;

private:
    bool m_isTouchLocked = false;
};
