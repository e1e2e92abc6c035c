#pragma once
// The mail list's table view; the touch on a row goes on to the view so the list scrolls under the rows'
// buttons.
#include <vector>

#include "UI/KovaTableView.h"

class MailTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static MailTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);


protected:
    MailTableView() = default;
};
