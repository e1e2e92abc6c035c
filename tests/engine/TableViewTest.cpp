// Table views: what a reload asks the data source, where cells go, recycling, the touched cell,
// the touch list and single-cell updates.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/extensions/TableView.h"
#include "tests/engine/EventRecorder.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::ScrollView;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;
using Direction = engine::ScrollView::Direction;
using FillOrder = engine::TableView::VerticalFillOrder;
using Trace = std::vector<std::string>;

const Size kViewSize(100.f, 100.f);
const Vec2 kViewOrigin(50.f, 50.f);

Vec2 inView(float x, float y) { return kViewOrigin + Vec2(x, y); }

// Data source and delegate at once: every call goes to the trace, "<call> <index>".
class TracingSource : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    ssize_t numberOfCellsInTableView(TableView*) override {
        write("count");
        return static_cast<ssize_t>(extents.size());
    }
    Size tableCellSizeForIndex(TableView*, ssize_t idx) override {
        write("size", idx);
        const float extent = extents[static_cast<std::size_t>(idx)];
        return Size(extent, extent);
    }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        write("cell", idx);
        TableViewCell* cell = table->dequeueCell();
        if (cell) return cell;
        ++cellsMade;
        return TableViewCell::create();
    }
    void scrollViewDidScroll(ScrollView*) override { write("scroll"); }
    void tableCellTouched(TableView*, TableViewCell* cell) override { write("touched", cell->getIdx()); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { write("highlight", cell->getIdx()); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { write("unhighlight", cell->getIdx()); }
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override { write("recycle", cell->getIdx()); }

    std::vector<float> extents;
    Trace trace;
    int cellsMade = 0;

private:
    void write(const std::string& call) { trace.push_back(call); }
    void write(const std::string& call, ssize_t idx) { trace.push_back(call + " " + std::to_string(idx)); }
};

// Makes what a subclass sees readable by the tests.
class OpenTable : public TableView {
public:
    static OpenTable* create(engine::TableViewDataSource* source, const Size& viewSize) {
        OpenTable* table = initialised(new (std::nothrow) OpenTable(), viewSize, nullptr);
        if (table) table->setDataSource(source);
        return table;
    }
    using TableView::getCellsInUse;
    using TableView::getCellStarts;
    using TableView::getReuseQueue;
    using TableView::getTouchedCell;
    using TableView::restingOffset;

    // Index and position of every cell in use, in the order the table keeps them.
    std::vector<std::pair<ssize_t, Vec2>> placedCells() const {
        std::vector<std::pair<ssize_t, Vec2>> placed;
        for (TableViewCell* cell : getCellsInUse()) placed.emplace_back(cell->getIdx(), cell->getPosition());
        return placed;
    }

private:
    OpenTable() = default;
};

Trace entriesStartingWith(const Trace& trace, const std::string& call) {
    Trace found;
    for (const std::string& entry : trace) {
        if (entry.rfind(call, 0) == 0) found.push_back(entry);
    }
    return found;
}

class TableViewTest : public testkit::EngineTest {
protected:
    // A reloaded table of view size at kViewOrigin in the scene, with the trace of the reload kept.
    OpenTable* makeTable(std::vector<float> extents, Direction direction = Direction::VERTICAL,
                         FillOrder order = FillOrder::TOP_DOWN) {
        source.extents = std::move(extents);
        OpenTable* table = OpenTable::create(&source, kViewSize);
        table->setDirection(direction);
        table->setVerticalFillOrder(order);
        table->setDelegate(&source);
        table->setPosition(kViewOrigin);
        scene()->addChild(table);
        table->reloadData();
        return table;
    }

    // A listener after every node-bound one: it hears the taps the table does not take.
    void listenBelow() {
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            below.touchListener("below"), 1);
    }

    TracingSource source;
    eventtest::EventRecorder below;
};

// --- reload -------------------------------------------------------------------------------------

