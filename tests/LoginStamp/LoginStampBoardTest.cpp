// The login stamp board over the own town through real taps, the stage and the server client: the days'
// looks, the claim of the first claimable day with its fly-in, mail count and attendance count, the step
// machine of taps, button and timer, the skin's layout, and the next board or the notices after each close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Event/EventMgr.h"
#include "LoginStamp/LoginStampItem.h"
#include "LoginStamp/LoginStampItemIcon.h"
#include "LoginStamp/LoginStampUI.h"
#include "Mail/MailMgr.h"
#include "Notice/NoticeUI.h"
#include "UI/LayersAndTags.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"
#include "tests/support/MissionProgress.h"

namespace {

// The claim test compares the posted id list with the literal [301], so a new value here has to be
// changed there too.
constexpr int kStampEvent = 301;
constexpr int kSecondEvent = 302;

// Each test builds its events with setEvents, marks days with setDays, opens the board through the
// stage and then reads cells, the step and the posted requests. The managers are singletons, so a
// test that loops over cases has to put the events, the days and the notices back itself before
// the next round.
class LoginStampBoardTest : public comm_test::CommFixture {
protected:
    // The stage pointer comes from the login, so initUI can run only after it. Tests start from a
    // stage with its UI built and no events set.
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
    }

    // A running 7-day event per id; day 7 an item, the others coins, day 2 worth 1234567.
    static void setEvents(std::vector<int> ids, const std::string& skin = "") {
        // Start and end are counted from the game's own clock, 60 seconds back and 86400 ahead, so
        // the event is running whenever the test runs.
        const int64_t now = EnvMgr::instance()->getCurrentTime();
        Json::Value doc;
        for (int id : ids) {
            Json::Value days(Json::arrayValue);
            // Day 3, for example, gives 300 of product 2. Day 2 gets a seven-digit value so that
            // its labels need thousands separators, and day 7 gives 700 of product 1 as the one
            // ITEM, which selects another picture in its cell.
            for (int day = 1; day <= 7; ++day) {
                Json::Value entry;
                entry["id"] = day;
                entry["eventid"] = id;
                entry["product_type"] = day == 7 ? "ITEM" : "CURRENCY";
                entry["product_id"] = day == 7 ? 1 : 2;
                entry["product_value"] = day == 2 ? 1234567 : 100 * day;
                days.append(entry);
            }
            Json::Value event;
            event["event_id"] = id;
            event["event_type"] = "USER_CURRENCY_LOGIN";
            event["device_type"].append("android");
            event["start_time"] = Json::Int64(now - 60);
            event["end_time"] = Json::Int64(now + 86400);
            event["skin_img"] = skin;
            // The login count equals the number of days built above, so changing one means
            // changing the other.
            event["event_detail"][0]["condition"]["login_cnt"] = 7;
            event["event_detail"][0]["condition"]["level"] = 0;
            event["event_detail"][0]["reward"]["event_reward_list"] = days;
            doc["eventinfo"]["USER_CURRENCY_LOGIN"].append(event);
        }
        // The ids go into one document and one call, so a test with two events gets both from the
        // same list, in the order given.
        EventMgr::instance()->initInfo(doc);
    }
    // Days up to `claimed` received, those up to `reached` reached.
    static LoginStampEvent* setDays(int id, int claimed, int reached) {
        // Gives null when the id is unknown or belongs to an event of another type. Callers that
        // read through the result therefore have to call setEvents first.
        auto* event = dynamic_cast<LoginStampEvent*>(EventMgr::instance()->getEventById(id));
        Json::Value value;
        for (int day = 1; day <= reached; ++day) {
            // The keys are day numbers as text and start at "1", while the event's rewards start
            // at index 0, so day 2 is rewards[1]. With claimed 1 and reached 3, day 1 is received,
            // days 2 and 3 are waiting, and days 4 to 7 get no entry at all.
            value["currency_login"][std::to_string(day)]["is_reward"] = true;
            value["currency_login"][std::to_string(day)]["is_get"] = day <= claimed;
        }
        if (event) event->setClaimed(value);
        return event;
    }

