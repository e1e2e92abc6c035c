// The guide popup read from a three-page guide, through real taps and swipes: the show running by itself,
// paging by hand and its limits, the swipe threshold and the five idle seconds that resume the show.
#include "UI/CommonGuidePopup.h"

#include <string>
#include <vector>

#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "engine/layout/AnimationManager.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

const char* const kGuide = "toy_box_popup_info.ccbi";
// All swipes start here, and it is also one of the points tapped to show that a tap does not close
// the guide.
const Vec2 kCentre(284.f, 160.f);

class CommonGuidePopupTest : public UILayerFixture {
protected:
    // Open, with "open" over and the show on page `page` (1 or 2) when it is given.
    CommonGuidePopup* openGuide(int page = 0) {
        CommonGuidePopup* guide = CommonGuidePopup::createByCCB(kGuide);
        if (!guide) return nullptr;
        scene()->addChild(guide, 7);
        guide->open();
        // 0.6 s is enough to get past "open" into page 1, and each page runs 3 s, so page 2 is
        // reached after 3.6 s.
        if (page > 0) stepSeconds(0.6 + 3.0 * (page - 1));
        return guide;
    }
    static std::string running(CommonGuidePopup* guide) {
        const char* name = guide->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    // The page picture on show; 0 for none.
    static int shownPage(CommonGuidePopup* guide) {
        int shown = 0;
        for (int page : {1, 2, 3}) {
            engine::Node* picture = CommonUtil::findNodeByNameRecursive(guide, "page_0" + std::to_string(page));
            // Two or more visible pictures give -1, which matches no page. Overlapping pages
            // therefore fail a check instead of passing as the last one found.
            if (picture && picture->isVisible()) shown = shown ? -1 : page;
        }
        return shown;
    }
    static void press(CommonGuidePopup* guide, const char* button) {
        testkit::tap(CommonUtil::findNodeByNameRecursive(guide, button));
    }
    static bool idleTimerRuns(CommonGuidePopup* guide) {
        // The idle timer is the popup's scheduled update, so being scheduled is the same as
        // counting idle seconds.
        return guide->isScheduled(schedule_selector(CommonGuidePopup::update));
    }
};

TEST(CommonGuidePopupSeqNum, IsThePageNumberOfATimelineName) {
    // The number is read from the digits after "info_" and a suffix behind them is ignored. A name
    // without such digits gives 0, which is no page.
    const struct {
        const char* name;
        int number;
    } cases[] = {{"open", 0}, {"info_01", 1}, {"info_07_no_chain", 7}, {"info_12", 12}, {"info_x", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getSeqNum(c.name), c.number);
    }
}

TEST_F(CommonGuidePopupTest, CountsItsPagesFromTheTimelinesOrGivesNoPopup) {
    CommonGuidePopup* guide = CommonGuidePopup::createByCCB(kGuide);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getPageCount(), 3);
    EXPECT_EQ(guide->getLastPageName(), "info_03_no_chain");

    // Names that are no pages count as page 0.
    testkit::addLayoutFile("guide_odd.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "CommonGuidePopup"},
        "timelines": [{"name": "idle", "duration": 1}, {"name": "info_02", "duration": 1}, {"name": "info_05_no_chain", "duration": 1}]})");
    guide = CommonGuidePopup::createByCCB("guide_odd.ccbi");
    ASSERT_NE(guide, nullptr);
    // The count is the highest page number, not the number of page timelines: only two are pages
    // here, but info_05_no_chain makes it 5.
    EXPECT_EQ(guide->getPageCount(), 5);

    testkit::addLayoutFile("guide_other.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(CommonGuidePopup::createByCCB("guide_other.ccbi"), nullptr);
    EXPECT_EQ(CommonGuidePopup::createByCCB("guide_missing.ccbi"), nullptr);
}

TEST_F(CommonGuidePopupTest, OutsideTheTownNoGuideIsOpenedOverIt) {
    const std::size_t children = scene()->getChildrenCount();
    EXPECT_EQ(CommonGuidePopup::openOverTown(kGuide), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), children);
}

TEST_F(CommonGuidePopupTest, TheShowRunsByItselfToTheLastPage) {
    CommonGuidePopup* guide = openGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(running(guide), "open");
    EXPECT_EQ(guide->getCurrentPage(), 1);
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        // The checks fall at 0.6, 3.6 and 6.6 s, shortly after each page has begun.
        stepSeconds(page == 1 ? 0.6 : 3.0);
        EXPECT_EQ(running(guide), "info_0" + std::to_string(page));
        EXPECT_EQ(guide->getCurrentPage(), page);
        EXPECT_EQ(shownPage(guide), page);
    }
    stepSeconds(3.0);
    // Nothing follows the last page, yet the page number stays 3 and no idle timer is armed, so
    // the show does not start over.
    EXPECT_EQ(running(guide), "");
    EXPECT_EQ(guide->getCurrentPage(), 3);
    EXPECT_FALSE(idleTimerRuns(guide));
}

