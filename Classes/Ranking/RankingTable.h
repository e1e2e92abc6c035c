#pragma once
// The list inside a ranking board: the data source of its view, asking the board the stage holds for the
// length and entries of the current view's list, with a spacer row at the end. After a reload the rows in
// view play their opening from the top down, and the view takes no touch until the last of them has
// started. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class RankingTableView;
class RankingUI;

class RankingTable : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "RankingTable";
    static constexpr int kItemTag = 0;
    // Each row in view starts its opening this much after the one above it.
    static constexpr float kOpenStep = 0.05f;
    // The first row's top margin and the spacer's height.
    static constexpr float kTopMargin = 8.f;
    // A row scrolled to the top stands this far below it.
    static constexpr float kRowTopGap = 4.f;

    ENGINE_CREATE_FUNC(RankingTable)

    RankingTableView* getTableView() const { return _tableView; }
    // Held until replaced; a null call is ignored.
    void setOnDidScroll(engine::CallFunc* callFunc);
    // Counts the rows again; opening shows the first rows and plays the opening, else the offset stays.
    void reload(bool opening);
    // Reloaded with that row at the top, then the opening.
    void reloadOnPositionSet(int row);
    // The first rows, then that row at the top (4 points below it); a row out of range only returns to
    // the first rows.
    void setCellPositionToFirst(int row);
    // The rows in view hidden and shown one after another with their opening; the view locked meanwhile.
    void runOpenAction();
    // One row's opening at its order; true when the row will unlock the view (last set).
    bool startRunAction(engine::Node* entry, float position, int order, bool last);
    void callback_action_complete();
    // The board the stage holds; null without a town stage or a board.
    static RankingUI* getRankingUI();

    // --- data source and delegate ---------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- layout: measures one row and builds the view -------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    RankingTable() = default;

private:
    RankingTableView* _tableView = nullptr;  // a child
    engine::Rect _rowRect;
    engine::RefPtr<engine::CallFunc> _onDidScroll;
    ssize_t _rowCount = 0;  // 0: not counted since the last reload
};

// Makes the layout class "RankingTable".
using RankingTableLoader = LayoutLoader<RankingTable, engine::LayerLoader>;
