#pragma once
// The notice screen's notice list: one row per notice of the notice store, in
// its order. A tapped row opens in place, or closes, keeping the rows above it
// where they are. Every refresh reveals the rows in view one after another.
// Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "UI/TutorialHeldTableView.h"
#include "UI/UILayerLoader.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"

class NoticeTableItem;

// The notice list's view; while a tutorial shows, a drag does not scroll it.
class NoticeTableView : public TutorialHeldTableView {
public:
    // Initialised and autoreleased, with that data source (not held); null when
    // it cannot be made.
    static NoticeTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    NoticeTableView() = default;
};

class NoticeTable : public engine::Layer,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "NoticeTable";
    static constexpr int kRowTag = 1;
    static constexpr float kRevealStep = 0.06f;
    static constexpr float kFirstRowSpace = 9.f;

    ENGINE_CREATE_FUNC(NoticeTable)

    NoticeTableView* getTableView() const { return _tableView; }
    // Held until replaced or this list goes; a null call changes nothing.
    void setOnDidScroll(engine::CallFunc* call);
    void reload() { refresh(); }
    // Reloads the rows and reveals those in view, kRevealStep apart.
    void refresh();
    // A row's notice was flipped: the rows are sized again, the tapped row's top
    // edge kept in place.
    void onExpand(NoticeTableItem* row);

    // --- data source and delegate
    // -------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    // Rows react through their own buttons.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- layout: measures a row and builds the view
    // -----------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    NoticeTable() = default;

private:
    NoticeTableItem* makeRow();

    NoticeTableView* _tableView = nullptr;  // a child
    engine::Rect _rowRect;
    engine::RefPtr<engine::CallFunc> _onDidScroll;
};

// Makes the layout class "NoticeTable".
using NoticeTableLoader = LayoutLoader<NoticeTable, UILayerLoader>;