    std::vector<LoginStampUI*> boards() const { return testkit::childrenOf<LoginStampUI>(stage); }
    // Null means no board but also more than one, so a test that has to prove that none is open
    // checks boards().empty() instead.
    LoginStampUI* board() const {
        const std::vector<LoginStampUI*> open = boards();
        return open.size() == 1 ? open.front() : nullptr;
    }
    NoticeUI* notice() const { return dynamic_cast<NoticeUI*>(stage->getChildByTag(StageTag::kNotice)); }
    // Takes the running timeline first and the last completed one otherwise, so a check holds both
    // while a short effect plays and after it has ended. A missing cell or player reads as an
    // empty string.
    static std::string effectOf(LoginStampItem* cell) {
        engine::AnimationManager* player = cell ? cell->getEffectAnimationManager() : nullptr;
        if (!player) return "";
        if (const char* running = player->getRunningSequenceName()) return running;
        return player->getLastCompletedSequenceName();
    }
    // Same reading order as effectOf, but on the cell's own player. The two are separate, so a
    // cell can be "normal" here and "today" there.
    static std::string cellTimelineOf(LoginStampItem* cell) {
        engine::AnimationManager* player = cell ? cell->getAnimationManager() : nullptr;
        if (!player) return "";
        if (const char* running = player->getRunningSequenceName()) return running;
        return player->getLastCompletedSequenceName();
    }
    static engine::Sprite* sprite(engine::Node* root, const char* name) {
        return root ? dynamic_cast<engine::Sprite*>(root->getChildByName(name)) : nullptr;
    }
    // A missing node or label reads as an empty string, so a comparison with a real text fails
    // instead of crashing.
    static std::string labelText(engine::Node* root, const char* name) {
        auto* label = root ? dynamic_cast<engine::Label*>(root->getChildByName(name)) : nullptr;
        return label ? label->getString() : "";
    }
    // A tap in the board's middle, off its close button.
    void tapBoard() {
        testkit::tapAt(engine::Vec2(284, 140));
        step();
    }
    // The claims posted before a later action of the test's: one queue, sent in order.
    std::size_t claimsSent() {
        // The marker request goes out after whatever the test has posted, so once it has arrived
        // any claim has arrived too, and a count of zero means that none was sent. The earlier
        // markers are counted first because the test may have posted the same action before.
        const std::size_t markers = postedActions("tb_user_event_all_get").size();
        Comm::instance()->tbUserEventAllGet();
        Comm::instance()->flush();
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // here and the count is still returned.
        EXPECT_TRUE(waitForAction("tb_user_event_all_get", markers + 1));
        return postedActions("tb_user_event_reward_check_by_id").size();
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(LoginStampBoardTest, TheDaysShowReceivedTodayAndTheLastGiftWithTheirRewards) {
    setEvents({kStampEvent});
    // Covers four states in one board: day 1 received, day 2 waiting, day 3 the last one reached,
    // day 7 not reached.
    setDays(kStampEvent, 1, 3);
    stage->openLoginStampUI();
    // Thirty steps take the board past its opening to READY. After a single step the opening
    // timeline would still be running.
    step(30);
    LoginStampUI* open = board();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getStep(), LoginStampUI::READY);
    EXPECT_EQ(open->getEventId(), kStampEvent);
    EXPECT_EQ(open->getItem(7), nullptr) << "the 7-day layout has seven cells";

    struct Day {
        int slot;
        const char* effect;
        const char* cell;
    };
    // Slots count from 0, so slot 2 is day 3. Slot 1 shows no effect although day 2 is waiting as
    // well: the "today" effect goes to the last reached day, not to the first one a tap would
    // claim.
    const Day days[] = {{0, "end", "normal"}, {1, "", "normal"}, {2, "today", "normal"}, {6, "", "last_gift"}};
    for (const Day& d : days) {
        SCOPED_TRACE(d.slot);
        LoginStampItem* cell = open->getItem(d.slot);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(effectOf(cell), d.effect);
        EXPECT_EQ(cellTimelineOf(cell), d.cell);
        EXPECT_EQ(labelText(cell, "name"), std::to_string(d.slot + 1) + STR::getUIText("DAY"));
    }
    // The value 1234567 is written with separators, and both count labels carry the same text.
    EXPECT_EQ(labelText(open->getItem(1), "count"), "1,234,567");
    EXPECT_EQ(labelText(open->getItem(1), "count_last"), "1,234,567");

    // Today's reward shows in the nested icon, every other day's in the cell's own picture of its kind.
    LoginStampItem* today = open->getItem(2);
    // The loop above has already asserted that slot 2 exists, so the cell is used without another
    // check. The nested icon is looked up by tag below the "ccb_icon" node, not by name.
    auto* nested = dynamic_cast<LoginStampItemIcon*>(today->getChildByName("ccb_icon")->getChildByTag(LoginStampItem::kIconTag));
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(today->getChildByName("ccb_icon")->isVisible());
    EXPECT_TRUE(nested->getIcon()->isVisible());
    EXPECT_FALSE(sprite(today, "icon")->isVisible());
    EXPECT_FALSE(sprite(today, "icon_other")->isVisible());
    LoginStampItem* itemDay = open->getItem(6);
    // Day 7 is the ITEM entry of setEvents, so its picture is icon_other, while the icon sprite
    // and the nested icon stay hidden.
    EXPECT_TRUE(sprite(itemDay, "icon_other")->isVisible());
    EXPECT_FALSE(sprite(itemDay, "icon")->isVisible());
    EXPECT_FALSE(itemDay->getChildByName("ccb_icon")->isVisible());
}

TEST_F(LoginStampBoardTest, ATapStampsTheFirstClaimableDayAndTheBoardClosesThreeSecondsLater) {
    setEvents({kStampEvent});
    // Two days are waiting, 2 and 3, which lets the test show that one tap takes a single day.
    LoginStampEvent* event = setDays(kStampEvent, 1, 3);
    ASSERT_TRUE(event->claimable);
    const int mails = MailMgr::instance()->getMailViewCount();
    // The watch has to start before the tap, since the progress is compared with exactly 1
    // afterwards.
    testkit::watchMission(MissionInfo::ATTENDANCE_STAMP_COUNT);
    stage->openLoginStampUI();
    step(30);
    ASSERT_NE(board(), nullptr);

    tapBoard();
    LoginStampUI* open = board();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getStep(), LoginStampUI::CLAIMED);
    EXPECT_TRUE(event->rewards[1].is_get) << "day 2, the first claimable in list order";
    EXPECT_FALSE(event->rewards[2].is_get);
    // The flag drops although day 3 is still not received. One stamp ends the offer of this event,
    // which is why the notices and not a second board follow below.
    EXPECT_FALSE(event->claimable);
    EXPECT_EQ(effectOf(open->getItem(1)), "stamping");
    // Read before claimsSent waits for the request, so the mail and attendance counts are checked
    // as effects of the tap and not of an answer.
    EXPECT_EQ(MailMgr::instance()->getMailViewCount(), mails + 1);
    EXPECT_EQ(testkit::missionProgress(MissionInfo::ATTENDANCE_STAMP_COUNT), 1);
    ASSERT_EQ(claimsSent(), 1u);
    // The event id travels in a list even when there is just one.
    const Json::Value claim = postedActions("tb_user_event_reward_check_by_id").front();
    EXPECT_EQ(claim["data"]["event_id_list"], json("[301]"));

