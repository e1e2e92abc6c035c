#pragma once
// What the mission window's two lists share: a node of the window's layout holding a vertical list of
// one row per mission of its kind, in the mission manager's order, whose rows replay their opening one
// after another on every refresh. Main thread.
#include <sys/types.h>

#include "Data/MissionInfo.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"

class MissionCell;
class MissionTableView;

class MissionTable : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public engine::NodeLoaderListener {
public:
    static constexpr int kRowTag = 1;
    static constexpr float kOpenStep = 0.06f;

    // Reloads the list from its first row and replays the rows' opening, n × kOpenStep apart.
    void refresh();
    MissionTableView* getTableView() const { return m_view; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    explicit MissionTable(MissionInfo::MISSION_INFO_TYPE kind) : m_kind(kind) {}
    // A new row of the list's layout; null when the layout gives none.
    virtual MissionCell* makeRow() const = 0;

private:
    MissionInfo::MISSION_INFO_TYPE m_kind;
    MissionTableView* m_view = nullptr;  // a child of the table
    engine::Rect m_rowRect;
};
