/*
 * Checks the two things a scroll bar does when its list moves: it takes a height along its track
 * in proportion to the list's offset, and it plays its timelines to show itself and fade away. The
 * fixture reads a layout where thumb and track are siblings, gives the bar its animation manager
 * and track, and serves as data source for the lists. Nothing connects a list to the bar by
 * itself, so a test sets the offset and then calls onDidScroll or runs the call made by
 * followCall.
 */
#include "UI/ScrollBar.h"

#include <string>
#include <vector>

#include "UI/KovaTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/WidgetFixture.h"

namespace {

using engine::Size;
using engine::Vec2;

constexpr float kTravel = 50.f;  // the track picture is 100 pixels high: 50 points

// A list screen's layout: the bar is a sub-layout of its own, beside its track; the list is made in code.
class ScrollBarTest : public WidgetFixture, public engine::TableViewDataSource {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        spritefixtures::addPngFile("scroll_track.png", 8, 100);
        // "open" leads into "ing", which leads into itself and so keeps the bar shown until
        // "close" is started. "close" has no next timeline, so nothing runs after it.
        testkit::addLayoutFile("scroll_thumb.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "ScrollBar"},
            "timelines": [{"name": "open", "duration": 0.2, "next": "ing"}, {"name": "ing", "duration": 1.0, "next": "ing"},
                          {"name": "close", "duration": 0.2}]})");
        testkit::addLayoutFile("list_screen.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "children": [
            {"kind": "Sprite", "name": "track", "texture": "scroll_track.png"},
            {"kind": "File", "name": "thumb", "file": "scroll_thumb.ccbi"}]}})");
        engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
        // The layout names its root class "ScrollBar", so the loader has to be registered under
        // that name before the layout is read.
        library->registerNodeLoader("ScrollBar", ScrollBarLoader::loader());
        engine::Node* screen = testkit::readLayout("list_screen.ccbi", library);
        ASSERT_NE(screen, nullptr);
        scene()->addChild(screen);
        bar = dynamic_cast<ScrollBar*>(screen->getChildByName("thumb"));
        ASSERT_NE(bar, nullptr);
        // The thumb is a layout file of its own, and its animation manager is found in the node's
        // user object.
        bar->setAnimationManager(dynamic_cast<engine::AnimationManager*>(bar->getUserObject()));
        bar->setBody(dynamic_cast<engine::Sprite*>(screen->getChildByName("track")));
    }

    // Stores the row count before the list is made, since the list asks this fixture for it. The
    // count is shared: a second call changes the answer for earlier lists too. With rows of 40
    // points in a view of 120, three rows fill it exactly.
    KovaTableView* addTable(int rows) {
        this->rows = rows;
        KovaTableView* table = KovaTableView::create(this, Size(100.f, 120.f));
        scene()->addChild(table);
        table->reloadData();
        return table;
    }
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return rows; }
    Size cellSizeForTable(engine::TableView*) override { return Size(100.f, 40.f); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, ssize_t) override {
        engine::TableViewCell* cell = view->dequeueCell();
        return cell ? cell : engine::TableViewCell::create();
    }

    // The manager gives null when nothing plays, and a std::string must not be built from null, so
    // that becomes an empty string.
    std::string running() const {
        const char* name = bar->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }

    ScrollBar* bar = nullptr;
    int rows = 0;
};

