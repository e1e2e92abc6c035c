#pragma once
// The exchangers' horizontal list ("ExchangerTable" in the exchangers' layouts): one card per exchange
// offer of a colour, centred while the row fits, padded at both ends when it does not, the cards dropping
// in from above on every reload. The block combine screen places one only as its colour tabs' parent and
// never reloads it. Main thread.
#include <sys/types.h>

#include <vector>

#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class ExchangerTableView;
class ToyExchangerTableItem;
struct BlockExchangeInfo;

class ExchangerTable : public engine::Layer,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public engine::NodeLoaderListener {
public:
    // The tag of a cell's card; the gap after each card; the pad at both ends of a long row.
    static constexpr int kItemTag = 1;
    static constexpr float kItemGap = 5.f;
    static constexpr float kRowEndPad = 41.f;

    ENGINE_CREATE_FUNC(ExchangerTable)

    // The node the cards call back (the screen that shows the list).
    void setUILayer(engine::Node* layer) { _uiLayer = layer; }
    // The exchanger's offers of that colour (COLOR_ALL every visible one), redrawn with the drop-in.
    void reload(COLOR_TYPE colour);
    // Redraws the current offers keeping the scroll, the cards dropping in again.
    void refresh();

    const std::vector<const BlockExchangeInfo*>& getOffers() const { return _offers; }
    ExchangerTableView* getTableView() const { return _tableView; }
    // A card read from its layout, tagged for its cell; null (a failed check) when the layout gives none.
    static ToyExchangerTableItem* createItem();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    ExchangerTable() = default;

private:
    bool rowOverflows() const;
    // Locks drags while every card fits and centres a short row.
    void adjustAlign();

    ExchangerTableView* _tableView = nullptr;  // a child
    engine::Rect _itemRect;
    engine::Node* _uiLayer = nullptr;
    std::vector<const BlockExchangeInfo*> _offers;  // the records belong to the static tables
};

// Makes the layout class "ExchangerTable".
using ExchangerTableLoader = LayoutLoader<ExchangerTable, engine::LayerLoader>;
