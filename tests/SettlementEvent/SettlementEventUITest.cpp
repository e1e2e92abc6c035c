// The settlement popup through the real dispatcher and the development server: the tiers a tap claims into
// the mail (and what the claim reports), a refused claim, the tabs of several events, the time left, the toy
// area, the checked count texts, the ranking button and a running list that shrinks while the popup is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "Hud/HudEventPopup.h"
#include "Ranking/RankingUI.h"
#include "SettlementEvent/SettlementEventMissionItem.h"
#include "SettlementEvent/SettlementEventMissionTable.h"
#include "SettlementEvent/SettlementEventMissionTableView.h"
#include "SettlementEvent/SettlementEventToyItem.h"
#include "SettlementEvent/SettlementEventToyTable.h"
#include "SettlementEvent/SettlementEventToyTableView.h"
#include "SettlementEvent/SettlementEventUI.h"
#include "Toy/Toy.h"
#include "UI/LayersAndTags.h"
#include "Util/TimeUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// event_info.json: the bear's settlement, tiers at 1 (1,500 coins), 3 (three star-bear balls) and 5 (an
// object); tb_user_event_all_get.json: 4 placed, paid out up to 1.
constexpr int kEventId = 9651;
// The clock at login. It lies between the start and end times that settlementEvents() writes, so
// those events are running.
constexpr long kNow = 1700000000;
// The end of the packaged event as well as of the built ones; at login 300,000,000 seconds are
// left.
constexpr long kEnd = 2000000000;

