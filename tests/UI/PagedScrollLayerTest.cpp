/*
 * Drives a row of three full-width pages with injected touches and checks the current page, the
 * place where the row comes to rest and what the delegate hears. The fixture is itself the
 * delegate: scrolled logs the page at each did-scroll call and ended counts the finished moves.
 * Set-up already reports page 1, so scrolled starts with one entry in every test. A swipe settles
 * the page number as the finger lifts, but the row needs stepped time to get there, so positions
 * are read after stepSeconds.
 */
#include "UI/PagedScrollLayer.h"

#include <string>
#include <vector>

#include "UI/CustomNodeLoaderLibrary.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "tests/support/LayoutFiles.h"
#include "tests/UI/WidgetFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

// The design is 568 points wide: pages of 568, a swipe must pass 568 / 128 = 4 points, and page p is in
// view at x = -284 - (p - 1) * 568.
constexpr float kPageWidth = 568.f;
// Pages count from 1: page 1 gives -284, page 2 gives -852 and page 3 gives -1420.
float xForPage(int page) { return -284.f - static_cast<float>(page - 1) * kPageWidth; }

class PagedScrollLayerTest : public WidgetFixture, public PagedScrollDelegate {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        screen = engine::Layer::create();
        scene()->addChild(screen);
        pages = PagedScrollLayer::create();
        // The layer joins the screen before it gets its pages, because initWithLayers fails on a
        // layer without a parent.
        screen->addChild(pages);
        ASSERT_TRUE(pages->initWithLayers(threePages(), this));
    }
    static engine::Vector<engine::Layer*> threePages() {
        return {engine::Layer::create(), engine::Layer::create(), engine::Layer::create()};
    }

    void scrollLayerDidScroll(PagedScrollLayer* layer) override { scrolled.push_back(layer->getCurrentPage()); }
    // Counts only the moves that run to their end; a move stopped by a newer one adds nothing
    // here.
    void scrollLayerEndAction(PagedScrollLayer*) override { ++ended; }

    // Makes one whole swipe with no time between its steps. A negative dx pulls the row left,
    // towards the next page: -5 lifts the finger at x = 295.
    void swipe(float dx) {
        const Vec2 start(300.f, 160.f);
        testkit::touchDown(0, start);
        testkit::touchMove(0, start + Vec2(dx, 0.f));
        testkit::touchUp(0);
    }

    // These two are plain pointers and the scene tree keeps the nodes alive, so a test that reads
    // pages after taking it off the tree must hold a reference first.
    engine::Layer* screen = nullptr;
    PagedScrollLayer* pages = nullptr;
    std::vector<int> scrolled;
    int ended = 0;
};

TEST_F(PagedScrollLayerTest, SetUpPlacesThePagesSideBySideAndShowsThePageOne) {
    EXPECT_EQ(pages->getCurrentPage(), 1);
    EXPECT_EQ(pages->getPageCount(), 3);
    EXPECT_FLOAT_EQ(pages->getPositionX(), xForPage(1));
    // The first page stands at 568, not at 0: added to the row's x of -284 that makes 284, half
    // the page width.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages->getChildren()[i]->getPosition(), Vec2(kPageWidth * static_cast<float>(i + 1), 0.f));
    }
    EXPECT_EQ(scrolled, std::vector<int>{1});
}

TEST_F(PagedScrollLayerTest, SetUpWithoutAParentFails) {
    PagedScrollLayer* loose = PagedScrollLayer::create();
    // This child is there to show that a failed set-up still clears what the layer held before.
    loose->addChild(engine::Node::create());
    EXPECT_FALSE(loose->initWithLayers(threePages(), this));
    EXPECT_EQ(loose->getChildrenCount(), 0u);
    EXPECT_EQ(loose->getPageCount(), 0);
}

// A layer made and set up in one call has had no chance to get a parent, so it meets the same
// refusal as above, and the pages must not end up attached to it.
TEST_F(PagedScrollLayerTest, MadeAndSetUpInOneCallGivesNullAndLeavesThePagesAlone) {
    const engine::Vector<engine::Layer*> loosePages = threePages();
    EXPECT_EQ(PagedScrollLayer::layerWithLayers(loosePages, this), nullptr);
    for (engine::Layer* page : loosePages) EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(scrolled, std::vector<int>{1});  // only the fixture's own set-up told the delegate
}

// The screens' way: the layout makes the layer inside its root, then the screen hands it the pages. The
// set-up makes the layer window-sized and touchable again, whatever the layout or the screen left.
TEST_F(PagedScrollLayerTest, LayoutMadeLayerIsSetUpInPlaceAndSwipes) {
    testkit::addLayoutFile("paged_screen.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "children": [
        {"kind": "Layer", "class": "PagedScrollLayer", "name": "scroll", "size": [200, 100], "position": [0, 40]}]}})");
    engine::Node* root = testkit::readLayout("paged_screen.ccbi", CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary());
    ASSERT_NE(root, nullptr);
    scene()->addChild(root);
    auto* made = dynamic_cast<PagedScrollLayer*>(root->getChildByName("scroll"));
    ASSERT_NE(made, nullptr);
    // The fixture's own layer goes first, so that only the layout's layer can answer the swipe
    // below.
    pages->removeFromParent();
    made->setTouchEnabled(false);

    ASSERT_TRUE(made->initWithLayers(threePages(), this));
    EXPECT_EQ(made->getContentSize(), engine::Director::getInstance()->getWinSize());
    // Paging sets x alone; the layout's y of 40 stays, here and after the swipe.
    EXPECT_EQ(made->getPosition(), Vec2(xForPage(1), 40.f));
    swipe(-5.f);
    EXPECT_EQ(made->getCurrentPage(), 2);
    stepSeconds(0.2);
    EXPECT_EQ(made->getPosition(), Vec2(xForPage(2), 40.f));
}

