/*
 * Drives the notice screen through a fixture that loads a chosen number of banners and notices,
 * opens the screen and steps frames, then compares what the player would see: tab, timeline,
 * visible nodes and label texts. Effects outside the screen are read from the analytics and
 * attribution recorders, the addresses the application opened and the engine log. Those records
 * grow as a test goes on, so a count is taken before an action and the difference is checked.
 * Popups and message boxes are looked up among the stage's children, after a step that lets them
 * appear.
 */
#include "Notice/NoticeUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrencyShop/CurrencyShopUI.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Notice/NoticeEventTable.h"
#include "Notice/NoticeInfo.h"
#include "Notice/NoticeMgr.h"
#include "Notice/NoticePopup.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/app/Application.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/Notice/NoticeFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/ScopedAppDelegate.h"
#include "tests/support/TouchInjector.h"

namespace {

using notice_test::kMayFirstKst;

class NoticeUITest : public notice_test::NoticeFixture {
protected:
    // Counts the view events recorded so far. Tests compare it with an earlier count, so events
    // from before do not matter.
    static std::size_t noticeReads() { return platform::analyticsRecorder().eventsNamed("te_notice_view").size(); }
    // Gives an empty string both without an animation manager and without a running sequence,
    // because building a std::string from a null pointer is undefined.
    static std::string timelineOf(NoticeUI* ui) {
        const char* name = ui->getAnimationManager() ? ui->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Popups and boxes are children of the stage, not of the notice screen, so they have to be
    // searched for here.
    template <class Node>
    std::vector<Node*> stageChildren() const {
        return testkit::childrenOf<Node>(stage);
    }
    // Copies an existing picture to the writable path under the given name, so that the new file
    // has the content of a real asset. The checks are EXPECTs because an ASSERT returns without a
    // value, which does not compile in a function that returns a string.
    static std::string writeFile(const std::string& name) {
        const std::string path = FileMgr::writablePath() + name;
        const std::string source = engine::FileUtils::getInstance()->fullPathForFilename("dummy.png");
        std::string bytes = engine::FileUtils::getInstance()->getStringFromFile(source);
        EXPECT_FALSE(bytes.empty());
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, path));
        return path;
    }
};

TEST_F(NoticeUITest, OpensOnTheEventTabWithTheFirstBannerSelectedAndRead) {
    loadNotices(2, 1);
    // Taken before the screen opens, since opening already selects and reads the first banner.
    const std::size_t reads = noticeReads();
    const std::size_t opens = platform::attributionRecorder().callsNamed("trackEvent").size();
    NoticeUI* ui = openScreen();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getTab(), NoticeUI::EVENT_TAB);
    EXPECT_EQ(timelineOf(ui), "open_event");
    // The lowest order_seq comes first: the table's last banner.
    ASSERT_EQ(ui->getSelectedEvent(), banner(0));
    EXPECT_EQ(banner(0)->noticeId, 101);
    // Reading clears the flag on the notice data itself; the second banner, not selected yet,
    // keeps its own.
    EXPECT_FALSE(banner(0)->isNew);
    EXPECT_TRUE(banner(1)->isNew);
    EXPECT_EQ(noticeReads(), reads + 1);
    EXPECT_EQ(platform::attributionRecorder().callsNamed("trackEvent").size(), opens + 1) << "game event 15";
    EXPECT_TRUE(testkit::shown(ui, "node_table1"));
    EXPECT_FALSE(testkit::shown(ui, "node_table2"));
    // One of the two banners is still unread, so the event mark stays. The other mark comes from
    // the single notice loaded.
    EXPECT_TRUE(testkit::shown(ui, "icon_new_event"));
    EXPECT_TRUE(testkit::shown(ui, "icon_new_notice"));

    // The same banner again changes nothing; the other one read takes the event
    // mark away.
    ui->selectEvent(banner(0));
    EXPECT_EQ(noticeReads(), reads + 1);
    ui->selectEvent(banner(1));
    EXPECT_EQ(noticeReads(), reads + 2);
    EXPECT_FALSE(testkit::shown(ui, "icon_new_event"));
    // The selection went to the screen, and the table has to follow it.
    EXPECT_EQ(ui->getEventTable()->getSelectedEvent(), banner(1));
    EXPECT_FALSE(ui->open()) << "open already";
}