// Progress reaches an event in two ways: from the server through askUserEvents(), or straight into
// the event manager through setProgress(). It is kept with the event, so a test that replaces the
// events with initInfo() sets the progress after that and before it opens the popup.
class SettlementEventThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        stage = logInToEvents(kNow);
    }

    // The player's progress as the server keeps it.
    void askUserEvents() {
        // Counted before asking, so that an answer logged earlier is not taken for the one to this
        // request.
        const int answers = loggedCount("processTbUserEventAllGet : ");
        Comm::instance()->tbUserEventAllGet();
        ASSERT_TRUE(handleUntil([answers] { return loggedCount("processTbUserEventAllGet : ") > answers; }));
    }

    // Settlement events of these ids, each with tiers of the needs (coins of 10 x need), all running.
    static Json::Value settlementEvents(const std::vector<int>& ids, const std::vector<int>& needs, int toyId = 29) {
        // Each tier uses its need as its id and ten times the need as its coins: a need of 3 pays
        // 30. The list keeps the order of the needs given, which the falling case relies on.
        Json::Value doc;
        for (int id : ids) {
            Json::Value event = json(R"({"event_type": "TOY_PLACED", "device_type": ["android"],
                "start_time": 1690000000, "end_time": 2000000000})");
            event["event_id"] = id;
            // event_detail is an array with one object. The reference points into this event, so
            // the detail is filled in before the finished event is copied into the document.
            Json::Value& detail = event["event_detail"].append(Json::Value(Json::objectValue));
            detail["condition"]["toy_id"] = toyId;
            for (int need : needs) {
                Json::Value tier = json(R"({"product_type": "CURRENCY", "product_id": 1})");
                tier["id"] = need;
                tier["product_value"] = need * 10;
                detail["reward"]["event_reward_list"].append(tier);
            }
            doc["eventinfo"]["TOY_PLACED"].append(event);
        }
        return doc;
    }
    // The paid value is the need of the tier last paid out and not a number of tiers: with needs
    // 1, 3 and 5, two paid tiers give 3. The index counts the running settlement events and must
    // exist, as the result is used without a check.
    static void setProgress(std::size_t index, int count, int paid) {
        Json::Value progress;
        progress["count"] = count;
        progress["reward_count"] = paid;
        EventMgr::instance()->getSettlementEventFromIdx(index)->setUserData(progress);
    }

    // Opened as the HUD's event box opens it, its opening played.
    SettlementEventUI* openPopup() {
        openEventPopupOnStage<SettlementEventUI>(StageTag::kSettlementEvent);
        step(30);
        return popup();
    }
    // Looked up by tag on each call, so it is null once the popup has left the stage.
    SettlementEventUI* popup() const {
        return dynamic_cast<SettlementEventUI*>(stage->getChildByTag(StageTag::kSettlementEvent));
    }

    // Null when the table, its view, the cell or the item in the cell is not there. The tests use
    // that to tell that a list has no such row.
    template <class Item, class Table>
    static Item* cellItem(SettlementEventUI* shown, const char* table, std::size_t index) {
        auto* list = CommonUtil::getChildByName<Table>(shown, table);
        engine::TableViewCell* cell = list && list->getTableView() ? list->getTableView()->cellAtIndex(static_cast<ssize_t>(index)) : nullptr;
        return cell ? dynamic_cast<Item*>(cell->getChildByTag(0)) : nullptr;
    }
    static SettlementEventMissionItem* row(SettlementEventUI* shown, std::size_t tier) {
        return cellItem<SettlementEventMissionItem, SettlementEventMissionTable>(shown, "table_mission", tier);
    }
    static SettlementEventToyItem* tab(SettlementEventUI* shown, std::size_t index) {
        return cellItem<SettlementEventToyItem, SettlementEventToyTable>(shown, "table_toy", index);
    }
    // The timeline running or, once run, the last one completed.
    static std::string timelineOf(engine::AnimationManager* manager) {
        if (!manager) return "<none>";
        const char* running = manager->getRunningSequenceName();
        return running ? running : manager->getLastCompletedSequenceName();
    }
    void tapButton(engine::Node* owner, const char* button) {
        // The owner often comes straight from row() or tab(), which give null for a cell that is
        // not there.
        ASSERT_NE(owner, nullptr);
        testkit::tap(CommonUtil::getChildByName<engine::Node>(owner, button));
        step(2);  // a button acts on the frame after its release
    }
    // The texture cache hands out one texture per file, so equal pointers mean the sprite shows
    // that very image. A hidden sprite or a file that does not load counts as not shown.
    static bool shows(engine::Node* root, const std::string& name, const std::string& file) {
        auto* sprite = dynamic_cast<engine::Sprite*>(CommonUtil::findNodeByNameRecursive(root, name));
        engine::Texture2D* image = engine::Director::getInstance()->getTextureCache()->addImage(file);
        return sprite && sprite->isVisible() && image && sprite->getTexture() == image;
    }
    static std::size_t gameEvents(int type) {
        return platform::attributionRecorder().eventsWithToken(AdjustCaller::instance()->gameEventToken(type)).size();
    }
    // Index 0 stands for type 20, so type 29 is at index 9. Comparing the whole range also catches
    // an event that should not have been sent.
    static std::vector<std::size_t> gameEventCounts() {
        std::vector<std::size_t> counts;
        for (int type = 20; type <= 40; ++type) counts.push_back(gameEvents(type));
        return counts;
    }
    static std::vector<Json::Value> rewardReports() {
        return platform::analyticsRecorder().eventsNamed("te_activity_attend");
    }

    CountingStage* stage = nullptr;
};

