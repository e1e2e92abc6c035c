#pragma once
// The gift screen's list of gift kinds: a table view with nothing of its own.
#include "UI/KovaTableView.h"

class SocialGiftTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static SocialGiftTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    SocialGiftTableView() = default;
};
