#pragma once
// The table view of the mission window's two lists: it can refuse new touches while locked.
#include <vector>

#include "UI/KovaTableView.h"

class MissionTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static MissionTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    void setTouchLock(bool locked) { m_touchLock = locked; }
    // Copies of the cells in use, in the view's order.
    std::vector<engine::TableViewCell*> getUsedCell() const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    MissionTableView() = default;

private:
    bool m_touchLock = false;
};