TEST_F(ScrollBarTest, BarFollowsTheListFromTopToBottom) {
    KovaTableView* table = addTable(10);  // 400 points of rows in a 120-point view
    struct Case {
        const char* name;
        float offsetY;
        float barY;
    };
    // Offsets run from 120 - 400 = -280 at the first rows to 0 at the last, and the bar's y is 50
    // times the share of that range still below: -140 gives 50 * 140 / 280 = 25. Offsets outside
    // the range, -400 and 60, are held to the ends of the track.
    const std::vector<Case> cases = {
        {"first rows", -280.f, kTravel},
        {"half way", -140.f, kTravel / 2.f},
        {"last rows", 0.f, 0.f},
        {"pulled past the first rows", -400.f, kTravel},
        {"pushed past the last rows", 60.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table->setContentOffset(Vec2(0.f, c.offsetY));
        bar->onDidScroll(table);
        EXPECT_FLOAT_EQ(bar->getPositionY(), c.barY);
    }
}

TEST_F(ScrollBarTest, ListThatCannotScrollPutsTheBarAtTheTop) {
    KovaTableView* table = addTable(3);  // exactly the view's height: no range at all
    // With a range of zero there is no share to work out, so the expected place is fixed: the top,
    // as for the first rows.
    ASSERT_EQ(table->minContainerOffset().y, table->maxContainerOffset().y);
    bar->onDidScroll(table);
    EXPECT_FLOAT_EQ(bar->getPositionY(), kTravel);
}

TEST_F(ScrollBarTest, BarShowsWhileTheListMovesAndFadesHalfASecondAfter) {
    KovaTableView* table = addTable(10);
    bar->onDidScroll(table);
    EXPECT_EQ(running(), "open");
    stepSeconds(0.3);
    EXPECT_EQ(running(), "ing");
    bar->onDidScroll(table);  // within half a second: still shown, "open" not started again
    EXPECT_EQ(running(), "ing");
    // This is 0.75 s after the first call but 0.45 s after the second, so "ing" still running
    // shows that the second call started the wait again. The next 0.1 s passes the half second.
    stepSeconds(0.45);
    EXPECT_EQ(running(), "ing");
    stepSeconds(0.1);
    EXPECT_EQ(running(), "close");
    // Long enough for the 0.2 s of "close" to run out.
    stepSeconds(1.0);
    EXPECT_EQ(bar->getAnimationManager()->getLastCompletedSequenceName(), "close");
    EXPECT_EQ(running(), "");

    bar->onDidScroll(table);
    EXPECT_EQ(running(), "open");
}

TEST_F(ScrollBarTest, BarWithoutItsPartsDoesNothing) {
    // This bar has neither animation manager nor track; both calls must return without moving it
    // from 7.
    ScrollBar* bare = ScrollBar::create();
    scene()->addChild(bare);
    bare->setPositionY(7.f);
    bare->onDidScroll(addTable(10));
    bare->fadeOut();
    EXPECT_FLOAT_EQ(bare->getPositionY(), 7.f);
    bar->onDidScroll(nullptr);
    EXPECT_EQ(running(), "");
}

// The list's callback follows the list while both live, and does nothing once either has gone.
TEST_F(ScrollBarTest, FollowCallMovesTheBarUntilTheBarOrTheListGoes) {
    for (bool barGoes : {false, true}) {
        SCOPED_TRACE(barGoes ? "the bar goes" : "the list goes");
        ScrollBar* follower = ScrollBar::create();
        // The follower gets a track but no animation manager, so this test looks at its position
        // only.
        follower->setBody(dynamic_cast<engine::Sprite*>(bar->getParent()->getChildByName("track")));
        scene()->addChild(follower);
        KovaTableView* table = addTable(10);
        // The call is run by hand and must outlive both nodes, so the test holds its own
        // reference.
        const engine::RefPtr<engine::CallFunc> call(follower->followCall(table));
        table->setContentOffset(Vec2(0.f, -140.f));
        // 7 is a height the list would not give, so the later 25 can only come from the call.
        follower->setPositionY(7.f);
        call->execute();
        EXPECT_FLOAT_EQ(follower->getPositionY(), kTravel / 2.f);

        if (barGoes) {
            follower->removeFromParent();
        } else {
            table->removeFromParent();
            follower->setPositionY(7.f);
        }
        step();  // the one removed is destroyed
        call->execute();
        // Once the bar has gone there is no position left to read; that case only shows that the
        // call returns without using it.
        if (barGoes) {
            table->removeFromParent();
        } else {
            EXPECT_FLOAT_EQ(follower->getPositionY(), 7.f);
            follower->removeFromParent();
        }
        step();
    }
}

TEST_F(ScrollBarTest, BarForgetsATrackThatWentAway) {
    KovaTableView* table = addTable(10);
    // The track is never added to a parent and the bar does not keep it alive, so one step is
    // enough to destroy it.
    engine::Sprite* track = engine::Sprite::create("scroll_track.png");
    bar->setBody(track);
    step();  // the track is destroyed
    bar->setPositionY(7.f);
    bar->onDidScroll(table);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 7.f);
}

}  // namespace
