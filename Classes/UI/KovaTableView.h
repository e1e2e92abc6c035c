#pragma once
// The table view that the game's lists derive from (each list has its own class): the row under the
// touch, in-place refresh of the rows in use, and the view's touch list for screens that open over it.
#include <sys/types.h>

#include <vector>

#include "engine/extensions/TableView.h"

class KovaTableView : public engine::TableView {
public:
    // Asks the data source nothing until the first reload.
    static KovaTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                 engine::Node* container = nullptr);

    // The row the current touch began on; -1 between touches and once the touch became a drag.
    ssize_t getTouchedCellIndex() const;
    // A list that scrolls up and down with its first row at the top, reporting to the delegate, as a child
    // of the parent.
    void showAsTopDownList(engine::Node* parent, engine::TableViewDelegate* delegate);
    // A row that scrolls left and right, reporting to the delegate, loaded and then a child of the parent.
    void showAsRow(engine::Node* parent, engine::TableViewDelegate* delegate);
    // Redraws the rows in use whose content (the cell's first child) is a KovaTableItem, in the view's order.
    void refreshCells();
    // Copies of the cells in use, in the view's order (after a reload, from the first row in view on).
    std::vector<engine::TableViewCell*> getUsedCell() const;
    // clearTouches() (the layer's) forgets a touch left over from an earlier screen.

protected:
    KovaTableView() = default;
    // The create pattern for the lists' own classes.
    template <class View>
    static View* createView(View* view, engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                            engine::Node* container) {
        View* table = initialised(view, viewSize, container);
        if (table) table->setDataSource(dataSource);
        return table;
    }
};
