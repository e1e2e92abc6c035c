#pragma once
// The toy gacha shop's list ("table_boxes" in "toy_gacha_shop_scroll.ccbi"): every box gacha in a
// horizontal row between two narrow spacers, centred and locked while it fits; after an opening its rows
// appear one after another. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class GachaShopTableItem;
class GachaShopTableView;

class GachaShopTable : public engine::Layer,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public engine::NodeLoaderListener {
public:
    // The tag of a cell's row; the spacers' width at both ends; the tag the row's measure skips.
    static constexpr int kItemTag = 1;
    static constexpr float kSpacerWidth = 45.f;
    static constexpr int kUnmeasuredTag = 667;
    // The wait between two rows of the opening cascade.
    static constexpr float kCascadeStep = 0.05f;

    ENGINE_CREATE_FUNC(GachaShopTable)

    // Reloads the list; `first` starts it at its beginning and plays the cascade, otherwise the scroll
    // stays. False without a view.
    bool reload(bool first);
    // Centres a list that fits and locks its scroll.
    void adjustAlign();
    void runOpenAction();
    void startRunAction(engine::Node* row, int order, bool last);
    void callback_action_complete();

    GachaShopTableView* getTableView() const { return m_view; }
    const engine::Rect& getItemRect() const { return m_itemRect; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    GachaShopTable() = default;

private:
    static GachaShopTableItem* createItem();
    bool isSpacer(ssize_t idx) const { return idx == 0 || idx == m_cellCount - 1; }

    GachaShopTableView* m_view = nullptr;  // a child
    engine::Rect m_itemRect;
    int m_gachaCount = 0;
    int m_cellCount = 2;
    bool m_savedScrollLock = false;
};

// Makes the layout class "GachaShopTable".
using GachaShopTableLoader = LayoutLoader<GachaShopTable, engine::LayerLoader>;