    // The two waits bracket the close timer: the board is still there after 2.5 seconds and gone
    // after 3.5.
    stepSeconds(2.5);
    EXPECT_NE(board(), nullptr);
    stepSeconds(1.0);
    EXPECT_EQ(board(), nullptr);
    EXPECT_NE(notice(), nullptr) << "no board left: the notices";
}

TEST_F(LoginStampBoardTest, TheUserEventAnswerReadiesTheDayAndARefusedClaimKeepsTheStamp) {
    setEvents({kStampEvent});
    EXPECT_EQ(LoginStampUI::createByCCB(), nullptr) << "no day reached before the user data";
    // The answer has the same currency_login shape that setDays builds by hand, here with day 1
    // received and day 2 waiting, so this part checks the real path from the server to the event.
    server.scriptAction("tb_user_event_all_get", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "user_event_list": [{"event_id": 301, "event_value": {"currency_login": {
            "1": {"is_reward": true, "is_get": true}, "2": {"is_reward": true, "is_get": false}}}}]}]})")));
    Comm::instance()->tbUserEventAllGet();
    // The event may be read only after the answer has been handled, and the log line is the sign
    // of that.
    ASSERT_TRUE(handleUntil([this] { return logged("processTbUserEventAllGet : "); }));
    auto* event = dynamic_cast<LoginStampEvent*>(EventMgr::instance()->getEventById(kStampEvent));
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->claimable);
    EXPECT_FALSE(event->rewards[1].is_get);
    EXPECT_TRUE(event->rewards[1].is_reward);

    // Refused with and without naming the event; the server's user data still has the day waiting.
    const char* refusals[] = {R"({"result_list": [{"result": false, "event_id": 301}]})",
                              R"({"result_list": [{"result": false, "message": "no reward"}]})"};
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        // Puts day 2 back to waiting. The stamp of the previous round stays in the event, so
        // without this the second refusal would find no day to claim.
        setDays(kStampEvent, 1, 2);
        const int mails = MailMgr::instance()->getMailViewCount();
        testkit::watchMission(MissionInfo::ATTENDANCE_STAMP_COUNT);
        const std::size_t asked = postedActions("tb_user_event_all_get").size();
        // The log keeps growing across both rounds, so the wait below looks for a higher count. A
        // plain search would find the first round's line and stop too early.
        const int checks = loggedCount("Assert failed: UserEventRewardCheckById failed");
        stage->openLoginStampUI();
        step(30);
        ASSERT_NE(board(), nullptr);
        EXPECT_EQ(effectOf(board()->getItem(1)), "today");
        // Scripted before the tap, so that the claim sent by the tap meets this refusal.
        server.scriptAction("tb_user_event_reward_check_by_id", devserver::ScriptedReply::answer(json(refusal)));
        tapBoard();
        ASSERT_TRUE(
            handleUntil([checks] { return loggedCount("Assert failed: UserEventRewardCheckById failed") > checks; }));
        // Whatever the refusal asked for is posted, and answered, before this later action of the test's.
        const int marks = loggedCount("processTbAchieveGet : ");
        Comm::instance()->tbAchieveGet();
        ASSERT_TRUE(handleUntil([marks] { return loggedCount("processTbAchieveGet : ") > marks; }));
        EXPECT_TRUE(event->rewards[1].is_get) << "the stamp stays";
        EXPECT_FALSE(event->claimable);
        // Compared with the count taken before the board opened: the refused claim must not lead
        // to a new request for the user data, in which day 2 would still be waiting.
        EXPECT_EQ(postedActions("tb_user_event_all_get").size(), asked) << "nothing asked after the refusal";
        stepSeconds(3.5);
        EXPECT_TRUE(boards().empty()) << "the day is not offered again";
        EXPECT_EQ(MailMgr::instance()->getMailViewCount(), mails + 1);
        EXPECT_EQ(testkit::missionProgress(MissionInfo::ATTENDANCE_STAMP_COUNT), 1) << "one stamp counted once";
        EXPECT_FALSE(logged("tb_user_event_reward_check_by_id failure.")) << "no restart";
        // The closed board has led to the notices. They are taken down and their flag is cleared
        // so that the next refusal starts without them.
        EnvMgr::instance()->setIsNoticeOpen(false);
        if (notice()) notice()->close();
    }
}

