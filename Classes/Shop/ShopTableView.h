#pragma once
// The shop list's table view: a locked row (RowTableView) that also does not scroll under a drag while a
// tutorial shows.
#include "UI/RowTableView.h"

class ShopTableView : public RowTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static ShopTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    ShopTableView() = default;
};
