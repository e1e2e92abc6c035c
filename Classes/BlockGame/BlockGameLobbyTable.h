#pragma once
// The lobby's row of three cards, one per team slot (the layout node "table_boxes"): a row that fits the
// lobby sits centred and cannot be dragged. Every reload redraws the cards from the slots. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "UI/ToyListTable.h"
#include "engine/layout/LayerLoader.h"

class BlockGameLobbyTableItem;
class BlockGameLobbyTableView;

class BlockGameLobbyTable : public ToyListTable {
public:
    static constexpr int kCardCount = 3;
    // The card's tag in its cell.
    static constexpr int kCardTag = 1;

    ENGINE_CREATE_FUNC(BlockGameLobbyTable)

    // Redraws the cards, keeping the row's scroll, then aligns it.
    void reload();
    // Centres a row that fits (20 to the right) and locks it; a wider one starts at the left edge.
    void adjustAlign();
    // The card under the current touch, or null.
    BlockGameLobbyTableItem* getSelectedItem() const;
    void offsetToEnd();
    // A row wider than the design width scrolls the card to its left edge.
    void setCellPositionToFirst(int index);
    // The card drops in from above after index x 0.06 s; the row may be dragged again once it is down.
    void startRunAction(engine::Node* card, float x, int index);
    void callback_action_complete();

    BlockGameLobbyTableView* getTableView() const { return _tableView; }
    const engine::Rect& getCellRect() const { return _cellRect; }

    // --- the table view's data source ---------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return kCardCount; }
    engine::Size cellSizeForTable(engine::TableView*) override { return _cellRect.size; }
    // Row i shows team slot i.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    // Measures one card and builds the row over the layer's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameLobbyTable() = default;

private:
    float rowWidth() const { return kCardCount * _cellRect.size.width; }

    BlockGameLobbyTableView* _tableView = nullptr;  // a child
    engine::Rect _cellRect;
};

// Makes the layout class "BlockGameLobbyTable".
using BlockGameLobbyTableLoader = LayoutLoader<BlockGameLobbyTable, engine::LayerLoader>;