TEST_F(TableViewTest, ReloadAsksCountEverySizeThenTheVisibleCellsAndScrollsOnce) {
    OpenTable* table = makeTable({40.f, 40.f, 40.f, 40.f, 40.f});

    EXPECT_EQ(source.trace, (Trace{"count", "size 0", "size 1", "size 2", "size 3", "size 4", "cell 0", "cell 1",
                                   "cell 2", "scroll"}));
    EXPECT_EQ(table->getCellStarts(), (std::vector<float>{0.f, 40.f, 80.f, 120.f, 160.f, 200.f}));

    source.trace.clear();
    table->reloadData();

    EXPECT_EQ(source.trace, (Trace{"recycle 0", "recycle 1", "recycle 2", "count", "size 0", "size 1", "size 2",
                                   "size 3", "size 4", "cell 0", "cell 1", "cell 2", "scroll"}));
    EXPECT_EQ(source.cellsMade, 3) << "the second reload takes its cells from the reuse queue";
    EXPECT_TRUE(table->getReuseQueue().empty());
}

TEST_F(TableViewTest, ReloadPutsAScrolledTableBackWhereTheFirstCellsShow) {
    OpenTable* table = makeTable({40.f, 40.f, 40.f, 40.f, 40.f});
    table->setContentOffset(Vec2(0.f, 0.f));

    table->reloadData();

    EXPECT_EQ(table->getContentOffset(), Vec2(0.f, -100.f));
    EXPECT_NE(table->cellAtIndex(0), nullptr);
}

// --- placement and the cell under a finger ------------------------------------------------------

struct PlacementCase {
    const char* name;
    Direction direction;
    FillOrder order;
    std::vector<float> extents;
    Size contentSize;
    Vec2 offset;
    std::vector<std::pair<ssize_t, Vec2>> placed;  // index and position in the container, ascending
    Vec2 tapInView;
    Trace touched;
};

class TablePlacement : public TableViewTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(TablePlacement, CellsTakeTheirPlacesAndATapFindsTheCellUnderIt) {
    const PlacementCase& c = GetParam();
    OpenTable* table = makeTable(c.extents, c.direction, c.order);

    EXPECT_TRUE(table->getContentSize().equals(c.contentSize));
    EXPECT_EQ(table->getContentOffset(), c.offset);
    EXPECT_EQ(table->placedCells(), c.placed);
    EXPECT_EQ(table->getCellStarts().size(), c.extents.size() + 1);

    testkit::tapAt(inView(c.tapInView.x, c.tapInView.y));

    EXPECT_EQ(entriesStartingWith(source.trace, "touched"), c.touched);
}

