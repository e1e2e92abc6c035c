#pragma once
// The layer that holds the terms view's list: one cell with the agreement text. It tells the view when
// the list has been scrolled to its end, and runs the view's scroll call on every scroll.
#include "UI/LayoutLoader.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class LoginZeloTermsView;
class LoginZeloTermsViewTableView;

class LoginZeloTermsViewTable : public engine::Layer,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate,
                                public engine::NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(LoginZeloTermsViewTable)
    ~LoginZeloTermsViewTable() override;

    // --- set-up by the view --------------------------------------------------------------------------------
    // Not held: the view owns this layer.
    void setParent(LoginZeloTermsView* view) { m_parent = view; }
    // Held until replaced or this layer goes; a null call is ignored.
    void setOnDidScroll(engine::CallFunc* call);
    void reload();
    LoginZeloTermsViewTableView* getTableView() const { return m_tableView; }
    // The measured cell: zero when the cell's layout could not be read.
    const engine::Rect& getItemRect() const { return m_itemRect; }

    // --- layout: measures the cell and builds the table view ----------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- data source and delegate -------------------------------------------------------------------------
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // The end of the text reached marks it read on the view.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    LoginZeloTermsViewTable() = default;

private:
    LoginZeloTermsView* m_parent = nullptr;
    LoginZeloTermsViewTableView* m_tableView = nullptr;  // a child
    engine::Rect m_itemRect;
    engine::RefPtr<engine::CallFunc> m_onDidScroll;
};

// Makes the layout class "LoginZeloTermsViewTable".
using LoginZeloTermsViewTableLoader = LayoutLoader<LoginZeloTermsViewTable, engine::LayerLoader>;
