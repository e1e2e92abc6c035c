#pragma once
// The settlement events' row of toy tabs. In the ranking hall's mode it shows one tab per ended event whose
// ranking season still runs, the selected one marked. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class KovaTableView;

class SettlementEventToyTable : public engine::Layer,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate,
                                public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "SettlementEventToyTable";
    static constexpr int kItemTag = 0;
    // The entry type of the ranking hall.
    static constexpr int kRankingHall = 1;

    ENGINE_CREATE_FUNC(SettlementEventToyTable)

    void setEnterType(int enterType) { _enterType = enterType; }
    // Marks the tab at that position and reloads the tabs, keeping the scroll.
    void reload(unsigned long selected);
    KovaTableView* getTableView() const { return _tableView; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    SettlementEventToyTable() = default;

private:
    KovaTableView* _tableView = nullptr;  // a child
    engine::Rect _tabRect;
    int _enterType = 0;
    unsigned long _selected = 0;
};

// Makes the layout class "SettlementEventToyTable".
using SettlementEventToyTableLoader = LayoutLoader<SettlementEventToyTable, engine::LayerLoader>;