INSTANTIATE_TEST_SUITE_P(
    TableView, TablePlacement,
    ::testing::Values(
        PlacementCase{"TopDown", Direction::VERTICAL, FillOrder::TOP_DOWN, {30.f, 50.f, 60.f}, Size(100.f, 140.f),
                      Vec2(0.f, -40.f), {{0, Vec2(0.f, 110.f)}, {1, Vec2(0.f, 60.f)}, {2, Vec2(0.f, 0.f)}},
                      Vec2(50.f, 90.f), {"touched 0"}},
        PlacementCase{"TopDownPastTheWindow", Direction::VERTICAL, FillOrder::TOP_DOWN, {60.f, 60.f, 60.f},
                      Size(100.f, 180.f), Vec2(0.f, -80.f), {{0, Vec2(0.f, 120.f)}, {1, Vec2(0.f, 60.f)}},
                      Vec2(50.f, 20.f), {"touched 1"}},
        PlacementCase{"BottomUp", Direction::VERTICAL, FillOrder::BOTTOM_UP, {30.f, 50.f, 60.f}, Size(100.f, 140.f),
                      Vec2(0.f, 0.f), {{0, Vec2(0.f, 0.f)}, {1, Vec2(0.f, 30.f)}, {2, Vec2(0.f, 80.f)}},
                      Vec2(50.f, 90.f), {"touched 2"}},
        PlacementCase{"Horizontal", Direction::HORIZONTAL, FillOrder::TOP_DOWN, {30.f, 50.f, 60.f},
                      Size(140.f, 100.f), Vec2(0.f, 0.f),
                      {{0, Vec2(0.f, 0.f)}, {1, Vec2(30.f, 0.f)}, {2, Vec2(80.f, 0.f)}}, Vec2(50.f, 50.f),
                      {"touched 1"}},
        PlacementCase{"HorizontalPastTheWindow", Direction::HORIZONTAL, FillOrder::TOP_DOWN, {60.f, 40.f, 50.f},
                      Size(150.f, 100.f), Vec2(0.f, 0.f), {{0, Vec2(0.f, 0.f)}, {1, Vec2(60.f, 0.f)}},
                      Vec2(10.f, 50.f), {"touched 0"}},
        PlacementCase{"TopDownShortContentRestsAtTheTop", Direction::VERTICAL, FillOrder::TOP_DOWN, {30.f},
                      Size(100.f, 30.f), Vec2(0.f, 70.f), {{0, Vec2(0.f, 0.f)}}, Vec2(50.f, 90.f), {"touched 0"}},
        PlacementCase{"TopDownTapBelowShortContent", Direction::VERTICAL, FillOrder::TOP_DOWN, {30.f},
                      Size(100.f, 30.f), Vec2(0.f, 70.f), {{0, Vec2(0.f, 0.f)}}, Vec2(50.f, 20.f), {}},
        PlacementCase{"BottomUpShortContentRestsAtTheBottom", Direction::VERTICAL, FillOrder::BOTTOM_UP, {30.f},
                      Size(100.f, 30.f), Vec2(0.f, 0.f), {{0, Vec2(0.f, 0.f)}}, Vec2(50.f, 10.f), {"touched 0"}},
        PlacementCase{"NoCells", Direction::VERTICAL, FillOrder::TOP_DOWN, {}, Size(100.f, 0.f), Vec2(0.f, 100.f),
                      {}, Vec2(50.f, 50.f), {}}),
    testkit::CaseName());

TEST_F(TableViewTest, ChangingTheFillOrderPutsTheCellsInUseInTheirNewPlaces) {
    OpenTable* table = makeTable({30.f, 50.f});

    table->setVerticalFillOrder(FillOrder::BOTTOM_UP);

    EXPECT_EQ(table->placedCells(), (std::vector<std::pair<ssize_t, Vec2>>{{0, Vec2(0.f, 0.f)}, {1, Vec2(0.f, 30.f)}}));
}

// --- scrolling ----------------------------------------------------------------------------------

struct ScrollCase {
    const char* name;
    Direction direction;
    FillOrder order;
    Vec2 laterOffset;  // 60 points further along, from where a reload rests
};

class TableScrolling : public TableViewTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(TableScrolling, CellsLeavingTheWindowAreRecycledAndNewOnesAsked) {
    const ScrollCase& c = GetParam();
    OpenTable* table = makeTable(std::vector<float>(10, 40.f), c.direction, c.order);
    TableViewCell* first = table->cellAtIndex(0);
    source.trace.clear();

    table->setContentOffset(c.laterOffset);

    EXPECT_EQ(source.trace, (Trace{"recycle 0", "cell 3", "scroll"}));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(3), first) << "the recycled cell is handed out again";
    EXPECT_EQ(source.cellsMade, 3);

    source.trace.clear();
    table->setContentOffset(table->restingOffset());
    EXPECT_EQ(source.trace, (Trace{"recycle 3", "cell 0", "scroll"}));
    std::vector<ssize_t> order;
    for (const auto& placed : table->placedCells()) order.push_back(placed.first);
    EXPECT_EQ(order, (std::vector<ssize_t>{0, 1, 2})) << "cells in use stay in index order";
}

