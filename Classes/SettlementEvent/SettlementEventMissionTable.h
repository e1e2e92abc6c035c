#pragma once
// The settlement popup's tier list: one row per reward tier of the running settlement event at an index,
// left to right in the event's order; a list narrower than the view is centred and does not scroll. The
// list keeps the event's id and looks it up on every use, so an event that is gone only empties it.
// Main thread.
#include <cstddef>
#include <sys/types.h>
#include <vector>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class SettlementEvent;
class SettlementEventMissionTableView;

class SettlementEventMissionTable : public engine::Layer,
                                    public engine::TableViewDataSource,
                                    public engine::TableViewDelegate,
                                    public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "SettlementEventMissionTable";
    static constexpr int kItemTag = 0;
    // Seconds between the stamps of one claim.
    static constexpr float kStampStep = 0.2f;

    ENGINE_CREATE_FUNC(SettlementEventMissionTable)

    // The tiers of the running settlement event at that index; none past the running ones.
    void reload(std::size_t index);
    // A list that fits is centred and locked; a longer one scrolls from x 0.
    void adjustAlign();
    // Stamps the rows of those tiers that are on screen, one after another.
    void showRewardEffectAtCell(const std::vector<std::size_t>& indexes);
    SettlementEventMissionTableView* getTableView() const { return _tableView; }

    // --- data source and delegate ---------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- layout: measures one row and builds the view -------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    SettlementEventMissionTable() = default;

private:
    SettlementEvent* findEvent() const;

    SettlementEventMissionTableView* _tableView = nullptr;  // a child
    engine::Rect _cellRect;
    int _eventId = 0;  // 0: no event at the reload's index
};

// Makes the layout class "SettlementEventMissionTable".
using SettlementEventMissionTableLoader = LayoutLoader<SettlementEventMissionTable, engine::LayerLoader>;
