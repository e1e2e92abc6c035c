/*
 * Opens the notice screen on its event tab in a town stage and checks the banner list there: row
 * sizes and order, the timed reveal, what a row shows, and selection by tap. Tests get the list
 * from openList, which fills the store before the screen is built, and then read rows by index and
 * their child nodes by name. Banner records are shared between store and rows, so a test edits the
 * record and lets refresh or a frame step carry the change to the row.
 */
#include "Notice/NoticeEventTable.h"

#include <gtest/gtest.h>

#include <string>

#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Notice/NoticeEventTableItem.h"
#include "Notice/NoticeInfo.h"
#include "Util/CommonUtil.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/Sprite.h"
#include "tests/Notice/NoticeFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

class NoticeEventTableTest : public notice_test::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        Json::Value table;
        // Each key is its own text, so a label can be compared directly with the id that a test
        // put into the record.
        for (const char* key : {"TITLE", "DESC"}) {
            Json::Value entry;
            entry["id"] = key;
            entry["name"] = key;
            entry["type"] = "POPUP";
            table["langinfo"].append(entry);
        }
        STR::setLangInfo(table);
    }
    // The screen open on its event tab, its rows revealed.
    NoticeEventTable* openList(int banners) {
        loadNotices(banners, 0);
        NoticeUI* ui = openScreen();
        if (!ui) return nullptr;
        ui->setTab(NoticeUI::EVENT_TAB);
        // One second is well past the reveal: rows come 0.06 s apart, so the last of four banners
        // shows after about 0.18 s.
        stepSeconds(1.0);
        return ui->getEventTable();
    }
    // Gives null when the table has no cell at the index or the cell's tagged child is not a row,
    // so tests assert on the result before using its members.
    static NoticeEventTableItem* row(NoticeEventTable* list, ssize_t index) {
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<NoticeEventTableItem*>(cell->getChildByTag(NoticeEventTable::kRowTag)) : nullptr;
    }
    static engine::Size sizeOf(NoticeEventTable* list, ssize_t index) {
        return list->tableCellSizeForIndex(list->getTableView(), index);
    }
    // A failed assertion here leaves only this helper; the calling test runs on and fails again
    // where it expects the picture.
    static void copyPicture(const std::string& path) {
        auto* files = engine::FileUtils::getInstance();
        ASSERT_TRUE(files->writeStringToFile(files->getStringFromFile(files->fullPathForFilename("dummy.png")), path));
    }
};

TEST_F(NoticeEventTableTest, TheBannersComeInTheStoresOrderAndEndWithASpacer) {
    NoticeEventTable* list = openList(3);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->numberOfCellsInTableView(list->getTableView()), 4);
    // Row 1 is neither the first nor the spacer, so it gives the plain size: the first row is 8
    // taller, and the spacer has a height of 6 whatever the plain height is.
    const engine::Size plain = sizeOf(list, 1);
    EXPECT_GT(plain.height, 0.f);
    EXPECT_EQ(sizeOf(list, 0), engine::Size(plain.width, plain.height + 8.f));
    EXPECT_EQ(sizeOf(list, 2), plain);
    EXPECT_EQ(sizeOf(list, 3), engine::Size(plain.width, 6.f));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(row(list, i), nullptr);
        // The fixture's order_seq counts down, 3, 2, 1 for ids 100, 101, 102, so row 0 must hold
        // id 102.
        EXPECT_EQ(row(list, i)->getInfo(), banner(i));
        EXPECT_TRUE(row(list, i)->isVisible());
    }
    ASSERT_NE(row(list, 3), nullptr);
    EXPECT_FALSE(row(list, 3)->isVisible()) << "the spacer";
    // The first banner is the screen's selection.
    EXPECT_TRUE(testkit::shown(row(list, 0), "img_on"));
    EXPECT_FALSE(testkit::shown(row(list, 1), "img_on"));
}

TEST_F(NoticeEventTableTest, WithoutBannersTheOnlyRowIsTheHiddenSpacer) {
    NoticeEventTable* list = openList(0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->numberOfCellsInTableView(list->getTableView()), 1);
    // Index 0 is the first row and the spacer at once. A height of 6 here would mean that the
    // spacer's rule had been applied before the first row's.
    EXPECT_GT(sizeOf(list, 0).height, 8.f) << "the first row's rule comes first";
    ASSERT_NE(row(list, 0), nullptr);
    EXPECT_FALSE(row(list, 0)->isVisible());
}

TEST_F(NoticeEventTableTest, AReloadRevealsTheRowsInTurn) {
    NoticeEventTable* list = openList(4);
    ASSERT_NE(list, nullptr);
    // The rows were already visible after openList, so the reload has to hide them again before
    // the reveal starts.
    list->reload();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(row(list, i)->isVisible()) << i;
    // Row k shows k × 0.06 s after the reload, playing its opening.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The first step is half an interval, so the samples fall at about 0.03, 0.09, 0.15 and
        // 0.21 s, between two reveals and not on one, where rounding could decide the result.
        stepSeconds(k == 0 ? 0.03 : 0.06);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row(list, i)->isVisible(), i <= k) << i;
        const char* running = row(list, k)->getAnimationManager()->getRunningSequenceName();
        EXPECT_STREQ(running ? running : "", "banner_open");
    }
    EXPECT_FALSE(row(list, 4)->isVisible()) << "the spacer stays out of the reveal";
}

