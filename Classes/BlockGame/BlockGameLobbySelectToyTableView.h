#pragma once
// The picker list's table view: the toy lists' view, which refuses every touch while locked
// (setOpenAnimationLock: while the rows run in).
#include "UI/CommonToySelectPopup.h"

class BlockGameLobbySelectToyTableView : public CommonToySelectTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static BlockGameLobbySelectToyTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    BlockGameLobbySelectToyTableView() = default;
};
