#pragma once
// The energy shop's row of offers ("EnergyShopTable" in "currency_shop_energy_scroll.ccbi"): the offers on
// show of the static energy-shop table, centred and locked for good while they fit, the first padded, the
// cells dropping in from above at every reload. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class EnergyShopTableItem;
class EnergyShopTableView;

class EnergyShopTable : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public engine::NodeLoaderListener {
public:
    static constexpr const char* kItemLayoutFile = "currency_shop_energy_item.ccbi";
    static constexpr int kItemTag = 1;
    static constexpr float kItemGap = 5.f;
    static constexpr float kFirstPad = 41.f;

    ENGINE_CREATE_FUNC(EnergyShopTable)

    // Rows redrawn keeping the scroll, the cells in view dropping in.
    void reload();
    // Centres a row that fits and locks its touches; a longer one starts at the left edge.
    void adjustAlign();
    // The offer cell under the current touch, or null.
    EnergyShopTableItem* getSelectedItem() const;
    EnergyShopTableView* getTableView() const { return m_tableView; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    EnergyShopTable() = default;

private:
    // A cell's offer content from its layout, holding its layout's manager; null (logged) without one.
    static EnergyShopTableItem* createItem();
    float rowWidth() const;
    void callback_action_complete();

    EnergyShopTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
};

// Makes the layout class "EnergyShopTable".
using EnergyShopTableLoader = LayoutLoader<EnergyShopTable, engine::LayerLoader>;
