/*
 * Checks the additions of a table view: knowing which row is under a touch, redrawing the rows in
 * use, and dropping touches left over from elsewhere. The fixture is both data source and
 * delegate, so the table asks it for cells and reports taps back to it. Results gather in two
 * lists, refreshed for rows that redrew themselves and touchedRows for taps. Row contents follow a
 * pattern of three, so that each set of visible rows mixes redrawable and other contents.
 */
#include "UI/KovaTableView.h"

#include <string>
#include <vector>

#include "UI/KovaTableItem.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"
#include "tests/UI/WidgetFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Size;
using engine::Vec2;

const Size kRowSize(100.f, 40.f);

// A row content that writes its row number to the list it is given whenever it redraws.
class RefreshedItem : public KovaTableItem {
public:
    // The list is borrowed, not owned: it must outlive the item, which writes to it at each
    // redraw.
    static RefreshedItem* create(std::vector<int>* refreshed, int row) {
        auto* item = new RefreshedItem();
        item->init();
        item->autorelease();
        item->_refreshed = refreshed;
        item->_row = row;
        return item;
    }
    void refreshStatus() override { _refreshed->push_back(_row); }

private:
    std::vector<int>* _refreshed = nullptr;
    int _row = 0;
};

// Rows 0 to 9 in a 120-point view at (200, 100); the row content is chosen per row.
class KovaTableViewTest : public WidgetFixture, public engine::TableViewDataSource, public engine::TableViewDelegate {
protected:
    enum class Content { Item, PlainNode, Nothing };

    void SetUp() override {
        WidgetFixture::SetUp();
        // Three rows of 40 points fill the 120-point view exactly, so rows 0 to 2 are in use after
        // loading.
        table = KovaTableView::create(this, Size(100.f, 120.f));
        table->setDelegate(this);
        table->setPosition(Vec2(200.f, 100.f));
        scene()->addChild(table);
        table->reloadData();
    }

    ssize_t numberOfCellsInTableView(engine::TableView*) override { return 10; }
    Size cellSizeForTable(engine::TableView*) override { return kRowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, ssize_t idx) override {
        engine::TableViewCell* cell = engine::TableViewCell::create();
        // Rows 0, 3, 6 and 9 get an item, rows 1, 4 and 7 a plain node, and rows 2, 5 and 8 stay
        // empty.
        const Content content = idx % 3 == 0 ? Content::Item : idx % 3 == 1 ? Content::PlainNode : Content::Nothing;
        if (content == Content::Item) cell->addChild(RefreshedItem::create(&refreshed, static_cast<int>(idx)), 0, 0);
        if (content == Content::PlainNode) cell->addChild(engine::Node::create(), 0, 0);
        return cell;
    }
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override {
        touchedRows.push_back(static_cast<int>(cell->getIdx()));
    }

    // The middle of the row on screen (rows fill the view from its top).
    Vec2 rowCentre(int row) const {
        // Uses the cell the table has for the row at this moment, so it may be asked only for rows
        // in use. The cell is not checked for null.
        const engine::TableViewCell* cell = table->cellAtIndex(row);
        return cell->convertToWorldSpace(Vec2(kRowSize.width / 2.f, kRowSize.height / 2.f));
    }

    KovaTableView* table = nullptr;
    std::vector<int> refreshed;
    std::vector<int> touchedRows;
};

TEST_F(KovaTableViewTest, TouchedRowIsKnownOnlyWhileATouchRestsOnIt) {
    EXPECT_EQ(table->getTouchedCellIndex(), -1);
    testkit::touchDown(0, rowCentre(1));
    EXPECT_EQ(table->getTouchedCellIndex(), 1);
    testkit::touchUp(0);
    EXPECT_EQ(table->getTouchedCellIndex(), -1);
    EXPECT_EQ(touchedRows, std::vector<int>{1});

    testkit::touchDown(0, rowCentre(2));
    // The move clears the touched row at once, before the release, and the release then reports no
    // tap: touchedRows still holds just the 1 from above.
    testkit::touchMove(0, rowCentre(2) + Vec2(0.f, 20.f));  // a drag, not a tap
    EXPECT_EQ(table->getTouchedCellIndex(), -1);
    testkit::touchUp(0);
    EXPECT_EQ(touchedRows, std::vector<int>{1});
}

TEST_F(KovaTableViewTest, RefreshRedrawsOnlyTheItemRowsInUseInTheirOrder) {
    table->refreshCells();  // rows 0 to 2: an item, a plain node and an empty cell
    // Row 0 is the only item among the three. Row 3 is one too but lies out of view, so its
    // absence shows that rows not in use are left alone.
    EXPECT_EQ(refreshed, std::vector<int>{0});

    refreshed.clear();
    // Ten rows make 400 points, with row 0 at the top. At offset -40 the view covers heights 40 to
    // 160, and row 6 spans 120 to 160. Row 9, also an item, lies below the view.
    table->setContentOffset(Vec2(0.f, -40.f));  // rows 6 to 8: the item of row 6 and two without
    table->refreshCells();
    EXPECT_EQ(refreshed, std::vector<int>{6});
}

TEST_F(KovaTableViewTest, TouchLeftOverFromAnotherScreenBlocksTheListUntilCleared) {
    // Stands for a touch whose end never reached this table. It has id 5, so the release of the
    // injected touch 0 cannot clear it.
    engine::Touch* stale = engine::Touch::create();
    stale->setTouchInfo(5, Vec2::ZERO, Vec2::ZERO);
    engine::EventTouch event;
    table->addTouch(stale, &event);
    testkit::tapAt(rowCentre(0));
    EXPECT_TRUE(touchedRows.empty());

    // Forgets the leftover touch, after which the same tap counts as a first touch again.
    table->clearTouches();
    testkit::tapAt(rowCentre(0));
    EXPECT_EQ(touchedRows, std::vector<int>{0});
}

}  // namespace
