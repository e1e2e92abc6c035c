#pragma once
// The terms view's table view: the game's list view with the ordinary touch handling.
#include "UI/KovaTableView.h"

class LoginZeloTermsViewTableView : public KovaTableView {
public:
    // Initialised and autoreleased, with that data source (not held); null when it cannot be made.
    static LoginZeloTermsViewTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    LoginZeloTermsViewTableView() = default;
};
