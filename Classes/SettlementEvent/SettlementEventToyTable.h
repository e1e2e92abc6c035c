#pragma once
// The column of settlement event tabs, one per event in the event manager's order, the selected one drawn
// "on". The settlement popup lists the running events; the ranking hall of fame (enter type 1) the ended
// ones whose ranking season still runs. A tap on a tab selects it on whichever of the two screens the
// stage holds; the screen then reloads the list. Main thread.
#include <cstddef>
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class SettlementEvent;
class SettlementEventToyTableView;

class SettlementEventToyTable : public engine::Layer,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate,
                                public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "SettlementEventToyTable";
    static constexpr int kItemTag = 0;

    // Which events the tabs list; any other value lists the running ones.
    enum ENTER_TYPE : int32_t { SETTLEMENT_POPUP = 0, HALL_OF_FAME = 1 };

    ENGINE_CREATE_FUNC(SettlementEventToyTable)

    // Taken at the next reload.
    void setEnterType(ENTER_TYPE type) { _enterType = type; }
    // Marks the tab at that index and lists the tabs again from the first.
    void reload(std::size_t index);
    // The tabs in view redraw their new marks.
    void refresh();
    // The event of a tab by the enter type; null past the end.
    SettlementEvent* eventAt(std::size_t index) const;
    SettlementEventToyTableView* getTableView() const { return _tableView; }

    // --- data source and delegate ---------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- layout: measures one tab and builds the view -------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    SettlementEventToyTable() = default;

private:
    SettlementEventToyTableView* _tableView = nullptr;  // a child
    engine::Rect _cellRect;
    std::size_t _selected = 0;
    ENTER_TYPE _enterType = SETTLEMENT_POPUP;
};

// Makes the layout class "SettlementEventToyTable".
using SettlementEventToyTableLoader = LayoutLoader<SettlementEventToyTable, engine::LayerLoader>;
