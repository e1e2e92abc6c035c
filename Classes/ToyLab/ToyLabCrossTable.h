#pragma once
// One of the crossing screen's two toy lists (left or right input): a layer of the screen's layout that
// owns its table view, shows the screen's candidates through a colour filter, in the screen's order, one
// cell a toy. A cell's button hands its toy to the screen, which selects or deselects it. Main thread.
#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "Data/ColorType.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/LayoutLoader.h"
#include "UI/ToyListTable.h"
#include "UI/UILayerLoader.h"

class ToyLabCrossTableItem;
class ToyLabCrossUI;

// The toy lists' table view; its lock refuses touches (nothing sets it for the cross lists).
class ToyLabCrossTableView : public CommonToySelectTableView {
public:
    static ToyLabCrossTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

protected:
    ToyLabCrossTableView() = default;
};

class ToyLabCrossTable : public ToyListTable {
public:
    static constexpr int kItemTag = 1;
    enum Side : int { SIDE_NONE = 0, SIDE_LEFT = 1, SIDE_RIGHT = 2 };

    ENGINE_CREATE_FUNC(ToyLabCrossTable)

    // --- set-up by the crossing screen --------------------------------------------------------------------
    // Before initTable: the source of the toys and of the selection.
    void setParentUI(ToyLabCrossUI* screen) { _screen = screen; }
    ToyLabCrossTableView* getTableView() const { return _tableView; }
    // The side, and every candidate listed (the view is not reloaded).
    void initTable(int side);
    int getSide() const { return _side; }
    // Every index of the screen's current candidates; empty without a screen.
    void initFilter();

    // --- filter and view ----------------------------------------------------------------------------------
    // The candidates holding the colour, in the screen's order (-1: all), then refresh(). Without a screen
    // a colour leaves the list empty and the view as it was.
    void sortAttribute(COLOR_TYPE color);
    COLOR_TYPE getFilterColor() const { return _color; }
    // Candidate indices in display order: row n shows candidate filter[n].
    const std::vector<int64_t>& getFilter() const { return _filter; }
    // Reloaded, scrolled to the top.
    void refresh();
    // Reloaded where it stands.
    void reload();
    // Re-renders one row in place; nothing for a row out of the list.
    void updateCell(ssize_t row);
    // Re-renders the rows showing the toy of that client action id.
    void updateToy(int64_t clientActionId);
    // The row showing that toy, -1 when this list does not show it.
    ssize_t rowOfToy(int64_t clientActionId) const;
    // The row scrolled to the top, then its cell's button pressed.
    void selectCell(ssize_t row);
    void setCellPositionOnTop(ssize_t row);
    // The item of the row's cell in use; null off screen or without a view.
    ToyLabCrossTableItem* getItemForIdx(ssize_t row) const;
    // One cell's item from its layout, with its manager; null (logged) when it does not load.
    static ToyLabCrossTableItem* createItem();

    // --- the table view's data source ---------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    // Measures one cell and builds the view over the table's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyLabCrossTable() = default;

private:
    ToyLabCrossTableView* _tableView = nullptr;  // a child
    ToyLabCrossUI* _screen = nullptr;            // the screen this list is part of
    engine::Rect _cellRect;
    int _side = SIDE_NONE;
    COLOR_TYPE _color = COLOR_ALL;
    std::vector<int64_t> _filter;
};

// Makes the layout class "ToyLabCrossTable".
using ToyLabCrossTableLoader = LayoutLoader<ToyLabCrossTable, UILayerLoader>;