TEST_F(PagedScrollLayerTest, SwipeChangesThePageOnlyPastItsThresholdAndWithinThePages) {
    struct Case {
        int fromPage;
        float dx;
        int toPage;
    };
    // A swipe of 4 points only reaches the threshold and stays, while 5 passes it. The 200-point
    // swipes are far past it but have no page left in their direction.
    const std::vector<Case> cases = {
        {1, -4.f, 1}, {1, -5.f, 2}, {1, 4.f, 1}, {2, 5.f, 1}, {2, -5.f, 3}, {3, -200.f, 3}, {1, 200.f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from page " + std::to_string(c.fromPage) + " by " + std::to_string(c.dx));
        pages->setCurrentPage(c.fromPage);
        const int endedBefore = ended;
        swipe(c.dx);
        EXPECT_EQ(pages->getCurrentPage(), c.toPage);
        stepSeconds(0.2);
        EXPECT_FLOAT_EQ(pages->getPositionX(), xForPage(c.toPage));
        // A swipe that changes nothing still ends one move, the one that brings the row back to
        // its page.
        EXPECT_EQ(ended, endedBefore + 1);
    }
}

TEST_F(PagedScrollLayerTest, RowFollowsTheFirstFingerOnly) {
    testkit::touchDown(0, Vec2(300.f, 160.f));
    testkit::touchMove(0, Vec2(250.f, 160.f));
    EXPECT_FLOAT_EQ(pages->getPositionX(), xForPage(1) - 50.f);
    testkit::touchDown(1, Vec2(100.f, 100.f));
    EXPECT_EQ(pages->getTouchCount(), 2);
    // The second finger travels 300 points to the right, yet the row stays at -284 - 50 = -334.
    testkit::touchMove(1, Vec2(400.f, 100.f));
    EXPECT_FLOAT_EQ(pages->getPositionX(), xForPage(1) - 50.f);

    // The page is chosen when the last finger lifts, from that finger's x against the start.
    testkit::touchUp(0);
    // The first finger went 50 points left, enough for page 2, but nothing is chosen while another
    // finger is still down.
    EXPECT_EQ(pages->getCurrentPage(), 1);
    testkit::touchUp(1);
    EXPECT_EQ(pages->getCurrentPage(), 1);  // 400 - 300 is a swipe right, and page 1 has none before it
    EXPECT_EQ(pages->getTouchCount(), 0);
}

TEST_F(PagedScrollLayerTest, TouchOutsideTheSwipeAreaIsRefused) {
    engine::Node* area = engine::Node::create();
    area->setContentSize(engine::Size(100.f, 100.f));
    screen->addChild(area);
    pages->setTouchableNode(area);

    // The area covers 0 to 100 on both axes, so this touch falls outside it and the one at (50,
    // 50) inside. A refused touch is not counted.
    testkit::touchDown(0, Vec2(200.f, 200.f));
    EXPECT_EQ(pages->getTouchCount(), 0);
    testkit::touchUp(0);
    testkit::touchDown(0, Vec2(50.f, 50.f));
    EXPECT_EQ(pages->getTouchCount(), 1);
    testkit::touchUp(0);
}

TEST_F(PagedScrollLayerTest, NewMoveStopsTheRunningOneWithoutItsEnd) {
    pages->moveToPage(2);
    step(3);
    pages->moveToPage(3);
    stepSeconds(0.3);
    // After three steps the move to page 2 is still under way. It never ends, so only the move to
    // page 3 is counted, yet scrolled holds the 2 because the delegate is told of a page without
    // waiting for the row to arrive.
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(pages->getPositionX(), xForPage(3));
    EXPECT_EQ(scrolled, (std::vector<int>{1, 2, 3}));
}

TEST_F(PagedScrollLayerTest, CancelledTouchLeavesTheRowWhereTheFingerLeftIt) {
    testkit::touchDown(0, Vec2(300.f, 160.f));
    testkit::touchMove(0, Vec2(280.f, 160.f));
    testkit::touchCancel(0);
    stepSeconds(0.3);
    // The drag of 20 points was past the threshold, but a cancel neither chooses a page nor sends
    // the row back: it rests at -304.
    EXPECT_FLOAT_EQ(pages->getPositionX(), xForPage(1) - 20.f);
    EXPECT_EQ(pages->getTouchCount(), 0);
}

TEST_F(PagedScrollLayerTest, SwipeAreaIsLetGoWhenTheLayerLeavesTheStage) {
    // Without this reference the removal could destroy the layer before its swipe area is read.
    const engine::RefPtr<PagedScrollLayer> keep(pages);
    pages->setTouchableNode(engine::Node::create());
    pages->removeFromParent();
    EXPECT_EQ(pages->getTouchableNode(), nullptr);
}

}  // namespace
