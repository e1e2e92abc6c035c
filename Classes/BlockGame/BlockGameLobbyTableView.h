#pragma once
// The lobby row's table view: the toy lists' view, which refuses every touch while locked
// (setOpenAnimationLock: a row that fits the lobby, or cards running in).
#include "UI/CommonToySelectPopup.h"

class BlockGameLobbyTableView : public CommonToySelectTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static BlockGameLobbyTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    BlockGameLobbyTableView() = default;
};
