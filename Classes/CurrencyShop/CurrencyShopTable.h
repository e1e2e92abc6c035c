#pragma once
// The currency shop's list ("CurrencyShopTable" in "currency_shop_scroll.ccbi"): a horizontal row of the
// current tab's entries, a short row centred, a long one padded at both ends, an entry not on sale kept
// in its place as an empty cell; rebuilt cells slide in from above. Main thread.
#include <sys/types.h>

#include <cstdint>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class CurrencyShopTableItem;
class CurrencyShopTableView;

class CurrencyShopTable : public engine::Layer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public engine::NodeLoaderListener {
public:
    static constexpr int kItemTag = 1;
    static constexpr float kPackageCellExtra = 10.f;
    static constexpr float kCellExtra = 5.f;
    static constexpr float kRowEndPad = 41.f;
    static constexpr float kCentringTerm = 5.f;
    static constexpr float kSlideHeight = 200.f;
    static constexpr float kSlideStep = 0.06f;
    static constexpr float kSlideDuration = 0.35f;
    static constexpr float kSlideEaseRate = 0.8f;

    ENGINE_CREATE_FUNC(CurrencyShopTable)

    // The current tab's list again, with the slide-in.
    void reload();
    // Every cell in use redrawn from its entry, in place.
    void refresh();
    // The tick of every cell in use.
    void updateCell();
    CurrencyShopTableView* getTableView() const { return m_tableView; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    CurrencyShopTable() = default;

private:
    bool rowOverflows() const;
    float centringPad() const;

    CurrencyShopTableView* m_tableView = nullptr;  // a child
    engine::Rect m_templateRect;
    engine::Rect m_cellRect;
    int64_t m_firstShownIndex = 0;
    uint64_t m_visibleCount = 0;
};

// Makes the layout class "CurrencyShopTable".
using CurrencyShopTableLoader = LayoutLoader<CurrencyShopTable, engine::LayerLoader>;
