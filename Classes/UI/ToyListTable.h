#pragma once
// What the toy lists' tables share (the toy choice's grid, the collection book's list, the toy admin's
// list): a layer that owns its top-down table view and is its data source and delegate, rows that end
// with an empty row, the scroll call and the reveal after a reload. Main thread.
#include <sys/types.h>

#include <functional>

#include "UI/ListReveal.h"
#include "UI/TableCells.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/NodeLoaderListener.h"

class KovaTableView;

namespace engine {
class CallFunc;
}

class ToyListTable : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public engine::NodeLoaderListener {
public:
    // Retained and run on every scroll; a null call changes nothing.
    void setOnDidScroll(engine::CallFunc* callFunc);

    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    ToyListTable() = default;

    // The list's view is built only where there is a screen to show it on.
    static bool canShowList();
    // The view, reloaded empty and shown as this layer's top-down list; null stays null.
    template <class View>
    View* showList(View* view);
    // Rows of `columns` entries and the empty row after them.
    static ssize_t rowCountWithEnd(int entries, int columns);
    // The row's size; the last row, the empty one, is low.
    static engine::Size rowSize(const engine::Rect& rowRect, ssize_t idx, ssize_t rowCount);
    // A recycled cell of the view with its row, or a new cell holding a new row under `tag` (the row is
    // null when the cell has none or the layout yields none).
    template <class Row>
    static engine::TableViewCell* cellWithRow(engine::TableView* table, int tag, Row*& row);
    // The reveal over rows of one class under `rowTag`, each answering revealEnd(order) and
    // startRunAction(order, end): `start` begins a row, `unlock` runs once the carrier row has ended.
    template <class Row>
    void revealRows(CommonToySelectTableView* view, int rowTag, const ListReveal::RowStart& start,
                    const std::function<void()>& unlock,
                    ListReveal::EndCarrier carrier = ListReveal::EndCarrier::RowAboveLast);
    // One row's start: the view locked and the row's cards shown in turn; the carrier's end unlocks.
    template <class Row>
    void startRowReveal(CommonToySelectTableView* view, engine::Node* row, int order, bool carriesEnd,
                        const std::function<void()>& unlock);

    ListReveal m_reveal;

private:
    void showTopDown(KovaTableView* view);

    engine::RefPtr<engine::CallFunc> m_onDidScroll;
};

template <class View>
View* ToyListTable::showList(View* view) {
    showTopDown(view);
    return view;
}

template <class Row>
void ToyListTable::revealRows(CommonToySelectTableView* view, int rowTag, const ListReveal::RowStart& start,
                              const std::function<void()>& unlock, ListReveal::EndCarrier carrier) {
    m_reveal.run(
        view, rowTag,
        [](engine::Node* row, int order) {
            auto* cards = dynamic_cast<Row*>(row);
            return cards ? cards->revealEnd(order) : -1.0;
        },
        start, unlock, carrier);
}

template <class Row>
void ToyListTable::startRowReveal(CommonToySelectTableView* view, engine::Node* row, int order, bool carriesEnd,
                                  const std::function<void()>& unlock) {
    if (!ListReveal::lock(view, row)) return;
    if (auto* cards = dynamic_cast<Row*>(row)) cards->startRunAction(order, m_reveal.endCall(carriesEnd, unlock));
}

template <class Row>
engine::TableViewCell* ToyListTable::cellWithRow(engine::TableView* table, int tag, Row*& row) {
    return cellWithItem(table, tag, [] { return Row::createByCCB(); }, row);
}
