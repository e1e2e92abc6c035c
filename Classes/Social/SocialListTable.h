#pragma once
// The friends popup's list ("table_layer"): rows of the current tab's SocialMgr list, two users a row on
// the friends, recommended and search tabs, one on the requests and visitors tabs. A tap on a row does
// nothing; the entries' buttons act.
#include <sys/types.h>

#include <cstdint>

#include "Social/FriendListTabType.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class SocialListTableView;

class SocialListTable : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "SocialListTable";
    // The row cell's child that holds the SocialListCell.
    static constexpr int kCellTag = 1;
    // The first row stands this much taller.
    static constexpr float kFirstRowExtra = 9.f;

    ENGINE_CREATE_FUNC(SocialListTable)

    // Shows the tab's list from its first row.
    void reload(FRIEND_LIST_TAB_TYPE tab);
    void refresh();
    // Redraws the shown entries of that user; nothing is reloaded and the scroll position stays.
    void refreshCell(int64_t userId);
    SocialListTableView* getTableView() const { return _view; }
    FRIEND_LIST_TAB_TYPE getTabType() const { return _tabType; }

    // Measures one row and makes the view over the table node's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t row) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t row) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    SocialListTable() = default;

private:
    SocialListTableView* _view = nullptr;  // a child
    engine::Rect _cellRect;
    FRIEND_LIST_TAB_TYPE _tabType = FRIEND_LIST_TAB_TYPE::TAB_NONE;
};

// Makes the layout class "SocialListTable".
using SocialListTableLoader = LayoutLoader<SocialListTable, engine::LayerLoader>;
