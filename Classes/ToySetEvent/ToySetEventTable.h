#pragma once
// The list of the toy-set screen: one row per running toy-set event, in the event manager's order. It
// keeps the events' ids and looks each record up when a row is filled, so a list that shrank under it only
// empties rows. After every reload the toys of the rows in view pop in one after another, and the list
// takes no touch until the last row's last toy is in. Main thread.
#include <sys/types.h>

#include <vector>

#include "UI/CommonToySelectPopup.h"
#include "UI/LayoutLoader.h"
#include "UI/ToyListTable.h"
#include "engine/layout/LayerLoader.h"

class ToySetEventUI;

// No touch while a reload's toys pop in, no drag under a tutorial.
class ToySetEventTableView : public CommonToySelectTableView {
public:
    static ToySetEventTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    ToySetEventTableView() = default;
};

class ToySetEventTable : public ToyListTable {
public:
    static constexpr int kRowTag = 0;
    // The measuring row leaves out the branch under this tag.
    static constexpr int kMeasureStopTag = 667;

    ENGINE_CREATE_FUNC(ToySetEventTable)
    bool init() override { return engine::Layer::init(); }

    // Builds the view over the layer's size and measures one row; without the row's layout, no view.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The running toy sets again, their rows rebuilt and revealed; nothing before the view exists.
    void reloadData();
    void setParentPopup(ToySetEventUI* screen) { m_parentPopup = screen; }
    // Closes the screen on the next frame: a row that asks from its own update goes with the screen.
    void closePopup();
    ToySetEventTableView* getTableView() const { return m_tableView; }
    int getEventCount() const { return static_cast<int>(m_eventIds.size()); }

    // --- the reveal --------------------------------------------------------------------------------------
    void runOpenAction();
    void startRunAction(engine::Node* row, int order, bool isLast);
    void callback_action_complete();

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

protected:
    ToySetEventTable() = default;

private:
    ToySetEventTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
    std::vector<int> m_eventIds;
    ToySetEventUI* m_parentPopup = nullptr;  // not owned: the screen holds the list
};

// Makes the layout class "ToySetEventTable".
using ToySetEventTableLoader = LayoutLoader<ToySetEventTable, engine::LayerLoader>;