TEST_F(NoticeUITest, WithoutBannersItOpensOnTheNoticeTabAndTheEventTabShowsOnlyItsSpacer) {
    loadNotices(0, 2);
    NoticeUI* ui = openScreen();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getTab(), NoticeUI::NOTICE_TAB);
    EXPECT_EQ(timelineOf(ui), "open_notice_only");
    EXPECT_EQ(ui->getSelectedEvent(), nullptr);
    EXPECT_TRUE(testkit::shown(ui, "node_table2"));

    ui->setTab(NoticeUI::EVENT_TAB);
    NoticeEventTable* events = ui->getEventTable();
    ASSERT_NE(events, nullptr);
    // The table reports one cell with no banners at all, so a cell count of 1 does not mean that
    // there is a banner.
    EXPECT_EQ(events->numberOfCellsInTableView(events->getTableView()), 1);
    EXPECT_TRUE(testkit::shown(ui, "node_table1"));
    EXPECT_FALSE(testkit::shown(ui, "node_table2"));
}

TEST_F(NoticeUITest, FromTheSettingsTheFirstBannerIsReadBeforeTheNoticeTabShows) {
    loadNotices(1, 1);
    // With true the screen ends on the notice tab although a banner exists; without it the banner
    // would put it on the event tab.
    NoticeUI* ui = openScreen(true);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getTab(), NoticeUI::NOTICE_TAB);
    // The cleared flag shows that the banner was selected on the way. It is the only one loaded,
    // so the event mark goes too.
    EXPECT_FALSE(banner(0)->isNew);
    EXPECT_FALSE(testkit::shown(ui, "icon_new_event"));
}

