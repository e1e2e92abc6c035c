/*
 * Exercises the list of notices inside the opened notice screen: row heights and labels, opening a
 * row by tapping, the staggered reveal after a refresh, and the scroll lock during a tutorial.
 * Notices are loaded into the NoticeMgr singleton, the screen is opened, and time is stepped until
 * the rows have appeared. Open and read state lives on the NoticeInfo records, not on the row
 * nodes, so tests change or check it there and compare it with what the table shows.
 */
#include "Notice/NoticeTable.h"

#include <gtest/gtest.h>

#include <string>

#include "Notice/NoticeEventTable.h"
#include "Notice/NoticeInfo.h"
#include "Notice/NoticeTableItem.h"
#include "Util/CommonUtil.h"
#include "engine/events/Touch.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Notice/NoticeFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using notice_test::kMayFirstKst;

class NoticeTableTest : public notice_test::NoticeFixture {
protected:
    // The screen open on its notice tab, its rows revealed.
    NoticeTable* openList(int notices, int extraHeight = 40) {
        // The records are completed before the screen opens, so its first fill already sees these
        // titles, times and heights.
        loadNotices(0, notices);
        for (int i = 0; i < notices; ++i) {
            NoticeInfo* info = NoticeMgr::instance()->getNotice(i);
            info->title = "Notice " + std::to_string(i);
            info->text = "The text of notice " + std::to_string(i);
            info->startTime = kMayFirstKst + 13 * 3600 + 4 * 60 + 5;
            // The height a row gains when open, fixed here so that tests can predict sizes
            // exactly.
            info->extraHeight = extraHeight;
        }
        NoticeUI* ui = openScreen();
        if (!ui) return nullptr;
        // Rows appear one after another; a full second is well past the 0.27 seconds by which the
        // reveal test expects its fifth row.
        stepSeconds(1.0);
        return ui->getNoticeTable();
    }
    static NoticeInfo* notice(int index) { return NoticeMgr::instance()->getNotice(index); }
    static NoticeTableItem* row(NoticeTable* list, ssize_t index) {
        // Null when the table has no cell at that index or the cell carries no row under kRowTag.
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<NoticeTableItem*>(cell->getChildByTag(NoticeTable::kRowTag)) : nullptr;
    }
    static float heightOf(NoticeTable* list, ssize_t index) {
        return list->tableCellSizeForIndex(list->getTableView(), index).height;
    }
    static void tapRow(NoticeTable* list, ssize_t index) {
        testkit::tap(CommonUtil::getChildByName<engine::Node>(row(list, index), "btn_item"));
    }
};

TEST_F(NoticeTableTest, AnEmptyListShowsNoRows) {
    NoticeTable* list = openList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), 0);
}