TEST_F(NoticeEventTableTest, ARowShowsItsTagTitleDescriptionAndPicture) {
    const std::string picture = FileMgr::writablePath() + "small.png";
    copyPicture(picture);
    struct Case {
        const char* name;
        int tag;
        const char* description;
        bool withPicture;
        const char* flag;     // the tag icon, or null when hidden
        const char* titleIn;  // the label that shows the title
    };
    // The description decides first: with one, the title goes to lbl_title, picture or not.
    // Without one, a picture selects lbl_title_img and no picture lbl_title_only.
    const Case cases[] = {
        {"new, described, with a picture", 1, "DESC", true, "event_popup_list_item_icon_new.png", "lbl_title"},
        {"hot, a picture only", 2, "", true, "event_popup_list_item_icon_hot.png", "lbl_title_img"},
        {"sale, nothing more", 3, "", false, "event_popup_list_item_icon_sale.png", "lbl_title_only"},
        {"limited, described", 4, "DESC", false, "event_popup_list_item_icon_limited.png", "lbl_title"},
        {"no tag", 0, "", false, nullptr, "lbl_title_only"},
    };
    NoticeEventTable* list = openList(1);
    ASSERT_NE(list, nullptr);
    NoticeEventTableItem* item = row(list, 0);
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        banner(0)->tagType = c.tag;
        banner(0)->smallImageNameLangId = "TITLE";
        banner(0)->smallImageTextLangId = c.description;
        banner(0)->smallImage = c.withPicture ? picture : "";
        // One row serves all the cases, so a refresh must also undo the case before: the second
        // case has to hide the description that the first one showed.
        item->refresh();
        EXPECT_EQ(testkit::shown(item, "node_title_detail"), *c.description != '\0');
        EXPECT_EQ(testkit::shown(item, "lbl_title_img"), std::string(c.titleIn) == "lbl_title_img");
        EXPECT_EQ(testkit::shown(item, "lbl_title_only"), std::string(c.titleIn) == "lbl_title_only");
        EXPECT_EQ(testkit::labelText(item, c.titleIn), "TITLE");
        if (*c.description) {
            EXPECT_EQ(testkit::labelText(item, "lbl_desc"), "DESC");
        }
        EXPECT_EQ(testkit::shown(item, "image"), c.withPicture);
        EXPECT_EQ(testkit::shown(item, "img_flag"), c.flag != nullptr);
        auto* flag = CommonUtil::getChildByName<engine::Sprite>(item, "img_flag");
        if (c.flag) {
            EXPECT_NE(flag->getTexture(), nullptr);
        }
    }
}

TEST_F(NoticeEventTableTest, ASmallPictureStillOnItsWayShowsOnceItsFileIsThere) {
    NoticeEventTable* list = openList(1);
    ASSERT_NE(list, nullptr);
    const std::string picture = FileMgr::writablePath() + "small_later.png";
    banner(0)->smallImage = picture;
    banner(0)->smallImageNameLangId = "TITLE";
    NoticeEventTableItem* item = row(list, 0);
    item->refresh();
    // The file does not exist yet, so the row has to stay in its text-only layout over several
    // frames.
    step(3);
    EXPECT_TRUE(testkit::shown(item, "lbl_title_only"));
    EXPECT_FALSE(testkit::shown(item, "image"));
    copyPicture(picture);
    // There is no second refresh here: a single frame after the file appears must be enough for
    // the row to change its picture and its title label.
    step();
    EXPECT_TRUE(testkit::shown(item, "image"));
    EXPECT_TRUE(testkit::shown(item, "lbl_title_img"));
    EXPECT_FALSE(testkit::shown(item, "lbl_title_only"));
}

TEST_F(NoticeEventTableTest, TappingAnUnreadRowSelectsItsBannerOnTheScreen) {
    NoticeEventTable* list = openList(2);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(testkit::shown(row(list, 1), "mark"));
    // The tap goes through the button inside the row, and the step after it gives the screen a
    // frame to react. The selection, the read flag, both rows' highlights and the unread mark must
    // then agree.
    testkit::tap(CommonUtil::getChildByName<engine::Node>(row(list, 1), "btn_item"));
    step();
    EXPECT_EQ(screen()->getSelectedEvent(), banner(1));
    EXPECT_FALSE(banner(1)->isNew);
    EXPECT_TRUE(testkit::shown(row(list, 1), "img_on"));
    EXPECT_TRUE(testkit::shown(row(list, 1), "img_on_line"));
    EXPECT_FALSE(testkit::shown(row(list, 0), "img_on"));
    EXPECT_FALSE(testkit::shown(row(list, 1), "mark"));
}

}  // namespace