// One path through the board's steps: a first action that claims, then a number of further taps,
// then the state expected.
struct StepCase {
    const char* name;
    bool buttonFirst;    // the first action is the close button, not a tap
    int secondTaps;      // taps after the claim
    bool openAfter;      // the board still open after them
};

TEST_F(LoginStampBoardTest, TapsAndTheCloseButtonMoveTheClaimToItsClose) {
    // In the first row the second tap closes the board. In the second row no tap follows, so the
    // board has to be still open, and the button is then pressed again to close it.
    const StepCase cases[] = {
        {"a tap claims, a second closes as it ends", false, 1, false},
        {"the button claims; it does not close", true, 0, true},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        setEvents({kStampEvent});
        setDays(kStampEvent, 0, 1);
        stage->openLoginStampUI();
        step(30);
        LoginStampUI* open = board();
        ASSERT_NE(open, nullptr);
        if (c.buttonFirst) {
            open->onClose(nullptr);
        } else {
            tapBoard();
        }
        EXPECT_EQ(open->getStep(), LoginStampUI::CLAIMED);
        // This wait must stay shorter than the three-second close timer, or the board would close
        // by itself and the second row would fail.
        step(30);
        for (int tap = 0; tap < c.secondTaps; ++tap) tapBoard();
        EXPECT_EQ(board() != nullptr, c.openAfter);
        if (LoginStampUI* still = board()) {
            still->onClose(nullptr);
            EXPECT_EQ(board(), nullptr) << "the button after the claim closes at once";
        }
        EnvMgr::instance()->setIsNoticeOpen(false);
        if (notice()) notice()->close();
    }
}