TEST_F(NoticeTableTest, ARowShowsItsNoticeClosed) {
    NoticeTable* list = openList(3);
    ASSERT_NE(list, nullptr);
    const float h = heightOf(list, 1);
    EXPECT_GT(h, 0.f);
    // The first row is 9 points taller than the others, so row 1 serves as the plain height h.
    EXPECT_FLOAT_EQ(heightOf(list, 0), h + 9.f);
    EXPECT_FLOAT_EQ(heightOf(list, 2), h);
    EXPECT_FLOAT_EQ(heightOf(list, 7), h) << "past the end: the template";
    NoticeTableItem* item = row(list, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(testkit::labelText(item, "lbl_title"), "Notice 1");
    // Local time, month and day without leading zeros, the clock with seconds.
    EXPECT_EQ(testkit::labelText(item, "lbl_date"), "2024/5/1 13:04:05");
    EXPECT_TRUE(testkit::shown(item, "icon_new"));
    EXPECT_FALSE(testkit::shown(item, "lbl_desc"));
    EXPECT_FLOAT_EQ(item->getPositionY(), 0.f);
}

TEST_F(NoticeTableTest, TappingOpensTheRowInPlaceAndTappingAgainClosesIt) {
    NoticeTable* list = openList(4, 40);
    ASSERT_NE(list, nullptr);
    NoticeUI* ui = screen();
    // Row 2 is the yardstick: it stays closed throughout and lacks the 9 extra points of row 0.
    const float h = heightOf(list, 2);
    // Despite its name, isExistNewNotice() is used as a count of unread notices; reading one must
    // lower it by one.
    const int unread = NoticeMgr::instance()->isExistNewNotice();
    const engine::Vec2 before = list->getTableView()->getContentOffset();

    tapRow(list, 1);
    step();
    EXPECT_TRUE(notice(1)->expanded);
    EXPECT_FALSE(notice(1)->isNew);
    EXPECT_EQ(NoticeMgr::instance()->isExistNewNotice(), unread - 1);
    EXPECT_FLOAT_EQ(heightOf(list, 1), h + 40.f);
    NoticeTableItem* item = row(list, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(testkit::shown(item, "lbl_desc"));
    EXPECT_EQ(testkit::labelText(item, "lbl_desc"), "The text of notice 1");
    EXPECT_FALSE(testkit::shown(item, "icon_new"));
    // A closed row sits at y 0 in its cell. The open cell is 40 points taller, so the row is
    // lifted by 40 to keep its head at the top, with the description in the space beneath.
    EXPECT_FLOAT_EQ(item->getPositionY(), 40.f);
    // Opening row 1 adds 40 points below its head, which pushes the rows above 40 higher inside
    // the container. Moving the offset down by the same 40 cancels that on screen.
    EXPECT_FLOAT_EQ(list->getTableView()->getContentOffset().y, before.y - 40.f) << "the rows above stay";
    EXPECT_EQ(testkit::labelText(ui, "lbl_count"), std::to_string(unread - 1));

    // Read already: only toggled.
    tapRow(list, 1);
    step();
    EXPECT_FALSE(notice(1)->expanded);
    // The second tap must not count the notice as read again, so the number stays at unread - 1.
    EXPECT_EQ(NoticeMgr::instance()->isExistNewNotice(), unread - 1);
    EXPECT_FLOAT_EQ(heightOf(list, 1), h);
    EXPECT_FLOAT_EQ(list->getTableView()->getContentOffset().y, before.y);

    // Row 0 keeps its 9 points when open.
    tapRow(list, 0);
    step();
    EXPECT_FLOAT_EQ(heightOf(list, 0), h + 40.f + 9.f);
}

TEST_F(NoticeTableTest, ARefreshRevealsTheRowsInTurnWithTheirOpeningOfTheirState) {
    NoticeTable* list = openList(5);
    ASSERT_NE(list, nullptr);
    // Set after the screen is open, because opening it closes all notices; refresh() then has to
    // pick the flag up.
    notice(2)->expanded = true;
    list->refresh();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Samples fall at 0.03, 0.09, 0.15, 0.21 and 0.27 seconds, each meant to land after row k
        // appears and before row k + 1 does.
        stepSeconds(k == 0 ? 0.03 : 0.06);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(row(list, i)->isVisible(), i <= k) << i;
        // Read soon after the row appears, while its opening sequence is still running. Row 2,
        // flagged as expanded, plays a different one. A null name becomes an empty string, so a
        // row with nothing running fails the comparison.
        const char* running = row(list, k)->getAnimationManager()->getRunningSequenceName();
        EXPECT_STREQ(running ? running : "", k == 2 ? "list_detail_open" : "list_open");
    }
}

TEST_F(NoticeTableTest, OpeningTheScreenClosesEveryNotice) {
    loadNotices(0, 2);
    notice(0)->expanded = true;
    NoticeUI* ui = openScreen();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(notice(0)->expanded);
}

// Both of the screen's lists hold still under a tutorial.
TEST_F(NoticeTableTest, WhileATutorialShowsNeitherListScrolls) {
    // Twelve entries in each list, so that both have room to scroll once the tutorial is gone.
    loadNotices(12, 12);
    NoticeUI* ui = openScreen();
    ASSERT_NE(ui, nullptr);
    for (int tab : {NoticeUI::EVENT_TAB, NoticeUI::NOTICE_TAB}) {
        ui->setTab(tab);
        stepSeconds(1.0);
        // The two getters return different pointer types; the cast gives both branches a common
        // one.
        KovaTableView* view = tab == NoticeUI::EVENT_TAB
                                  ? static_cast<KovaTableView*>(ui->getEventTable()->getTableView())
                                  : ui->getNoticeTable()->getTableView();
        ASSERT_NE(view, nullptr);
        // The locked pass comes first and the free pass repeats the same drag on the same view.
        // Without the second, a drag that never scrolls anything would also satisfy the first.
        for (bool tutorial : {true, false}) {
            SCOPED_TRACE(testing::Message() << "tab " << tab << (tutorial ? ", tutorial" : ""));
            if (tutorial)
                ASSERT_NE(stage->createTutorialLayer(), nullptr);
            else
                stage->removeTutorialLayer();
            const engine::Vec2 start = view->convertToWorldSpace(engine::Vec2(60, 40));
            const engine::Vec2 before = view->getContentOffset();
            engine::Touch* touch = engine::Touch::create();
            touch->setTouchInfo(0, start, start);
            // The touch is accepted in both passes; the tutorial holds back the movement, not the
            // start of the touch.
            EXPECT_TRUE(view->onTouchBegan(touch, nullptr));
            touch->setTouchInfo(0, start + engine::Vec2(0, 100), start + engine::Vec2(0, 100));
            view->onTouchMoved(touch, nullptr);
            view->onTouchEnded(touch, nullptr);
            // One check serves both passes: the offset must be unchanged with a tutorial and must
            // differ without one.
            EXPECT_EQ(view->getContentOffset() == before, tutorial);
        }
    }
}

}  // namespace