TEST_F(NoticeUITest, TheCommunityButtonFollowsTheCountry) {
    loadNotices(1, 0);
    struct Case {
        const char* country;
        const char* shown;  // null: none
    };
    // UNK still gets a button, the same one as TW and TH, whereas HK gets none.
    const Case cases[] = {{"KR", "btn_cafe"},     {"JP", "btn_x"},         {"TW", "btn_facebook"},
                          {"TH", "btn_facebook"}, {"UNK", "btn_facebook"}, {"HK", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        EnvMgr::instance()->setCountryCode(c.country);
        NoticeUI* ui = openScreen();
        ASSERT_NE(ui, nullptr);
        for (const char* button : {"btn_cafe", "btn_x", "btn_facebook"}) {
            // The null test comes first, because comparing a std::string with a null pointer is
            // undefined. For HK it makes the expected value false for the three buttons.
            EXPECT_EQ(testkit::shown(ui, button), c.shown && std::string(button) == c.shown) << button;
        }
        // Closed and stepped so that the next country opens a screen of its own.
        ui->close();
        step();
    }
}

TEST_F(NoticeUITest, ThePeriodAndTheGoButtonsFollowTheBanner) {
    loadNotices(2, 0);
    // 9 h, 5 min and 30 s into 1 May are shown as 09:05, so the seconds are dropped. The end lies
    // 14 days and 18 hours after the same midnight, which gives 15 May 18:00.
    const int64_t start = kMayFirstKst + 9 * 3600 + 5 * 60 + 30;
    const int64_t end = kMayFirstKst + 14 * 86400 + 18 * 3600;
    struct Case {
        const char* name;
        int64_t start, end;
        const char* detailTitle;
        const char* detailImage;
        bool dated, goShown;
        // Compared for dated rows only; the value in the undated rows is not looked at.
        engine::TextHAlignment alignment;
    };
    // Either detail field is enough for the go buttons, and a zero on either side of the period
    // makes the banner undated. A dated banner without detail has its period centred, the others
    // have it on the left.
    const Case cases[] = {
        {"a period and a detail title", start, end, "DETAIL", "", true, true, engine::TextHAlignment::LEFT},
        {"a period and a detail picture", start, end, "", "detail.png", true, true, engine::TextHAlignment::LEFT},
        {"a period without detail", start, end, "", "", true, false, engine::TextHAlignment::CENTER},
        {"no start", 0, end, "DETAIL", "", false, true, engine::TextHAlignment::LEFT},
        {"no end", start, 0, "", "", false, false, engine::TextHAlignment::LEFT},
    };
    NoticeUI* ui = openScreen();
    ASSERT_NE(ui, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Away and back, so that each case is a new selection.
        NoticeInfo* shown = banner(1);
        ui->selectEvent(nullptr);
        shown->eventStartTime = c.start;
        shown->eventEndTime = c.end;
        shown->detailImageNameLangId = c.detailTitle;
        shown->detailImage = c.detailImage;
        ui->selectEvent(shown);
        EXPECT_EQ(testkit::shown(ui, "node_date"), c.dated);
        EXPECT_EQ(testkit::shown(ui, "node_no_date"), !c.dated);
        // Both buttons follow the detail alone, whichever date node is in use: in the "no start"
        // row node_date is hidden while btn_go_date still counts as shown.
        EXPECT_EQ(testkit::shown(ui, "btn_go_date"), c.goShown);
        EXPECT_EQ(testkit::shown(ui, "btn_go_nodate"), c.goShown);
        auto* period = CommonUtil::getChildByName<engine::Label>(ui, "lbl_period");
        ASSERT_NE(period, nullptr);
        if (c.dated) {
            EXPECT_EQ(period->getString(), "2024/5/1 09:05 ~ 2024/5/15 18:00");
            EXPECT_EQ(period->getHorizontalAlignment(), c.alignment);
        }
    }
    // No selection: the built-in picture and an empty period.
    ui->selectEvent(nullptr);
    EXPECT_EQ(testkit::labelText(ui, "lbl_period"), "");
}

TEST_F(NoticeUITest, TheBigBannerShowsOnceItsFileIsThere) {
    loadNotices(2, 0);
    banner(0)->bigImage = "";
    // The file must not exist yet, or the check after the three steps would fail.
    banner(1)->bigImage = FileMgr::writablePath() + "big_later.png";
    NoticeUI* ui = openScreen();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(testkit::shown(ui, "img_event_big")) << "no big picture";

    ui->selectEvent(banner(1));
    step(3);
    EXPECT_FALSE(testkit::shown(ui, "img_event_big")) << "still on its way";
    writeFile("big_later.png");
    // No new selection is made after the file appears, so the screen has to look for it again by
    // itself as frames pass.
    step();
    EXPECT_TRUE(testkit::shown(ui, "img_event_big"));
}

TEST_F(NoticeUITest, GoOpensTheDetailOrTheCurrencyShop) {
    loadNotices(1, 1);
    struct Case {
        int noticeId;
        bool shop;
    };
    // 5, 6 and 7 lead to the shop. 4 lies just below them, and 101 is the id the fixture gives the
    // first banner.
    for (const Case& c : {Case{5, true}, Case{6, true}, Case{7, true}, Case{4, false}, Case{101, false}}) {
        SCOPED_TRACE(c.noticeId);
        banner(0)->noticeId = c.noticeId;
        // The shop ids get a detail title as well, so that the shop is seen to go by the id and
        // not by a missing detail.
        banner(0)->detailImageNameLangId = "DETAIL";
        NoticeUI* ui = openScreen();
        ASSERT_NE(ui, nullptr);
        const std::size_t popups = stageChildren<NoticePopup>().size();
        ui->onGo(nullptr);
        step();
        EXPECT_EQ(stageChildren<NoticePopup>().size(), popups + (c.shop ? 0 : 1));
        CurrencyShopUI* shop = stage->getCurrencyShopUI();
        // A shop that was not created counts as closed here.
        EXPECT_EQ(shop && shop->isOpen(), c.shop);
        EXPECT_EQ(screen(), ui) << "the notice screen stays beneath";
        // Shop, popups and screen are closed so that the next id starts with none of them open.
        if (shop) shop->close();
        for (NoticePopup* popup : stageChildren<NoticePopup>()) popup->close();
        ui->close();
        step();
    }
    // On the notice tab go does nothing.
    NoticeUI* ui = openScreen();
    // The banner still has id 101 and a detail title from the last case, so on the event tab this
    // call would open a popup. Only the tab keeps it away.
    ui->setTab(NoticeUI::NOTICE_TAB);
    ui->onGo(nullptr);
    step();
    EXPECT_TRUE(stageChildren<NoticePopup>().empty());
}

TEST_F(NoticeUITest, TheCommunityBoxOpensTheCountrysSecureAddressOnOk) {
    testkit::ScopedAppDelegate delegate;
    loadNotices(1, 0);
    EnvMgr::instance()->setCountryCode("KR");
    NoticeUI* ui = openScreen();
    ASSERT_NE(ui, nullptr);
    engine::Application* app = engine::Application::getInstance();
    ASSERT_NE(app, nullptr);
    const std::size_t opened = app->getOpenedURLs().size();

    ui->onComm(nullptr);
    step();
    std::vector<MsgBox*> boxes = stageChildren<MsgBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getMessage(), STR::getUIText("COMMUNITY_POPUP"));
    testkit::tap(testkit::messageBoxButton(boxes[0], 1));  // cancel
    // Ten frames give a late reaction time to show, so that an unchanged count means that cancel
    // opened nothing.
    step(10);
    EXPECT_EQ(app->getOpenedURLs().size(), opened);

    ui->onComm(nullptr);
    step();
    boxes = stageChildren<MsgBox>();
    ASSERT_FALSE(boxes.empty());
    // The newest box is the last child. Taking back() works even if the cancelled box has not left
    // the stage yet, which is also why no exact count is asked for.
    testkit::tap(testkit::messageBoxButton(boxes.back(), 0));  // OK
    step(10);
    ASSERT_EQ(app->getOpenedURLs().size(), opened + 1);
    EXPECT_EQ(app->getOpenedURLs().back(), "https://community.example.com/kr");

    // An address that is not https leaves the game for nothing.
    Json::Value table;
    Json::Value entry;
    // The address is looked up in the language table under a key that ends in the country, so
    // replacing this one text is enough to test the scheme. The box appears and takes its OK as
    // before; only the opening is refused, with a log line.
    entry["id"] = "COMMUNITY_LINK_KR";
    entry["name"] = "http://community.example.com/kr";
    entry["type"] = "UI";
    table["langinfo"].append(entry);
    STR::setLangInfo(table);
    ui->onComm(nullptr);
    step();
    boxes = stageChildren<MsgBox>();
    ASSERT_FALSE(boxes.empty());
    testkit::tap(testkit::messageBoxButton(boxes.back(), 0));
    step(10);
    EXPECT_EQ(app->getOpenedURLs().size(), opened + 1);
    EXPECT_TRUE(engineLogContains("The community address is not https; nothing opened."));
}

