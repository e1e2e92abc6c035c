#pragma once
// The storage list's table view: it takes no touch while its cells drop in, and does not scroll under a
// drag while a tutorial shows.
#include <vector>

#include "UI/KovaTableView.h"

class StorageBoxTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static StorageBoxTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    // Copies of the cells in use (the view's order) and of the cells' start offsets by index.
    std::vector<engine::TableViewCell*> getUsedCell() const;
    std::vector<float> getCellsPosition() const { return getCellStarts(); }

    void setAnimating(bool animating) { m_animating = animating; }
    bool isAnimating() const { return m_animating; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    StorageBoxTableView() = default;

private:
    bool m_animating = false;
};