TEST_F(CommonGuidePopupTest, ButtonsTurnOnePageStillAndStopAtTheOpeningAndTheEnds) {
    // The timeline name tells who turned the page: info_02 belongs to the running show and leads
    // on to the next page, while info_02_no_chain was chosen by hand and stops at its end. The
    // timer is expected wherever a page was turned by hand and a later page is left to show.
    const struct {
        const char* label;
        int page;  // the show's page before the presses; 0: "open" still plays
        std::vector<const char*> buttons;
        double wait;  // after the presses
        const char* running;
        int current;
        bool idleTimer;
    } cases[] = {
        {"left while opening", 0, {"btn_left"}, 0, "open", 1, false},
        {"right while opening", 0, {"btn_right"}, 0, "open", 1, false},
        {"left to the first page", 2, {"btn_left"}, 0, "info_01_no_chain", 1, true},
        {"left on the first still page", 2, {"btn_left", "btn_left"}, 0, "info_01_no_chain", 1, true},
        {"left after the first still page ended", 2, {"btn_left"}, 3.1, "", 1, true},
        {"right to the next page", 1, {"btn_right"}, 0, "info_02_no_chain", 2, true},
        {"right to the last page arms no timer", 2, {"btn_right"}, 0, "info_03_no_chain", 3, false},
        {"right on the last still page", 2, {"btn_right", "btn_right"}, 0, "info_03_no_chain", 3, false},
        {"left from the last page", 2, {"btn_right", "btn_left"}, 0, "info_02_no_chain", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CommonGuidePopup* guide = openGuide(c.page);
        ASSERT_NE(guide, nullptr);
        for (const char* button : c.buttons) press(guide, button);
        stepSeconds(c.wait);
        EXPECT_EQ(running(guide), c.running);
        EXPECT_EQ(guide->getCurrentPage(), c.current);
        EXPECT_EQ(idleTimerRuns(guide), c.idleTimer);
        if (c.page > 0) {
            EXPECT_EQ(shownPage(guide), c.current);
        }
        // Nothing pressed now turns a page once the still page ended.
        if (!c.buttons.empty() && c.page > 0 && c.wait == 0) {
            // 3.1 s outlasts the 3 s page but stays below the five idle seconds, so the page has
            // ended and the show has not yet resumed.
            stepSeconds(3.1);
            EXPECT_EQ(running(guide), "");
        }
        // Each case opens its own guide, so the old one is closed and given a frame to go before
        // the next is added.
        guide->close();
        step();
    }
}

TEST_F(CommonGuidePopupTest, ASwipeOfMoreThanFiftyPointsTurnsOnePage) {
    // The limit itself does not count: 50 points leave the show on its chained timeline, 51 turn
    // the page. The 240 points of the last case are more than four times the limit and still turn
    // one page.
    const struct {
        const char* label;
        int page;
        float dx;  // the finger's move; negative to the left
        const char* running;
        int current;
    } cases[] = {
        {"50 to the left", 1, -50.f, "info_01", 1},
        {"51 to the left", 1, -51.f, "info_02_no_chain", 2},
        {"51 to the right", 2, 51.f, "info_01_no_chain", 1},
        {"50 to the right", 2, 50.f, "info_02", 2},
        {"a long swipe turns one page", 1, -240.f, "info_02_no_chain", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CommonGuidePopup* guide = openGuide(c.page);
        ASSERT_NE(guide, nullptr);
        testkit::drag(kCentre, Vec2(kCentre.x + c.dx, kCentre.y), 8);
        step();
        EXPECT_EQ(running(guide), c.running);
        EXPECT_EQ(guide->getCurrentPage(), c.current);
        EXPECT_TRUE(UILayerMgr::instance()->contains(guide));  // a swipe never closes it
        guide->close();
        step();
    }
}

TEST_F(CommonGuidePopupTest, FiveIdleSecondsAfterPagingByHandResumeTheShow) {
    CommonGuidePopup* guide = openGuide(1);
    ASSERT_NE(guide, nullptr);
    press(guide, "btn_right");  // page 2 of 3, still
    EXPECT_TRUE(idleTimerRuns(guide));
    // The still page ended after 3 s, and at 4.8 s the timer is just short of five, so nothing
    // plays. The next 0.4 s carry it to 5.2 s.
    stepSeconds(4.8);
    EXPECT_EQ(running(guide), "");
    EXPECT_EQ(guide->getCurrentPage(), 2);
    stepSeconds(0.4);
    EXPECT_EQ(running(guide), "info_03");  // the chained form: the show runs on
    EXPECT_EQ(guide->getCurrentPage(), 3);
    // Page 3 is the last, so nothing is left to resume.
    EXPECT_FALSE(idleTimerRuns(guide));

    // A press restarts the five seconds; the resumed show chains on by itself.
    press(guide, "btn_left");
    press(guide, "btn_left");  // page 1
    stepSeconds(3.0);
    press(guide, "btn_right");  // page 2 again, idle time back to 0
    // 7.8 s have passed since the press that led to page 1, but only 4.8 s since the latest one.
    // Had that press not reset the count, the show would have moved on already.
    stepSeconds(4.8);
    EXPECT_EQ(guide->getCurrentPage(), 2);
    stepSeconds(0.4);
    EXPECT_EQ(running(guide), "info_03");
    stepSeconds(3.0);
    EXPECT_EQ(running(guide), "");
    EXPECT_EQ(guide->getCurrentPage(), 3);
}

TEST_F(CommonGuidePopupTest, ATapAnywhereKeepsItOpenAndOkClosesIt) {
    CommonGuidePopup* guide = openGuide(1);
    ASSERT_NE(guide, nullptr);
    // Two opposite corners and the middle: unlike the finish popup, the guide must not take a tap
    // on its background as a wish to close.
    for (const Vec2& at : {Vec2(5.f, 5.f), Vec2(563.f, 315.f), kCentre}) {
        testkit::tapAt(at);
        step(2);
        EXPECT_TRUE(UILayerMgr::instance()->contains(guide));
    }
    press(guide, "btn_ok");
    step(2);
    EXPECT_FALSE(UILayerMgr::instance()->contains(guide));
}

}  // namespace