TEST_F(SettlementEventThread, ATapOnAWaitingTierClaimsEveryReachedTierIntoTheMailAndReportsIt) {
    askUserEvents();
    SettlementEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(gameEvents(20), 1u) << "the opening";
    EXPECT_EQ(testkit::labelText(shown, "lbl_toy_num"), "Placed: 4");
    // With 4 placed and 1 paid, the tier at 1 is done, the tier at 3 is reached and waits, and the
    // tier at 5 is still short.
    const std::vector<std::string> looks = {"done", "on", "default_last_item"};
    for (std::size_t tier = 0; tier < looks.size(); ++tier) {
        SCOPED_TRACE(tier);
        ASSERT_NE(row(shown, tier), nullptr);
        EXPECT_EQ(timelineOf(row(shown, tier)->getAnimationManager()), looks[tier]);
    }
    for (std::size_t untouched : {0u, 2u}) {
        SCOPED_TRACE(untouched);
        tapButton(row(shown, untouched), "btn_tab");
    }
    EXPECT_TRUE(postedActions("tb_user_event_reward_check_by_id").empty()) << "a paid or short tier claims nothing";

    const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
    // Taken after the opening and the two idle taps, so the difference later belongs to this claim
    // alone.
    const std::vector<std::size_t> before = gameEventCounts();
    tapButton(row(shown, 1), "btn_tab");
    const SettlementEvent* event = shown->getShownEvent();
    ASSERT_NE(event, nullptr);
    // The claim marks the tier as paid on the client at once; the refusal test shows how a wrong
    // mark is put right.
    EXPECT_EQ(event->reward_count, 3) << "paid before the server answers";
    std::vector<std::size_t> expected = before;
    // Type 29 belongs to the first tab and each tab after it is one higher; type 35 belongs to the
    // first tier in the same way, so the second tier gives 36.
    ++expected[29 - 20];
    ++expected[36 - 20];
    EXPECT_EQ(gameEventCounts(), expected) << "the first tab's claim and its second tier";
    ASSERT_EQ(rewardReports().size(), 1u);
    // Two of three tiers are now paid: 66.67 percent, cut to 66.
    EXPECT_EQ(rewardReports()[0]["properties"]["complete_rate"].asInt(), 66);
    // Lets the stamp's timeline run out before the look of the row is read.
    step(30);
    EXPECT_EQ(timelineOf(row(shown, 1)->getAnimationManager()), "done") << "stamped";
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins) << "the rewards come as mail";
    ASSERT_TRUE(handleUntil([this] { return logged("processTbUserEventRewardCheckById : "); }));
    const std::vector<Json::Value> checks = postedActions("tb_user_event_reward_check_by_id");
    ASSERT_EQ(checks.size(), 1u);
    // The check names the event alone, not the tiers; one request covers whatever was claimed.
    EXPECT_EQ(checks[0]["data"]["event_id_list"], json("[9651]"));

    // The stamped row still waits for its button until the list reloads; nothing is left to claim.
    tapButton(row(shown, 1), "btn_tab");
    // Gives a request sent by mistake time to go out before the number is compared.
    tick(3);
    EXPECT_EQ(postedActions("tb_user_event_reward_check_by_id").size(), 1u) << "no check without a claimed tier";
    EXPECT_EQ(rewardReports().size(), 1u);
}