INSTANTIATE_TEST_SUITE_P(
    TableView, TableScrolling,
    ::testing::Values(ScrollCase{"TopDown", Direction::VERTICAL, FillOrder::TOP_DOWN, Vec2(0.f, -240.f)},
                      ScrollCase{"BottomUp", Direction::VERTICAL, FillOrder::BOTTOM_UP, Vec2(0.f, -60.f)},
                      ScrollCase{"Horizontal", Direction::HORIZONTAL, FillOrder::TOP_DOWN, Vec2(-60.f, 0.f)}),
    testkit::CaseName());

// --- offsets ------------------------------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    FillOrder order;
    std::vector<float> extents;
    Vec2 setByCode;
    Vec2 afterRelease;
};

class TableRelease : public TableViewTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(TableRelease, CodeOffsetsStandUntilAReleaseClampsThem) {
    const ReleaseCase& c = GetParam();
    OpenTable* table = makeTable(c.extents, Direction::VERTICAL, c.order);

    table->setContentOffset(c.setByCode);
    EXPECT_EQ(table->getContentOffset(), c.setByCode);

    testkit::tapAt(inView(50.f, 50.f));
    EXPECT_EQ(table->getContentOffset(), c.afterRelease);
}

const std::vector<float> kLong(10, 40.f);  // 400 points in a 100-point view

INSTANTIATE_TEST_SUITE_P(
    TableView, TableRelease,
    ::testing::Values(ReleaseCase{"AboveTheMaximum", FillOrder::TOP_DOWN, kLong, Vec2(0.f, 50.f), Vec2(0.f, 0.f)},
                      ReleaseCase{"BelowTheMinimum", FillOrder::TOP_DOWN, kLong, Vec2(0.f, -500.f),
                                  Vec2(0.f, -300.f)},
                      ReleaseCase{"Inside", FillOrder::TOP_DOWN, kLong, Vec2(0.f, -120.f), Vec2(0.f, -120.f)},
                      ReleaseCase{"SidewaysBackToZero", FillOrder::TOP_DOWN, kLong, Vec2(-30.f, -120.f),
                                  Vec2(0.f, -120.f)},
                      ReleaseCase{"ShortTopDownBackToTheTop", FillOrder::TOP_DOWN, {30.f}, Vec2(0.f, 10.f),
                                  Vec2(0.f, 70.f)},
                      ReleaseCase{"ShortBottomUpBackToTheBottom", FillOrder::BOTTOM_UP, {30.f}, Vec2(0.f, 40.f),
                                  Vec2(0.f, 0.f)}),
    testkit::CaseName());

TEST_F(TableViewTest, OffsetLimitsComeFromTheViewAndContentSizes) {
    OpenTable* table = makeTable(kLong);

    EXPECT_EQ(table->minContainerOffset(), Vec2(0.f, -300.f));
    EXPECT_EQ(table->maxContainerOffset(), Vec2(0.f, 0.f));
}

// --- touches ------------------------------------------------------------------------------------

struct TapOrDragCase {
    const char* name;
    Vec2 move;
    Trace calls;     // highlight, unhighlight and touched, in order
    float offsetY;   // after the release
};

class TableTapOrDrag : public TableViewTest, public ::testing::WithParamInterface<TapOrDragCase> {};

TEST_P(TableTapOrDrag, MovesOfMoreThanSevenPointsDragInsteadOfTouching) {
    const TapOrDragCase& c = GetParam();
    OpenTable* table = makeTable(kLong);  // cell 1 under the centre of the view
    table->setContentOffset(Vec2(0.f, -200.f));
    source.trace.clear();

    testkit::touchDown(0, inView(50.f, 50.f));
    testkit::touchMove(0, inView(50.f, 50.f) + c.move);
    testkit::touchUp(0);

    Trace calls;
    for (const std::string& entry : source.trace) {
        if (entry.find("light") != std::string::npos || entry.rfind("touched", 0) == 0) calls.push_back(entry);
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, c.offsetY);
    EXPECT_FALSE(table->isDragging());
    EXPECT_EQ(table->getTouchCount(), 0);
    EXPECT_EQ(table->getTouchedCell(), nullptr);
}

