#include "UI/BypassMenu.h"

#include <vector>

#include "UI/KovaTableView.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/UI/WidgetFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Size;
using engine::Vec2;

constexpr int kRows = 10;
const Size kRowSize(200.f, 40.f);
const Size kViewSize(200.f, 120.f);

// A list of rows, each with one elastic button in a bypass menu; every press counts in `calls`.
class BypassMenuTest : public WidgetFixture, public engine::TableViewDataSource {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        table = KovaTableView::create(this, kViewSize);
        table->setPosition(Vec2(184.f, 100.f));
        scene()->addChild(table);
        table->reloadData();
        step();
    }

    ssize_t numberOfCellsInTableView(engine::TableView*) override { return kRows; }
    Size cellSizeForTable(engine::TableView*) override { return kRowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, ssize_t) override {
        if (engine::TableViewCell* reused = view->dequeueCell()) return reused;
        engine::TableViewCell* cell = engine::TableViewCell::create();
        engine::Node* row = readButtonLayout("BypassMenu", Vec2(100.f, 20.f));
        auto* button = dynamic_cast<JellButton*>(row->getChildByName("menu")->getChildByName("button"));
        button->setCallback([this](engine::Ref*) { ++calls; });
        cell->addChild(row, 0, 0);
        return cell;
    }

    // The centre of the first row's button, in world points.
    Vec2 firstButtonCentre() const {
        engine::Node* button = table->cellAtIndex(0)->getChildByTag(0)->getChildByName("menu")->getChildByName("button");
        const Size size = button->getContentSize();
        return button->convertToWorldSpace(Vec2(size.width / 2.f, size.height / 2.f));
    }
    JellButton* firstButton() const {
        return dynamic_cast<JellButton*>(
            table->cellAtIndex(0)->getChildByTag(0)->getChildByName("menu")->getChildByName("button"));
    }

    KovaTableView* table = nullptr;
    int calls = 0;
};

// At 320 dots per inch and a view scale of 2, one inch is 160 points: the hand-over comes after 7.
TEST_F(BypassMenuTest, ShortMovesPressTheButtonLongerOnesScrollTheList) {
    struct Case {
        float inches;
        int calls;
        bool scrolls;
    };
    for (const Case& c : {Case{0.04f, 1, false}, Case{0.05f, 0, true}}) {
        SCOPED_TRACE(c.inches);
        table->reloadData();
        step();
        calls = 0;
        const Vec2 start = firstButtonCentre();
        const float offsetBefore = table->getContentOffset().y;
        testkit::touchDown(0, start);
        // Along the button (20 points wide), so that the finger stays on it; then along the list.
        const Vec2 moved = start + Vec2(c.inches * 160.f, 0.f);
        testkit::touchMove(0, moved);
        if (c.scrolls) testkit::touchMove(0, moved + Vec2(0.f, 30.f));
        testkit::touchUp(0);
        step(30);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(table->getContentOffset().y != offsetBefore, c.scrolls);
    }
}

TEST_F(BypassMenuTest, HandedOverPressBouncesWithoutCallingAndTheNextTapWorks) {
    const Vec2 start = firstButtonCentre();
    testkit::touchDown(0, start);
    step(10);
    testkit::touchMove(0, start + Vec2(0.f, 8.f));
    EXPECT_GT(firstButton()->getNumberOfRunningActions(), 0u);  // the bounce of the cancelled press
    EXPECT_EQ(table->getTouchCount(), 1);                      // the list follows the finger now
    testkit::touchMove(0, start + Vec2(0.f, 40.f));
    EXPECT_TRUE(table->isDragging());
    testkit::touchUp(0);
    step(30);
    EXPECT_EQ(calls, 0);

    table->setContentOffset(table->minContainerOffset());
    step();
    testkit::tapAt(firstButtonCentre());
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(BypassMenuTest, ButtonLeftByTheFingerIsNotSelectedAgain) {
    // Near the right edge (the button is 20 points wide), so that leaving it stays below the hand-over.
    const Vec2 start = firstButtonCentre() + Vec2(8.f, 0.f);
    testkit::touchDown(0, start);
    testkit::touchMove(0, start + Vec2(4.f, 0.f));
    EXPECT_FALSE(firstButton()->isSelected());
    testkit::touchMove(0, start);
    EXPECT_FALSE(firstButton()->isSelected());
    testkit::touchUp(0);
    step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(firstButton()->getScale(), 1.f, 1e-3);
}

}  // namespace
