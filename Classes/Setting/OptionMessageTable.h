#pragma once
// The push kinds of the push settings ("OptionMessageTable" in "setting_message.ccbi"): two rows from the
// row layout, a list that is locked while they fit. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class OptionMessageTableView;

class OptionMessageTable : public engine::Layer,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate,
                           public engine::NodeLoaderListener {
public:
    static constexpr int kItemTag = 1;

    ENGINE_CREATE_FUNC(OptionMessageTable)

    // Rows redrawn keeping the scroll, then aligned.
    void reload();
    // Locks the list while its rows fit into the layer and puts it at the layer's origin.
    void adjustAlign();
    OptionMessageTableView* getTableView() const { return _tableView; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    OptionMessageTable() = default;

private:
    OptionMessageTableView* _tableView = nullptr;  // a child
    engine::Rect _rowRect;
};

// Makes the layout class "OptionMessageTable".
using OptionMessageTableLoader = LayoutLoader<OptionMessageTable, engine::LayerLoader>;
