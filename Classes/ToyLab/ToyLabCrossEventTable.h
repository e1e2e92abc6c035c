#pragma once
// The lucky-cross cards as one horizontal row, one card per listed event, centred and locked while they
// all fit. Main thread.
#include <sys/types.h>

#include <vector>

#include "ToyLab/ToyLabCrossEventPopup.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class ToyLabCrossEventTableView;

class ToyLabCrossEventTable : public engine::Layer,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate,
                              public engine::NodeLoaderListener {
public:
    // The tag of a cell's card.
    static constexpr int kCardTag = 1;

    ENGINE_CREATE_FUNC(ToyLabCrossEventTable)

    // The events shown, in order; then the cards again, keeping the scroll position.
    void reload(const std::vector<SharedCrossEvent>& events);
    // Centres the row while the cards are narrower than the table, and locks its touches then.
    void adjustAlign();
    ToyLabCrossEventTableView* getTableView() const { return _tableView; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

protected:
    ToyLabCrossEventTable() = default;

private:
    ToyLabCrossEventTableView* _tableView = nullptr;  // a child
    engine::Rect _cellRect;
    std::vector<SharedCrossEvent> _events;
};

// Makes the layout class "ToyLabCrossEventTable".
using ToyLabCrossEventTableLoader = LayoutLoader<ToyLabCrossEventTable, engine::LayerLoader>;
