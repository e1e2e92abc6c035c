#pragma once
// One tab's list of the item shop ("DecoShopTableLayer" in "shop_scroll.ccbi"): a horizontal row of shop
// cells over positions into the tab's shop list of the static tables (all of them, or those of a colour or
// a decoration category), centred and locked while it fits, padded at both ends when it does not, its
// cells dropping in from above on every refresh. Main thread.
#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "Town/MapObjectFootprints.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class ShopTableItem;
class ShopTableView;

class ShopTable : public engine::Layer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate,
                  public engine::NodeLoaderListener {
public:
    // The tag of a cell's shop cell; the gap after each card; the pad at both ends of a long row.
    static constexpr int kItemTag = 1;
    static constexpr float kItemGap = 5.f;
    static constexpr float kRowEndPad = 41.f;

    ENGINE_CREATE_FUNC(ShopTable)

    // --- the index list ------------------------------------------------------------------------------------
    // The tab (1 to 4, anything else none), its whole list, a refresh.
    void reload(int tab);
    // Rows redrawn keeping the scroll, the cells in view dropping in.
    void refresh();
    // Every position of the tab's list, in order.
    void initFilter();
    // Toy balls whose toy has the colour (-1 all) or decorations of the category (0 all); redrawn without
    // the drop-in and from the start. The showcase and facility lists show nothing filtered.
    void sortAttribute(int value);

    // --- what the shop asks ----------------------------------------------------------------------------------
    // The once-a-second tick of every cell in use.
    void updateCell();
    // Scrolls so that the row starts at the left edge, when the row does not fit the screen.
    void setCellPositionToFirst(int row);
    // The first row whose record has the item or object id; 0 when none has.
    int getIndexForId(int id) const;
    // The shop cell of that id's row while it is in view, else null.
    ShopTableItem* getItemForId(int id) const;
    // Centres a row that fits and locks its touches; a longer one starts at 0.
    void adjustAlign();

    int getShopType() const { return m_shopType; }
    const std::vector<int64_t>& getIndexList() const { return m_indexList; }
    ShopTableView* getTableView() const { return m_tableView; }

    // --- table view ------------------------------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    ShopTable() = default;

private:
    static int listSizeOf(int tab);
    // The record's id at the position of the tab's list; 0 for none.
    int idAt(int64_t position) const;
    bool rowOverflows() const;
    float rowWidth() const;
    void fillItem(ShopTableItem* item, int64_t position);

    int m_shopType = 0;
    ShopTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
    std::vector<int64_t> m_indexList;
    // A footprint is the static record's: kept as long as the list, which the stage builds after the
    // static tables are read.
    MapObjectFootprints m_footprints;
};

// Makes the layout class "DecoShopTableLayer".
using ShopTableLoader = LayoutLoader<ShopTable, engine::LayerLoader>;
