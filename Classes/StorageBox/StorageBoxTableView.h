#pragma once
// The storage list's table view: its cards drop in (DropInTableView).
#include "UI/DropInTableView.h"

class StorageBoxTableView : public DropInTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static StorageBoxTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    StorageBoxTableView() = default;
};
