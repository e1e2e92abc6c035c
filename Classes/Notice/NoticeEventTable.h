#pragma once
// The notice screen's event list: one row per banner of the notice store, in
// its order, then an empty spacer row; the selected banner's row highlighted.
// Every reload reveals the rows in view one after another. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "UI/TutorialHeldTableView.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"

class NoticeInfo;

// The event list's view; while a tutorial shows, a drag does not scroll it.
class NoticeEventTableView : public TutorialHeldTableView {
public:
    // Initialised and autoreleased, with that data source (not held); null when
    // it cannot be made.
    static NoticeEventTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    NoticeEventTableView() = default;
};

class NoticeEventTable : public engine::Layer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "NoticeEventTable";
    static constexpr int kRowTag = 1;
    static constexpr float kRevealStep = 0.06f;
    static constexpr float kFirstRowSpace = 8.f;
    static constexpr float kSpacerHeight = 6.f;

    ENGINE_CREATE_FUNC(NoticeEventTable)

    // Highlights the banner's row and redraws the rows in use; the selected
    // banner again changes nothing.
    void selectEvent(NoticeInfo* info);
    NoticeInfo* getSelectedEvent() const { return _selected; }
    void reload() { refresh(); }
    // Reloads the rows and reveals those in view, kRevealStep apart.
    void refresh();
    NoticeEventTableView* getTableView() const { return _tableView; }

    // --- data source and delegate
    // -------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    // Rows react through their own buttons.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- layout: measures a row and builds the view
    // -----------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    NoticeEventTable() = default;

private:
    NoticeEventTableView* _tableView = nullptr;  // a child
    engine::Rect _rowRect;
    NoticeInfo* _selected = nullptr;  // not owned
};

// Makes the layout class "NoticeEventTable".
using NoticeEventTableLoader = LayoutLoader<NoticeEventTable, UILayerLoader>;