// Offset -200 shows start space 100..200 in the view: the centre is 150, in cell 3.
const Trace kTouched{"highlight 3", "unhighlight 3", "touched 3"};
const Trace kDragged{"highlight 3", "unhighlight 3"};

INSTANTIATE_TEST_SUITE_P(
    TableView, TableTapOrDrag,
    ::testing::Values(TapOrDragCase{"SevenPointsUpIsATap", Vec2(0.f, 7.f), kTouched, -200.f},
                      TapOrDragCase{"DiagonalUnderSevenIsATap", Vec2(4.f, 4.f), kTouched, -200.f},
                      TapOrDragCase{"JustOverSevenDrags", Vec2(0.f, 7.5f), kDragged, -192.5f},
                      TapOrDragCase{"DiagonalOverSevenDrags", Vec2(5.f, 5.f), kDragged, -195.f},
                      TapOrDragCase{"SidewaysDragMovesNothing", Vec2(7.5f, 0.f), kDragged, -200.f},
                      TapOrDragCase{"DownDragFollowsTheFinger", Vec2(0.f, -30.f), kDragged, -230.f},
                      TapOrDragCase{"DragPastTheTopIsClamped", Vec2(0.f, 250.f), kDragged, 0.f}),
    testkit::CaseName());

TEST_F(TableViewTest, ADraggedOffsetFollowsTheFingerUntilTheRelease) {
    OpenTable* table = makeTable(kLong);

    testkit::touchDown(0, inView(50.f, 50.f));
    testkit::touchMove(0, inView(50.f, 20.f));
    testkit::touchMove(0, inView(50.f, 0.f));
    EXPECT_TRUE(table->isDragging());
    EXPECT_EQ(table->getContentOffset(), Vec2(0.f, -350.f)) << "no clamping while the finger is down";
    testkit::touchUp(0);

    EXPECT_EQ(table->getContentOffset(), Vec2(0.f, -300.f));
}

TEST_F(TableViewTest, ACancelLetsTheTouchGoWithoutTouchingTheCell) {
    OpenTable* table = makeTable(kLong);
    source.trace.clear();

    testkit::touchDown(0, inView(50.f, 90.f));
    EXPECT_EQ(table->getTouchCount(), 1);
    EXPECT_NE(table->getTouchedCell(), nullptr);
    testkit::touchCancel(0);

    EXPECT_EQ(source.trace, (Trace{"highlight 0", "unhighlight 0"}));
    EXPECT_EQ(table->getTouchCount(), 0);
    EXPECT_EQ(table->getTouchedCell(), nullptr);
}

struct ClaimCase {
    const char* name;
    bool touchesOn;
    Vec2 tap;  // world
    bool claimed;
};

class TableClaims : public TableViewTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(TableClaims, OnlyTouchesInsideTheViewWithTouchesOnAreClaimed) {
    const ClaimCase& c = GetParam();
    OpenTable* table = makeTable(kLong);
    table->setTouchEnabled(c.touchesOn);
    listenBelow();

    testkit::tapAt(c.tap);

    EXPECT_EQ(entriesStartingWith(source.trace, "touched").size(), c.claimed ? 1u : 0u);
    EXPECT_EQ(below.trace.empty(), c.claimed) << "a claimed touch is swallowed";
}

INSTANTIATE_TEST_SUITE_P(TableView, TableClaims,
                         ::testing::Values(ClaimCase{"Inside", true, inView(50.f, 50.f), true},
                                           ClaimCase{"OnTheEdge", true, inView(100.f, 100.f), true},
                                           ClaimCase{"Outside", true, inView(50.f, 101.f), false},
                                           ClaimCase{"TouchesOff", false, inView(50.f, 50.f), false}),
                         testkit::CaseName());