TEST_F(SettlementEventThread, AClaimTakesTheTiersInListOrderAndReportsTheTabAndTierWithinTheirRanges) {
    // The tab also sets how many events are built, and the paid value is again a need. An empty
    // event list means that the claim sends none of the counted types.
    struct Case {
        const char* name;
        std::vector<int> needs;
        int count, paid;
        std::size_t tab;
        int paidAfter;
        std::vector<int> events;  // attribution game events of the claim
        int rate;                 // -1: no report
    };
    // In the falling case 5 are placed and none paid: the tier at 5 is claimed and sets paid to 5,
    // then the tier at 3 is not above 5 and stays unclaimed, so one of two tiers gives 50. In the
    // last case 1 is already paid and 3 is more than the 2 placed. The eighth tab drops the tier's
    // type along with its own, while the seventh tier drops just its own and keeps the 31 of the
    // third tab.
    const Case cases[] = {
        {"needs 1 3 5", {1, 3, 5}, 4, 1, 0, 3, {29, 36}, 66},
        // Tier 1 compares against the 5 just paid out.
        {"falling needs", {5, 3}, 5, 0, 0, 5, {29, 35}, 50},
        {"tab past six", {1}, 1, 0, 7, 1, {}, 100},
        {"tier past five", {1, 2, 3, 4, 5, 6, 7}, 7, 6, 2, 7, {31}, 100},
        {"nothing reached", {1, 3}, 2, 1, 0, 1, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> ids;
        // Builds the events up to and including the chosen tab, so tab 7 means eight events.
        for (std::size_t i = 0; i <= c.tab; ++i) ids.push_back(9700 + static_cast<int>(i));
        EventMgr::instance()->initInfo(settlementEvents(ids, c.needs));
        setProgress(c.tab, c.count, c.paid);
        SettlementEventUI* shown = openPopup();
        ASSERT_NE(shown, nullptr);
        shown->selectTab(c.tab);
        // The counts are taken after opening and selecting, because opening the popup reports an
        // event of its own, type 20.
        const std::vector<std::size_t> before = gameEventCounts();
        const std::size_t reports = rewardReports().size();
        const std::size_t checks = postedActions("tb_user_event_reward_check_by_id").size();
        // Called directly and not through a tap, so that a case with nothing to claim takes the
        // same path.
        shown->receiveReward();
        EXPECT_EQ(EventMgr::instance()->getSettlementEventFromIdx(c.tab)->reward_count, c.paidAfter);
        std::vector<std::size_t> expected = before;
        for (int type : c.events) ++expected[type - 20];
        EXPECT_EQ(gameEventCounts(), expected);
        ASSERT_EQ(rewardReports().size(), reports + (c.rate >= 0 ? 1 : 0));
        if (c.rate >= 0) {
            EXPECT_EQ(rewardReports().back()["properties"]["complete_rate"].asInt(), c.rate);
        }
        // One check per claim, however many tiers it took; without a claim the total must stay
        // where it was.
        const std::size_t sent = checks + (c.rate >= 0 ? 1 : 0);
        EXPECT_TRUE(handleUntil([this, sent] { return postedActions("tb_user_event_reward_check_by_id").size() >= sent; }));
        EXPECT_EQ(postedActions("tb_user_event_reward_check_by_id").size(), sent);
        // openPopup() finds the popup by its tag, so the old one has to be gone before the next
        // pass opens another.
        shown->close();
    }
}

TEST_F(SettlementEventThread, ARefusedClaimAsksForTheUserEventsAgain) {
    askUserEvents();
    SettlementEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    // Scripted before the tap, since the reply has to be in place when the claim arrives.
    server.scriptAction("tb_user_event_reward_check_by_id", devserver::ScriptedReply::refusal("no reward"));
    // askUserEvents() has already posted this action, so the renewed request is measured against
    // the number so far.
    const std::size_t asked = postedActions("tb_user_event_all_get").size();
    tapButton(row(shown, 1), "btn_tab");
    ASSERT_NE(shown->getShownEvent(), nullptr);
    // Still the client's own mark; the refusal has not been handled yet.
    EXPECT_EQ(shown->getShownEvent()->reward_count, 3);
    ASSERT_TRUE(handleUntil([this] { return logged("Assert failed: UserEventRewardCheckById failed"); }));
    ASSERT_TRUE(handleUntil([this, asked] { return postedActions("tb_user_event_all_get").size() > asked; }));
    // The first line comes from askUserEvents(), the second from the request after the refusal.
    // Waiting for the post alone would read the count before the answer is applied.
    ASSERT_TRUE(handleUntil([] { return loggedCount("processTbUserEventAllGet : ") >= 2; }));
    EXPECT_EQ(postedActions("tb_user_event_all_get").size(), asked + 1);
    EXPECT_EQ(shown->getShownEvent()->reward_count, 1) << "the server's counts again";
    EXPECT_TRUE(postedActions("tb_user_event_get").empty()) << "the invitation's counts are not asked for";
}

TEST_F(SettlementEventThread, OneEventOpensWithoutTabsAndSeveralSwitchByTheirTabs) {
    SettlementEventUI* single = openPopup();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(timelineOf(single->getAnimationManager()), "default_open");
    const float layoutWidth = CommonUtil::getChildByName<engine::Label>(single, "lbl_content_title")->getDimensions().width;
    // The title is 330 wide without tabs and 270 with them, so the width has to follow the number
    // of events.
    EXPECT_FLOAT_EQ(layoutWidth, 330.f);
    single->close();

    Json::Value events = settlementEvents({9701, 9702}, {1, 3}, 11);
    // A different toy in the second event lets the name label tell which event is shown. The
    // unsigned indices pick the array operator of Json::Value; a plain 0 could also be read as a
    // null string pointer.
    events["eventinfo"]["TOY_PLACED"][1u]["event_detail"][0u]["condition"]["toy_id"] = 12;
    EventMgr::instance()->initInfo(events);
    // Two placed and nothing paid: the second event's tier at 1 waits, the one at 3 is short.
    setProgress(1, 2, 0);
    SettlementEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(timelineOf(shown->getAnimationManager()), "default_tab_open");
    EXPECT_FLOAT_EQ(CommonUtil::getChildByName<engine::Label>(shown, "lbl_content_title")->getDimensions().width, 270.f);
    ASSERT_NE(tab(shown, 1), nullptr);
    EXPECT_EQ(timelineOf(tab(shown, 0)->getAnimationManager()), "on");
    EXPECT_EQ(timelineOf(tab(shown, 1)->getAnimationManager()), "default");
    EXPECT_TRUE(shows(tab(shown, 1), "sp_bg", "event_settler_tab_rank_b.png"));
    EXPECT_TRUE(testkit::shown(tab(shown, 1), "icon_new")) << "never opened";
    EXPECT_EQ(testkit::labelText(shown, "lbl_toy_name"), STR::getToyNameText(11));

    tapButton(tab(shown, 1), "btn_tab");
    EXPECT_EQ(shown->getSelectedTab(), 1u);
    EXPECT_EQ(shown->getShownEvent()->event_id, 9702);
    EXPECT_EQ(testkit::labelText(shown, "lbl_toy_name"), STR::getToyNameText(12));
    EXPECT_EQ(testkit::labelText(shown, "lbl_toy_num"), "Placed: 2");
    // The tabs change their look some frames after the selection; the labels above are already
    // right without that.
    step(10);
    EXPECT_EQ(timelineOf(tab(shown, 1)->getAnimationManager()), "on");
    EXPECT_EQ(timelineOf(tab(shown, 0)->getAnimationManager()), "default");
    EXPECT_TRUE(EventMgr::instance()->isEnteredEvent(9702));
    // The mark has two causes, an event never opened and a tier waiting to be claimed. Entering
    // clears the first, and the claim below clears the second.
    EXPECT_TRUE(testkit::shown(tab(shown, 1), "icon_new")) << "its first tier waits";
    tapButton(row(shown, 0), "btn_tab");
    EXPECT_FALSE(testkit::shown(tab(shown, 1), "icon_new")) << "seen, nothing waits";

    shown->close();
    // With no event left the popup still comes up, but there is nothing to report as opened.
    EventMgr::instance()->initInfo(json(R"({"eventinfo": {}})"));
    const std::size_t openings = gameEvents(20);
    openEventPopupOnStage<SettlementEventUI>(StageTag::kSettlementEvent);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(gameEvents(20), openings) << "no event: no opening reported";
}

TEST_F(SettlementEventThread, TheTimeLeftCountsDownAndStopsAtZero) {
    SettlementEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(testkit::labelText(shown, "lbl_remain_time"), TimeUtil::toLimitStringDetail(static_cast<int>(kEnd - kNow)));
    EnvMgr::instance()->setCurrentTime(kEnd - 90);
    stepSeconds(1.1);
    // The clock is read again after the step, so the expected text follows the time that really
    // passed and does not assume a fixed number below 90.
    const auto left = static_cast<int>(kEnd - static_cast<int64_t>(EnvMgr::instance()->getCurrentTime()));
    EXPECT_EQ(testkit::labelText(shown, "lbl_remain_time"), TimeUtil::toLimitStringDetail(left));
    // Five seconds past the end the label must stand at zero and not go negative.
    EnvMgr::instance()->setCurrentTime(kEnd + 5);
    stepSeconds(1.1);
    EXPECT_EQ(testkit::labelText(shown, "lbl_remain_time"), TimeUtil::toLimitStringDetail(0));
    // Setting the clock back gives the event 90 seconds again. A countdown that was still running
    // would show them within the two seconds that follow.
    EnvMgr::instance()->setCurrentTime(kEnd - 90);
    stepSeconds(2.1);
    EXPECT_EQ(testkit::labelText(shown, "lbl_remain_time"), TimeUtil::toLimitStringDetail(0)) << "stopped";
    EXPECT_EQ(popup(), shown) << "the popup stays open";
}

TEST_F(SettlementEventThread, TheToyAreaShowsTheFigureCardBadgeAndTheColoursCentred) {
    // Colours red, none and blue: two marks, the pair centred where the middle mark stands in the layout.
    DataMgr::instance()->setTbToy(json(R"([{"toy_id": 29, "toy_resource_code": "bear", "link_item_id": 503,
        "grade": "S", "color_1": "RED", "color_3": "BLUE"}])"));
    SettlementEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    engine::Node* holder = CommonUtil::getChildByName<engine::Node>(shown, "node_toy");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(dynamic_cast<Toy*>(holder->getChildByTag(SettlementEventUI::kToyTag)), nullptr);
    EXPECT_TRUE(shows(shown, "sp_toy_card", "event_settler_card_rank_s.png"));
    EXPECT_TRUE(shows(shown, "sp_toy_grade", "common_toy_shadow_rank_s.png"));
    EXPECT_TRUE(shows(shown, "sp_color_1", "mark_red_icon.png"));
    EXPECT_FALSE(testkit::shown(shown, "sp_color_2"));
    EXPECT_TRUE(shows(shown, "sp_color_3", "mark_blue_icon.png"));
    const engine::Node* red = CommonUtil::getChildByName<engine::Node>(shown, "sp_color_1");
    const engine::Node* blue = CommonUtil::getChildByName<engine::Node>(shown, "sp_color_3");
    // The marks are centred as a pair: their midpoint is 170 and their distance is half of both
    // widths plus 2. Two marks 30 wide would stand at 154 and 186.
    const float halves = (red->getContentSize().width + blue->getContentSize().width) / 2.f;
    EXPECT_FLOAT_EQ((red->getPositionX() + blue->getPositionX()) / 2.f, 170.f);
    EXPECT_FLOAT_EQ(blue->getPositionX() - red->getPositionX(), halves + 2.f) << "a gap of 2";

    // The figure must not pile up: after a second fill the holder still has a single child.
    shown->refresh();
    EXPECT_EQ(holder->getChildrenCount(), 1u) << "a refresh replaces the figure";
    // A grade outside the known ones gives an empty file name and logs a failed assertion, but
    // does not stop the run.
    EXPECT_EQ(SettlementEventUI::getToyGradeCardFromType(7), "");
    EXPECT_TRUE(logged("Assert failed: Unknown type."));
    EXPECT_EQ(SettlementEventToyItem::getRankBGNameFromGrade(2), "event_settler_tab_rank_b.png");
    EXPECT_EQ(SettlementEventToyItem::getRankBGNameFromGrade(-1), "");
}

