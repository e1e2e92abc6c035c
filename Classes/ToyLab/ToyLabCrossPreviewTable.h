#pragma once
// The row of a pair's possible results in the preview, five cells a page, paged by the popup's buttons
// (the row takes no drag). A short row is centred. Reads the results from ToyLabMgr. Main thread.
#include <sys/types.h>

#include "UI/CommonToySelectPopup.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"

class ToyLabCrossPreviewTableItem;

// The results' table view: its lock refuses touches, set while the row is narrower than the table.
class ToyLabCrossPreviewTableView : public CommonToySelectTableView {
public:
    static ToyLabCrossPreviewTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    ToyLabCrossPreviewTableView() = default;
};

class ToyLabCrossPreviewTable : public engine::Layer,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate,
                                public engine::NodeLoaderListener {
public:
    static constexpr int kItemTag = 1;
    static constexpr int kPageCells = 5;
    static constexpr float kCellWidth = 60.f;

    ENGINE_CREATE_FUNC(ToyLabCrossPreviewTable)

    ToyLabCrossPreviewTableView* getTableView() const { return _tableView; }
    // One cell's item from its layout; null (logged) when it does not load.
    static ToyLabCrossPreviewTableItem* createItem();
    // Cells made from now on, and those in use, show the probabilities or not.
    void setViewProbability(bool shown);
    bool isViewProbability() const { return _showProbability; }
    // Reloaded where it stood, then aligned.
    void refresh();
    // Reloaded, page p's first cell at the left.
    void setPage(int page);
    // The lock when the row is narrower than the table, and a short row centred.
    void adjustAlign();

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return _cellRect.size; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Measures one cell (60 wide whatever it measures) and builds the row over the table's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyLabCrossPreviewTable() = default;

private:
    ToyLabCrossPreviewTableView* _tableView = nullptr;  // a child
    engine::Rect _cellRect;
    bool _showProbability = false;
};

// Makes the layout class "ToyLabCrossPreviewTable".
using ToyLabCrossPreviewTableLoader = LayoutLoader<ToyLabCrossPreviewTable, UILayerLoader>;
