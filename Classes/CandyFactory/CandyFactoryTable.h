#pragma once
// The candy products as one horizontally scrolling row of product items, centred while they all fit.
// Main thread.
#include <sys/types.h>

#include <vector>

#include "CandyFactory/CandyFactoryDataManager.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/NodeLoaderListener.h"

class CandyFactoryTableItem;
class CandyFactoryTableView;

class CandyFactoryTable : public engine::Layer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public engine::NodeLoaderListener {
public:
    // The tag of a cell's product item.
    static constexpr int kItemTag = 1;
    static constexpr float kCellWidthPad = 5.f;

    ENGINE_CREATE_FUNC(CandyFactoryTable)

    // The current factory's products, asked of the server when it has none yet.
    void refresh();
    // Reloads the cells keeping the scroll offset.
    void reload();
    void offsetToEnd();
    // The item in use showing that product; null when none does.
    CandyFactoryTableItem* getItemForId(int productId) const;
    // Centres the cells while they all fit, and stops the scroll then.
    void adjustAlign();
    // A product item with its animation manager under kItemTag; null when its layout cannot be read.
    static CandyFactoryTableItem* createItem();
    CandyFactoryTableView* getTableView() const { return m_tableView; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

protected:
    CandyFactoryTable() = default;

private:
    CandyFactoryTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
    std::vector<const CandyFactoryDataManager::BaseInfo*> m_products;
};

// Makes the layout class "CandyFactoryTable".
using CandyFactoryTableLoader = LayoutLoader<CandyFactoryTable, UILayerLoader>;