TEST_F(SettlementEventThread, TheTierRowsShowTheirRewardsAndAShortListStandsCentredAndLocked) {
    askUserEvents();
    SettlementEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    struct Case {
        std::size_t tier;
        const char* need;
        const char* value;
        const char* sprite;
    };
    // Coins are written with an "x" and grouped digits, the other two rewards with a "+". The loop
    // below also checks that the sprites of the other reward kinds stay hidden in each row.
    const Case cases[] = {
        {0, "1 toys", "x1,500", "sp_currency"},
        {1, "3 toys", "+3", "sp_toyball"},
        {2, "5 toys", "+1", "sp_object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        SettlementEventMissionItem* item = row(shown, c.tier);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(testkit::labelText(item, "lbl_need_cnt"), c.need);
        EXPECT_EQ(testkit::labelText(item, "lbl_value_on"), c.value);
        for (const char* sprite : {"sp_currency", "sp_item", "sp_object", "sp_toyball"}) {
            EXPECT_EQ(testkit::shown(item, sprite), std::string(sprite) == c.sprite) << sprite;
        }
    }
    EXPECT_EQ(testkit::labelText(row(shown, 0), "lbl_name"), STR::getCurrencyText(1));
    auto* tiers = CommonUtil::getChildByName<SettlementEventMissionTable>(shown, "table_mission");
    ASSERT_NE(tiers, nullptr);
    // Three rows 80 wide in 280.
    EXPECT_TRUE(tiers->getTableView()->isTouchLocked());
    // The rows fill 240 of 280, and half of the remaining 40 is the offset of 20.
    EXPECT_FLOAT_EQ(tiers->getTableView()->getPositionX(), 20.f);

    shown->close();
    // Four rows need 320, more than the 280 there are, so the list starts at the left edge and can
    // be dragged.
    EventMgr::instance()->initInfo(settlementEvents({9701}, {1, 2, 3, 4}));
    shown = openPopup();
    ASSERT_NE(shown, nullptr);
    tiers = CommonUtil::getChildByName<SettlementEventMissionTable>(shown, "table_mission");
    EXPECT_FALSE(tiers->getTableView()->isTouchLocked()) << "four rows scroll";
    EXPECT_FLOAT_EQ(tiers->getTableView()->getPositionX(), 0.f);
}

TEST_F(SettlementEventThread, TheCountTextsFormatOnlyWithOneWholeNumber) {
    askUserEvents();
    struct Case {
        const char* format;
        const char* count;
        const char* need;
    };
    // Only the first format takes exactly one whole number, so it is filled in, with 4 placed and
    // a need of 1. The others are shown as written: "%s" would read the number as a pointer, "%n"
    // would write through one, and a second "%d" has no argument.
    const Case cases[] = {
        {"%d", "4", "1"},
        {"%d%n", "%d%n", "%d%n"},
        {"%s", "%s", "%s"},
        {"%d of %d", "%d of %d", "%d of %d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Json::Value texts;
        // The two keys feed different labels, the placed count of the popup and the need in a tier
        // row, so both places are checked with the same format.
        for (const char* key : {"TOY_SETTLEMENT_COUNT", "TOY_COUNT"}) {
            Json::Value text;
            text["id"] = key;
            text["name"] = c.format;
            text["type"] = "UI";
            texts["langinfo"].append(text);
        }
        // The texts are replaced before the popup opens, because its labels are filled on opening.
        STR::setLangInfo(texts);
        SettlementEventUI* shown = openPopup();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(testkit::labelText(shown, "lbl_toy_num"), c.count);
        EXPECT_EQ(testkit::labelText(row(shown, 0), "lbl_need_cnt"), c.need);
        shown->close();
    }
}

TEST_F(SettlementEventThread, TheRankingButtonOpensTheEventsBoardAndTheToyButtonItsBall) {
    SettlementEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    tapButton(shown, "btn_ranking");
    RankingUI* board = stage->getRankingUI();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(g_uiType, 3);
    // The board is tied to the event through its sub type, which carries the event's id.
    EXPECT_EQ(board->getSubType(), kEventId);
    EXPECT_EQ(popup(), shown) << "the popup stays under the board";
    // The board stands above the popup, so it is closed before the next tap is aimed at a button
    // of the popup.
    board->close();
    step(2);
    tapButton(shown, "btn_toy_info");
    EXPECT_TRUE(logged("CommonToyballInfoPopup onEnter"));
}

TEST_F(SettlementEventThread, ARunningListThatShrinksLeavesThePopupItsEventByIdAndEmptiesTheRest) {
    EventMgr::instance()->initInfo(settlementEvents({9701, 9702}, {1, 3}));
    setProgress(1, 3, 0);
    SettlementEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    shown->selectTab(1);
    // The second event ends: it moves to the ended ones, and tab 1 has no running event any more.
    Json::Value events = settlementEvents({9701, 9702}, {1, 3});
    // The new end is ten seconds after the present clock, so the event still counts as running
    // when the list is built.
    events["eventinfo"]["TOY_PLACED"][1u]["end_time"] = static_cast<Json::Int64>(kNow + 10);
    EventMgr::instance()->initInfo(events);
    // Progress is set by index, which works only while the second event is running. The clock
    // therefore moves past its end afterwards, and refreshInfo() then takes it out of the running
    // list.
    setProgress(1, 3, 0);
    EnvMgr::instance()->setCurrentTime(kNow + 20);
    EventMgr::instance()->refreshInfo();
    ASSERT_EQ(EventMgr::instance()->getSettlementEventCnt(), 1u);
    shown->refresh();
    ASSERT_NE(shown->getShownEvent(), nullptr);
    // The popup keeps the event's id and finds the event among the ended ones too, while the tier
    // list and the tabs go by the index in the running list and come out empty.
    EXPECT_EQ(shown->getShownEvent()->event_id, 9702) << "the event shown, found by its id";
    EXPECT_EQ(row(shown, 0), nullptr) << "the tier list of tab 1 is empty";
    EXPECT_EQ(tab(shown, 1), nullptr);
    EXPECT_EQ(testkit::labelText(shown, "lbl_remain_time"), TimeUtil::toLimitStringDetail(0));

    // Gone altogether: nothing is shown and a claim does nothing.
    EventMgr::instance()->initInfo(json(R"({"eventinfo": {}})"));
    // The event is looked up anew on each call, so nothing is left pointing at the replaced data
    // and the result is null.
    EXPECT_EQ(shown->getShownEvent(), nullptr);
    // Both calls must cope with having no event to show; the ticks after them give a stray request
    // time to appear.
    shown->receiveReward();
    shown->refresh();
    tick(3);
    EXPECT_TRUE(postedActions("tb_user_event_reward_check_by_id").empty());
}

}  // namespace
}  // namespace comm_test