TEST_F(LoginStampBoardTest, ABoardWithNothingToStampSendsNothingAndDoesNotGreetAgain) {
    setEvents({kStampEvent});
    LoginStampEvent* event = setDays(kStampEvent, 0, 1);
    // Written straight into the reward without setClaimed, so the claimable flag keeps its old
    // value and no longer agrees with the days. The board therefore opens but finds no day to
    // stamp.
    event->rewards[0].is_get = true;  // later data: the day already received
    ASSERT_TRUE(event->claimable);
    stage->openLoginStampUI();
    step(30);
    ASSERT_NE(board(), nullptr);
    tapBoard();
    // The step moves on as after a real claim and the close timer runs too, though no request is
    // sent.
    EXPECT_EQ(board()->getStep(), LoginStampUI::CLAIMED);
    stepSeconds(3.5);
    EXPECT_TRUE(boards().empty()) << "closed, and not opened again for the same event";
    // The flag has to drop even without a stamp. If it stayed true, the next search for a board
    // would find the same event again.
    EXPECT_FALSE(event->claimable);
    EXPECT_NE(notice(), nullptr);
    EXPECT_EQ(claimsSent(), 0u);
}

TEST_F(LoginStampBoardTest, TheEventGoneBeforeTheTapLeavesTheOpeningBoardToTheNextTap) {
    setEvents({kStampEvent});
    setDays(kStampEvent, 0, 1);
    stage->openLoginStampUI();
    // One step only, because the tap has to fall while the opening timeline still runs.
    step();
    ASSERT_NE(board(), nullptr);
    ASSERT_NE(board()->getAnimationManager()->getRunningSequenceName(), nullptr) << "still opening";
    // Emptying the event list takes away what the tap would claim, so the board goes to MAY_CLOSE
    // instead of CLAIMED.
    EventMgr::instance()->clear();
    tapBoard();
    ASSERT_NE(board(), nullptr) << "a tap that ends while the board opens does not close it";
    EXPECT_EQ(board()->getStep(), LoginStampUI::MAY_CLOSE);
    stepSeconds(3.5);
    ASSERT_NE(board(), nullptr) << "no close timer without a claim";
    // The opening has ended during the wait, so this tap closes the board that the first one had
    // to leave open.
    tapBoard();
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(claimsSent(), 0u);
}

