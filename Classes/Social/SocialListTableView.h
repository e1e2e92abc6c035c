#pragma once
// The friends popup's list view; while a tutorial shows, a drag does not scroll
// it.
#include "UI/TutorialHeldTableView.h"

class SocialListTableView : public TutorialHeldTableView {
public:
    // Initialised and autoreleased, with that data source (not held); null when
    // it cannot be made.
    static SocialListTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    SocialListTableView() = default;
};
