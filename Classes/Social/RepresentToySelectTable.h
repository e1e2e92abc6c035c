#pragma once
// The representative-toy chooser's list ("table_layer" of "social_gift_toy_select.ccbi"): every toy of the
// player's own town (the saved copy while visiting), six to a row, in one of three orders and narrowed to a
// colour. After every reload the cards in view appear one after another and the list takes no drag until
// the reveal has ended (ListReveal). The toys are ToyMgr's; the list holds pointers, the filter indices.
// Main thread.
#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "Data/ColorType.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/LayoutLoader.h"
#include "UI/ToyListTable.h"
#include "engine/layout/LayerLoader.h"

class Toy;

// The list's view: no drag while the cards come in, nor under a tutorial.
using RepresentToySelectTableView = CommonToySelectTableView;

class RepresentToySelectTable : public ToyListTable {
public:
    enum SortType : int { SORT_PLACE = 0, SORT_LEVEL = 1, SORT_RANK = 2 };
    static constexpr int kRowTag = 0;
    // The first and the last row are this much taller, the space above and below the cards.
    static constexpr float kEndRowMargin = 16.f;

    ENGINE_CREATE_FUNC(RepresentToySelectTable)

    // --- the orders ---------------------------------------------------------------------------------------
    // PLACE the later registration first; LEVEL the higher level first, then PLACE; RANK toys without a
    // record after those with one, the higher grade first, then PLACE. Any other mode leaves the order.
    // Not stable: toys equal in every key may come in any order. Toys are never null.
    static void sortToys(std::vector<Toy*>& toys, int mode);

    // --- the list -----------------------------------------------------------------------------------------
    // Every toy again in PLACE order, all colours on show, from the top, then the reveal.
    void reload();
    void initToys();
    void initFilter();
    // The mode's order, the stored colour kept.
    void sortByType(int mode);
    // A colour other than the stored one (-1 all) narrows the list; the same colour does nothing.
    void sortAttribute(COLOR_TYPE color);
    // The filter rebuilt for the stored colour, then refresh().
    void sortAttribute();
    // The view reloaded and the reveal run.
    void refresh();

    // --- what is on show ----------------------------------------------------------------------------------
    const std::vector<Toy*>& getToys() const { return _toys; }
    // The toys on show, in display order.
    std::vector<Toy*> getToysOnShow() const;
    uint32_t getViewItemCount() const { return static_cast<uint32_t>(_filter.size()); }
    int64_t getCellRowCnt() const;
    COLOR_TYPE getColor() const { return _color; }
    RepresentToySelectTableView* getTableView() const { return _tableView; }

    // --- the reveal ---------------------------------------------------------------------------------------
    void runOpenAction();
    void startRunAction(engine::Node* row, int order, bool carriesEnd);
    void callback_action_complete();

    // --- the view's data source ---------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    // Measures one row and builds the view over the layer's size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    RepresentToySelectTable() = default;

private:
    RepresentToySelectTableView* _tableView = nullptr;  // a child
    engine::Rect _cellRect;
    COLOR_TYPE _color = COLOR_ALL;
    std::vector<Toy*> _toys;
    std::vector<int64_t> _filter;
};

// Makes the layout class "RepresentToySelectTable".
using RepresentToySelectTableLoader = LayoutLoader<RepresentToySelectTable, engine::LayerLoader>;
