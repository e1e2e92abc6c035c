#pragma once
// The friends popup's list view; while a tutorial shows, a drag does not scroll it.
#include <vector>

#include "UI/KovaTableView.h"

class SocialListTableView : public KovaTableView {
public:
    // Initialised and autoreleased, with that data source (not held); null when it cannot be made.
    static SocialListTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);
    // A copy of the rows in use.
    std::vector<engine::TableViewCell*> getUsedCell() const;

    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    SocialListTableView() = default;
};
