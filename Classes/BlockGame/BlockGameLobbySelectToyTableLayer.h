#pragma once
// The support-toy picker's list (the layout node "table_layer"): the picker's toys, three to a row, those of
// the filter colour only, and a last row without height. Main thread.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/ToyListTable.h"
#include "engine/layout/LayerLoader.h"

class BlockGameLobbySelectToyTableView;

class BlockGameLobbySelectToyTableLayer : public ToyListTable {
public:
    static constexpr int kColumns = 3;
    // The row's tag in its cell.
    static constexpr int kRowTag = 1;
    static constexpr float kRowWidth = 500.f;
    static constexpr float kRowHeight = 70.f;

    ENGINE_CREATE_FUNC(BlockGameLobbySelectToyTableLayer)

    // The picker's toys, by client action id in display order; not owned, null for none.
    void setToys(const std::vector<int64_t>* toyClientActionIds) { _toys = toyClientActionIds; }
    void setSelectColorType(COLOR_TYPE color) { _selectColor = color; }
    BlockGameLobbySelectToyTableView* getTableView() const { return _tableView; }
    // The places in the toy list that the filter shows, in list order.
    const std::vector<std::size_t>& getShownIndices() const { return _shownIndices; }

    // With the toys and the view: the filter applied again and the rows redrawn.
    void reloadData();
    // Rebuilds the shown places: all of them, or those of toys with the filter colour among their colours.
    void sortAttribute();
    // Scrolls so that the row is at the top.
    void setCellPositionOnTop(int row, bool animated);
    // The cards of the rows in view appear one after another; the list takes no touch until they have.
    void runOpenAction();

    // --- the table view's data source ---------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    // Builds the list's view over the layer's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameLobbySelectToyTableLayer() = default;

private:
    void callback_action_complete();

    BlockGameLobbySelectToyTableView* _tableView = nullptr;  // a child
    std::vector<std::size_t> _shownIndices;
    const std::vector<int64_t>* _toys = nullptr;
    COLOR_TYPE _selectColor = COLOR_ALL;
};

// Makes the layout class "BlockGameLobbySelectToyTableLayer".
using BlockGameLobbySelectToyTableLayerLoader = LayoutLoader<BlockGameLobbySelectToyTableLayer, engine::LayerLoader>;