TEST_F(TableViewTest, AStaleTouchInTheListBlocksClaimsUntilCleared) {
    OpenTable* table = makeTable(kLong);
    listenBelow();
    engine::RefPtr<engine::Touch> stale(engine::Touch::create());
    table->addTouch(stale.get(), nullptr);

    testkit::tapAt(inView(50.f, 50.f));
    EXPECT_TRUE(entriesStartingWith(source.trace, "touched").empty());
    EXPECT_EQ(below.trace, (Trace{"below:b", "below:e"}));

    table->clearTouches();
    testkit::tapAt(inView(50.f, 50.f));
    EXPECT_EQ(entriesStartingWith(source.trace, "touched").size(), 1u);
}

TEST_F(TableViewTest, ASecondFingerIsNotClaimedWhileTheFirstIsDown) {
    OpenTable* table = makeTable(kLong);
    listenBelow();

    testkit::touchDown(0, inView(50.f, 50.f));
    testkit::touchDown(1, inView(50.f, 60.f));

    EXPECT_EQ(table->getTouchCount(), 1);
    EXPECT_EQ(below.trace, (Trace{"below:b"}));
    testkit::touchUp(1);
    testkit::touchUp(0);
    EXPECT_EQ(table->getTouchCount(), 0);
}

TEST_F(TableViewTest, ADelegateMayTakeTheTableAwayWhenACellIsTouched) {
    struct Closer : TracingSource {
        void tableCellTouched(TableView* table, TableViewCell*) override { table->removeFromParent(); }
    } closer;
    closer.extents = kLong;
    TableView* table = TableView::create(&closer, kViewSize);
    table->setDelegate(&closer);
    table->setPosition(kViewOrigin);
    scene()->addChild(table);
    table->reloadData();
    step();  // only the scene holds the table now

    testkit::tapAt(inView(50.f, 50.f));

    EXPECT_TRUE(scene()->getChildren().empty());
}

// --- one cell -----------------------------------------------------------------------------------

TEST_F(TableViewTest, CellAtIndexGivesOnlyCellsInUse) {
    OpenTable* table = makeTable(kLong);

    ASSERT_NE(table->cellAtIndex(2), nullptr);
    EXPECT_EQ(table->cellAtIndex(2)->getIdx(), 2);
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
    EXPECT_EQ(table->cellAtIndex(engine::INVALID_INDEX), nullptr);
}

struct UpdateCase {
    const char* name;
    ssize_t idx;
    Trace trace;
};

class TableUpdate : public TableViewTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(TableUpdate, UpdatingOneCellAsksOnlyAVisibleOneAgain) {
    const UpdateCase& c = GetParam();
    OpenTable* table = makeTable(kLong);
    const auto placedBefore = table->placedCells();
    source.trace.clear();

    table->updateCellAtIndex(c.idx);

    EXPECT_EQ(source.trace, c.trace);
    EXPECT_EQ(table->placedCells(), placedBefore);
}

INSTANTIATE_TEST_SUITE_P(TableView, TableUpdate,
                         ::testing::Values(UpdateCase{"Visible", 1, {"recycle 1", "cell 1"}},
                                           UpdateCase{"NotVisible", 7, {}},
                                           UpdateCase{"OutOfRange", 10, {}},
                                           UpdateCase{"Invalid", engine::INVALID_INDEX, {}}),
                         testkit::CaseName());

TEST_F(TableViewTest, TheReuseQueueHandsOutItsCellsUntilCleared) {
    OpenTable* table = makeTable(kLong);
    table->setContentOffset(Vec2(0.f, 100.f));  // past the top: no cell is visible
    ASSERT_EQ(table->getReuseQueue().size(), 3u);

    EXPECT_NE(table->dequeueCell(), nullptr);
    EXPECT_EQ(table->getReuseQueue().size(), 2u);
    table->clearReuseQueue();
    EXPECT_EQ(table->dequeueCell(), nullptr);
}

}  // namespace
