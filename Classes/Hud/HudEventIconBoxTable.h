#pragma once
// The event box's table: rows of six entries, one per running event, in the event registry's HUD order.
// Main thread.
#include <sys/types.h>

#include <vector>

#include "UI/KovaTableView.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

// The table's view: the game's list view and the rows it shows.
class HudEventIconBoxTableView : public KovaTableView {
public:
    // Initialised and autoreleased, with that data source (not held); null when it cannot be made.
    static HudEventIconBoxTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    HudEventIconBoxTableView() = default;
};

class HudEventIconBoxTable : public engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate,
                             public engine::NodeLoaderListener {
public:
    static constexpr int kEntriesPerRow = 6;

    ENGINE_CREATE_FUNC(HudEventIconBoxTable)

    // Redraws every row, the first one at the top.
    void reload();
    void refreshNewMark();
    int getCellRowCnt() const;

    // Measures one row and makes the view over the table node's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Taps act through the entries' own buttons.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t row) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    HudEventIconBoxTable() = default;

private:
    HudEventIconBoxTableView* _view = nullptr;  // a child
    engine::Rect _cellRect;
};

// Makes the layout class "HudEventIconBoxTable".
using HudEventIconBoxTableLoader = LayoutLoader<HudEventIconBoxTable, engine::LayerLoader>;
