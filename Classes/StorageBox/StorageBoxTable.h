#pragma once
// One tab's list of the storage box ("StorageBoxTableLayer" in "storage_scroll.ccbi"): a horizontal row of
// list items over positions into one inventory list, centred while it fits, padded at both ends when it
// does not, filtered by toy-ball colour or decoration category, its cells dropping in from above on every
// animated redraw. Main thread.
#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "StorageBox/StorageBoxTableItem.h"
#include "Town/MapObjectFootprints.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class StorageBoxTableView;

class StorageBoxTable : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public engine::NodeLoaderListener {
public:
    // The tag of a cell's list item; the gap after each item; the pad at both ends of a long row.
    static constexpr int kItemTag = 1;
    static constexpr float kItemGap = 5.f;
    static constexpr float kRowEndPad = 41.f;
    // Where a dropping cell starts, the wait between cells and the fall.
    static constexpr float kDropHeight = 200.f;
    static constexpr float kDropStep = 0.1f;
    static constexpr float kDropDuration = 0.4f;
    static constexpr float kDropEaseRate = 0.5f;

    ENGINE_CREATE_FUNC(StorageBoxTable)

    // The kind (1 to 6, anything else none), the whole index list, an animated redraw.
    void reload(int kind);
    // The whole index list again, redrawn without animation from the first cell.
    void reloadData();
    // An animated redraw of the current index list, keeping the scroll.
    void refresh();
    // The toy balls of a colour (-1 all) or the decorations of a category (0 all); the screen's empty marker
    // follows the result.
    void sortAttribute(int value);

    // The length of the kind's inventory list; 0 for no kind.
    static int listSizeOf(int kind);
    int getKind() const { return m_kind; }
    const std::vector<int64_t>& getIndexList() const { return m_indexList; }
    StorageBoxTableView* getTableView() const { return m_tableView; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    StorageBoxTable() = default;

private:
    void initFilter();
    static StorageBoxTableItem* createItem();
    // The free width a row that fits leaves, halved: its first cell's pad.
    float centringPad() const;
    bool rowOverflows() const;
    void fillItem(StorageBoxTableItem* item, int64_t position);

    int m_kind = 0;
    StorageBoxTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
    std::vector<int64_t> m_indexList;
    // Measured again after every rebuild of the index list.
    MapObjectFootprints m_footprints;
};

// Makes the layout class "StorageBoxTableLayer".
using StorageBoxTableLoader = LayoutLoader<StorageBoxTable, engine::LayerLoader>;
