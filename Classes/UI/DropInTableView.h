#pragma once
// A row of cards that drop in from above, one after another, on every animated redraw: while they fall the
// view takes no touch, and while a tutorial shows a drag does not scroll it. The storage box and the
// exchangers' lists derive their views from it.
#include <vector>

#include "UI/KovaTableView.h"

class DropInTableView : public KovaTableView {
public:
    // Where a dropping cell starts, the wait between cells, the fall and its ease-in rate.
    struct DropIn {
        float height;
        float step;
        float duration;
        float easeRate;
    };

    // Copies of the cells in use (the view's order) and of the cells' start offsets by index.
    std::vector<engine::TableViewCell*> getUsedCell() const;
    std::vector<float> getCellsPosition() const { return getCellStarts(); }

    // The touch lock: set while cells fall (and by a list whose cards all fit), cleared when one lands.
    void setAnimating(bool animating) { m_animating = animating; }
    bool isAnimating() const { return m_animating; }

    // Every cell in use, its descendants' opacity cascaded, falls to its rest place, the k-th after k steps.
    void dropInCells(const DropIn& drop);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    DropInTableView() = default;

private:
    void startRunAction(engine::Node* cell, float x, int order, const DropIn& drop);
    static void setNodeEnableCascadeOpacity(engine::Node* node);

    bool m_animating = false;
};