TEST_F(NoticeUITest, TheNoticeBadgeGroupsItsCountAndHidesAtNone) {
    loadNotices(0, 1234);
    NoticeUI* ui = openScreen();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(testkit::shown(ui, "icon_new_notice"));
    EXPECT_EQ(testkit::labelText(ui, "lbl_count"), "1,234");

    // The notices are emptied beneath an open screen, and refreshNew() brings the badge up to date
    // without reopening it.
    loadNotices(0, 0);
    ui->refreshNew();
    EXPECT_FALSE(testkit::shown(ui, "icon_new_notice"));
}

TEST_F(NoticeUITest, InJapaneseThePeriodIsSmaller) {
    for (const char* locale : {"ja", "en"}) {
        SCOPED_TRACE(locale);
        // The locale is set before the screen is created, since the font size is checked right
        // after creation, without an open().
        STR::g_locale = locale;
        NoticeUI* ui = NoticeUI::createByCCB();
        ASSERT_NE(ui, nullptr);
        auto* period = CommonUtil::getChildByName<engine::Label>(ui, "lbl_period");
        ASSERT_NE(period, nullptr);
        // Comparing two truths checks both directions: exactly 8 for "ja" and anything but 8 for
        // "en". The exact comparison works because a float holds 8 without rounding.
        EXPECT_EQ(period->getSystemFontSize() == 8.f, std::string(locale) == "ja");
    }
}

}  // namespace
