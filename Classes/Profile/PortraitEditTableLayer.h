#pragma once
// The portrait chooser's grid ("table_layer" of "profile_edit_popup.ccbi"): rows of five portraits of the
// list of PortraitMgr, measured from one row read as a template; it marks the current number as selected
// when it is made. Main thread.
#include <sys/types.h>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class PortraitEditTableItem;
class PortraitEditTableView;

namespace engine {
class Touch;
}

class PortraitEditTableLayer : public engine::Layer,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate,
                               public engine::NodeLoaderListener {
public:
    static constexpr int kColumns = 5;

    ENGINE_CREATE_FUNC(PortraitEditTableLayer)
    bool init() override;

    PortraitEditTableView* getTableView() const { return m_tableView; }
    // Reloads the rows; with keepOffset the scroll position stays.
    void reload(bool keepOffset);
    // Redraws the rows in use in place.
    void refresh();
    // Forgets the rows kept for reuse.
    void clear();
    // The item under the touch, or null.
    PortraitEditTableItem* getSelectedItem(engine::Touch* touch);

    // --- the view's source and delegate ----------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    PortraitEditTableLayer() = default;

private:
    PortraitEditTableView* m_tableView = nullptr;  // a child
    engine::Rect m_cellRect;
};

// Makes the layout class "PortraitEditUITableLayer".
using PortraitEditTableLayerLoader = LayoutLoader<PortraitEditTableLayer, engine::LayerLoader>;