TEST_F(LoginStampBoardTest, EachClosedBoardOpensTheNextEventsAndTheLastTheNoticesOnce) {
    setEvents({kStampEvent, kSecondEvent});
    setDays(kStampEvent, 0, 1);
    // Day 3 is the one waiting here, day 1 in the first event. Each event has a single day to
    // claim, which gives the two claims counted at the end.
    setDays(kSecondEvent, 2, 3);
    stage->openLoginStampUI();
    step(30);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->getEventId(), kStampEvent);
    tapBoard();
    stepSeconds(3.5);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->getEventId(), kSecondEvent);
    // The notices wait until no event with a claimable day is left.
    EXPECT_EQ(notice(), nullptr);
    tapBoard();
    stepSeconds(3.5);
    EXPECT_EQ(board(), nullptr);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(claimsSent(), 2u);
}

// A skin name as the event data carries it, and the layout file that has to come out.
struct SkinCase {
    const char* skin;
    const char* file;
};

TEST_F(LoginStampBoardTest, TheSkinIsABareLayoutNameThatExistsOrTheDaysDefault) {
    // A single name is taken over: it has no directory part, ends in .ccbi and exists. The other
    // rows each break one condition, the last of them by a line break alone, and fall back to the
    // default.
    const SkinCase cases[] = {
        {"", "daily_bonus_stamp_popup_7days.ccbi"},
        {"guest_login_alarm.ccbi", "guest_login_alarm.ccbi"},
        {"no_such_skin.ccbi", "daily_bonus_stamp_popup_7days.ccbi"},
        {"../ccbi/guest_login_alarm.ccbi", "daily_bonus_stamp_popup_7days.ccbi"},
        {"/tmp/guest_login_alarm.ccbi", "daily_bonus_stamp_popup_7days.ccbi"},
        {"dummy.png", "daily_bonus_stamp_popup_7days.ccbi"},
        {"guest_login_alarm.ccbi\n", "daily_bonus_stamp_popup_7days.ccbi"},
    };
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(c.skin);
        setEvents({kStampEvent}, c.skin);
        // Fetched again in each round, since setEvents has just loaded a new list. No days are
        // set, because the choice of the file needs only the event.
        auto* event = dynamic_cast<LoginStampEvent*>(EventMgr::instance()->getEventById(kStampEvent));
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(LoginStampUI::layoutFileOf(*event), c.file);
    }
}

TEST_F(LoginStampBoardTest, ASkinOfAnotherClassShowsNoBoardAndTheNoticesFollow) {
    // The name passes the file check of the test above, so the failure comes later, when the
    // loaded layout turns out not to hold a LoginStampUI.
    setEvents({kStampEvent}, "guest_login_alarm.ccbi");
    setDays(kStampEvent, 0, 1);
    stage->openLoginStampUI();
    step(30);
    EXPECT_TRUE(boards().empty());
    EXPECT_TRUE(logged("Assert failed: LoginStampUI loading failed."));
    // A board that fails to load must not end the chain, or the player would not get the notices.
    EXPECT_NE(notice(), nullptr);
}

TEST_F(LoginStampBoardTest, NoBoardOpensDuringATutorialOrWithoutAClaimableDay) {
    setEvents({kStampEvent});
    setDays(kStampEvent, 1, 1);
    EXPECT_EQ(LoginStampUI::createByCCB(), nullptr) << "every reached day received";
    // Day 1 is waiting again, so the tutorial flag is the one thing left that can keep the board
    // away.
    setDays(kStampEvent, 0, 1);
    TutorialMgr::instance()->setPlay(true);
    stage->openLoginStampUI();
    step(30);
    EXPECT_TRUE(boards().empty());
    // The flag sits in a singleton and is put back by hand. The check above is an EXPECT, which
    // does not leave the test, so this line runs even when it fails.
    TutorialMgr::instance()->setPlay(false);
}

}  // namespace
