// The welcome window: its rows in display order revealed in turn, the time left, the completion bonus
// shown, locked, claimable and claimed, and the closing message when the programme is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/STR.h"
#include "Hud/OutputIcon.h"
#include "Toy/Toy.h"
#include "Util/TimeUtil.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "engine/sprites/Sprite.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/WelcomeMission/WelcomeScreenFixture.h"
#include "tests/support/NodeReads.h"

namespace {

using namespace welcome_test;
using engine::Vec2;

// Drives the welcome window on a town stage: a test installs a programme with the player's
// progress, opens the window, then taps, drags or moves the clock and reads the nodes back.
// Payment is checked from several sides, namely the inventory, the programme's collected flags and
// the requests waiting in Comm's queue. Those stores outlive a window, so tests that loop over
// cases install fresh data for a case and close its window at the end, and amounts are compared
// with a value read just before the action.
constexpr int kToyBallItem = 601;  // the toy ball of toy 31

class WelcomeMissionUITest : public WelcomeScreenFixture {
protected:
    void SetUp() override {
        WelcomeScreenFixture::SetUp();
        // The two toys differ in their number of colours, one against three, and are reached from
        // a reward through link_item_id. The 601 here has to stay equal to kToyBallItem, since the
        // raw string can't use the constant. No toy links to item 999, which a later case relies
        // on.
        DataMgr::instance()->setTbToy(testkit::json(R"([
            {"toy_id": 31, "grade": "A", "toy_resource_code": "bear", "link_item_id": 601, "color_1": "RED"},
            {"toy_id": 32, "grade": "S", "toy_resource_code": "bear", "link_item_id": 602, "color_1": "RED",
             "color_2": "BLUE", "color_3": "GREEN"}])"));
        DataMgr::instance()->setTbObject(testkit::json(R"([
            {"object_id": 2001, "object_type": "DECORATION", "object_resource_code": "test_lamp"}])"));
    }
    // Counts the requests still waiting in Comm's queue under this action name, so a press that
    // sends nothing reads 0 and a double claim reads 2.
    static int queued(const std::string& name) {
        int count = 0;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests) count += entry.action["name"].asString() == name;
        return count;
    }
    // Matches by the closing text, so other message boxes on the stage are not counted.
    std::vector<MsgBox*> closingMessages() const { return messages(STR::getUIText("EVENT_CLOSE")); }
    engine::MenuItem* bonusButton() const { return button(screen(), "btn_bonus"); }
    bool clearShown() const { return member<engine::Sprite>(screen(), "img_clear")->isVisible(); }
};

// Three missions below their goal, and one of each other state.
std::string fourStates() {
    // The last argument, the display order, rises with the id. Any departure from 11 to 15 in the
    // window therefore comes from a mission's state and not from its order. The states themselves
    // are set by the progress and collected flags passed to install.
    return mission(11, "FEED_TOY_COUNT", 5, 1) + ", " + mission(12, "FEED_TOY_COUNT", 5, 2) + ", " +
           mission(13, "FEED_TOY_COUNT", 5, 3) + ", " + mission(14, "FEED_TOY_COUNT", 5, 4) + ", " +
           mission(15, "FEED_TOY_COUNT", 5, 5);
}

TEST_F(WelcomeMissionUITest, OpeningListsTheMissionsInDisplayOrderAndRevealsTheRowsInTurn) {
    // 12 rewarded, 14 waiting for its reward, the rest open.
    install(fourStates(), R"({"11": 0, "12": 5, "13": 1, "14": 5, "15": 0})", R"({"12": true})");
    stage->openWelcomeMissionUI();
    WelcomeMissionUI* shown = screen();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isOpen());
    const std::vector<WelcomeMissionCell*> inView = rows();
    ASSERT_GE(inView.size(), 4u);
    std::vector<int> ids;
    for (WelcomeMissionCell* row : inView) ids.push_back(row->getMissionId());
    // Waiting for its reward, then the open ones, then the rewarded one, each by its order.
    const std::vector<int> order = {14, 11, 13, 15, 12};
    // The table may have built fewer rows than there are missions, so only the part in view is
    // compared: with four rows that is 14, 11, 13, 15.
    EXPECT_EQ(ids, std::vector<int>(order.begin(), order.begin() + static_cast<long>(ids.size())));
    EXPECT_EQ(text(shown, "lbl_remain_time"), "Time left " + TimeUtil::toString(static_cast<int>(kProgrammeEnd - kNow)));

    // Each row waits hidden and enters 0.06 s after the one above it, in the list's order of cells.
    std::vector<double> entered(inView.size(), -1.0);
    // Visibility is sampled before the step, so frame 0 stands for the moment of opening and the
    // first row can be recorded at 0.
    for (int frame = 0; frame <= 30; ++frame) {
        for (std::size_t i = 0; i < inView.size(); ++i) {
            // Only the first sighting is kept. A row that never shows keeps -1 and fails the lower
            // bound below.
            if (entered[i] < 0.0 && inView[i]->isVisible()) entered[i] = frame * static_cast<double>(testkit::kFrameDt);
        }
        step();
    }
    for (std::size_t i = 0; i < inView.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(entered[i], WelcomeMissionUI::kRevealStep * i - 1e-6);
        // A row can appear only on a frame, so it may be up to one frame late: row 2 is due at
        // 0.12 s and passes until one frame after that. The 1e-6 absorbs rounding.
        EXPECT_LE(entered[i], WelcomeMissionUI::kRevealStep * i + testkit::kFrameDt + 1e-6);
    }
    // Mission 14 heads the list with its reward waiting and so opens on its own timeline; the next
    // row, 11, is still below its goal.
    EXPECT_EQ(timelineOf(inView[0]), "reward_open");
    EXPECT_EQ(timelineOf(inView[1]), "normal_open");

    // The time left follows the clock once a second.
    EnvMgr::instance()->setCurrentTime(kNow + 100);
    // Slightly more than a second, so that one update of the text falls inside the wait.
    stepSeconds(1.1);
    EXPECT_EQ(text(shown, "lbl_remain_time"), "Time left " + TimeUtil::toString(static_cast<int>(kProgrammeEnd - kNow - 100)));

    testkit::tap(button(shown, "btn_close"));
    step(2);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(WelcomeMissionUITest, ALockedTableRefusesADragThatBeginsOnIt) {
    std::string missions;
    for (int i = 1; i <= 8; ++i) missions += (i > 1 ? ", " : "") + mission(10 + i, "FEED_TOY_COUNT", 5, i);
    install(missions);
    WelcomeMissionUI* shown = openScreen();
    ASSERT_NE(shown, nullptr);
    WelcomeMissionTableView* table = shown->getTableView();
    const engine::Size size = table->getViewSize();
    const Vec2 middle = table->convertToWorldSpace(Vec2(size.width / 2.f, size.height / 2.f));
    // The unlocked pass repeats the same drag and must move the table, which proves that the
    // locked pass held still because of the lock and not because the drag missed.
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        table->setTouchLock(locked);
        const float before = table->getContentOffset().y;
        testkit::drag(middle, middle + Vec2(0.f, 60.f), 6);
        stepSeconds(0.5);
        // One comparison serves both passes: the offset must be unchanged when locked and changed
        // when not.
        EXPECT_EQ(table->getContentOffset().y == before, locked);
    }
}

TEST_F(WelcomeMissionUITest, TheCompletionBonusShowsItsToyOrObject) {
    struct Case {
        const char* name;
        std::string bonus;
        bool toyShown;
        bool cardShown;
        int colours;
    };
    // The last two rewards resolve to neither toy nor object, so the nodes keep what the layout
    // gives them: holder and grade visible, card hidden, three colour marks.
    const Case cases[] = {
        {"a toy of one colour", reward("ITEM", kToyBallItem, 1), true, false, 1},
        {"a toy of three colours", reward("ITEM", 602, 1), true, false, 3},
        {"a map object", reward("OBJECT", 2001, 1), false, true, 0},
        {"an item of no toy: the layout's state", reward("ITEM", 999, 1), true, false, 3},
        {"coins: the layout's state", reward("CURRENCY", 2, 100), true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install(mission(11, "FEED_TOY_COUNT", 5, 1), "{}", "{}", c.bonus);
        WelcomeMissionUI* shown = openScreen();
        ASSERT_NE(shown, nullptr);
        auto* holder = member<engine::Node>(shown, "node_toy");
        EXPECT_EQ(holder->isVisible(), c.toyShown);
        EXPECT_EQ(member<engine::Sprite>(shown, "sp_toy_grade")->isVisible(), c.toyShown);
        EXPECT_EQ(member<engine::Sprite>(shown, "sp_toy_card")->isVisible(), c.cardShown);
        const bool figure = dynamic_cast<Toy*>(holder->getChildByTag(WelcomeMissionUI::kToyTag)) != nullptr;
        // The expected figure is worked out from the reward's own text: an ITEM other than 999.
        // Items 601 and 602 give one; the object, the coins and 999 do not. A new case with
        // another unlinked item would need this condition widened.
        EXPECT_EQ(figure, c.bonus.find("\"ITEM\"") != std::string::npos && c.bonus.find("999") == std::string::npos);
        float sum = 0.f;
        int visible = 0;
        for (const char* name : {"sp_color_1", "sp_color_2", "sp_color_3"}) {
            auto* mark = member<engine::Sprite>(shown, name);
            if (!mark->isVisible()) continue;
            ++visible;
            // Summed for the average below: a single mark must stand at 0 itself, while three may
            // spread out as long as their positions cancel.
            sum += mark->getPositionX();
        }
        EXPECT_EQ(visible, c.colours);
        // The marks shown are centred where the middle mark stands in the layout (x 0).
        if (visible > 0 && c.toyShown && figure) { EXPECT_NEAR(sum / visible, 0.f, 0.01f); }
        // The same window is refreshed a second time, so a figure added without removing the old
        // one would be counted as 2.
        shown->refresh();
        EXPECT_EQ(testkit::childrenOf<Toy>(holder).size(), figure ? 1u : 0u) << "a refresh replaces the figure";
        shown->close();
    }
}

TEST_F(WelcomeMissionUITest, TheBonusButtonIsLockedClaimableOrClaimedAndOnlyAClaimablePressPays) {
    struct Case {
        const char* name;
        std::string missions;
        std::string progress;
        bool taken;
        bool enabled;
        bool cleared;
    };
    const std::string two = mission(11, "FEED_TOY_COUNT", 5, 1) + ", " + mission(12, "FEED_TOY_COUNT", 5, 2);
    // Reaching the goals is what unlocks the bonus: the second case passes no collected flags and
    // the button is still enabled. One mission at 4 of 5 is enough to lock it, and an empty list
    // counts as complete.
    const Case cases[] = {
        {"a mission below its goal", two, R"({"11": 5, "12": 4})", false, false, false},
        {"every mission complete", two, R"({"11": 5, "12": 5})", false, true, false},
        {"already taken", two, R"({"11": 5, "12": 5})", true, false, true},
        {"no mission at all", "", "{}", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install(c.missions, c.progress, "{}", reward("CURRENCY", 2, 100), c.taken);
        WelcomeMissionUI* shown = openScreen();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(bonusButton()->isEnabled(), c.enabled);
        EXPECT_EQ(clearShown(), c.cleared);
        if (c.missions.empty()) { EXPECT_TRUE(rows().empty()); }
        // Only disabled buttons are pressed here, both the locked and the claimed one; the press
        // that pays has its own test.
        if (!c.enabled) {
            const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
            testkit::tap(bonusButton());
            step(2);
            EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins);
            EXPECT_EQ(queued("welcome_mission_complete_reward"), 0);
        }
        shown->close();
    }
}

TEST_F(WelcomeMissionUITest, ClaimingTheBonusPaysItFromTheButtonAndSendsItOnce) {
    install(mission(11, "FEED_TOY_COUNT", 5, 1), R"({"11": 5})", R"({"11": true})", reward("CURRENCY", 2, 100));
    WelcomeMissionUI* shown = openScreen();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(bonusButton()->isEnabled());
    const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
    // Taken before the tap, in world coordinates, to be compared with where the reward's icon
    // starts.
    const Vec2 from = bonusButton()->getParent()->convertToWorldSpace(bonusButton()->getPosition());
    const std::string token = AdjustCaller::Instance()->gameEventToken(2);
    // The attribution recorder is not reset, so its earlier count is kept and one more is
    // expected; the analytics recorder is reset and can be checked for exactly 1.
    const std::size_t attributed = platform::attributionRecorder().eventsWithToken(token).size();
    platform::analyticsRecorder().reset();

    testkit::tap(bonusButton());
    step(1);
    // The inventory and the collected flag change within a frame of the tap, while the request is
    // still queued: payment does not wait for the server's answer.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins + 100);
    EXPECT_TRUE(event()->complete_reward);
    EXPECT_FALSE(bonusButton()->isEnabled());
    EXPECT_TRUE(clearShown());
    EXPECT_EQ(queued("welcome_mission_complete_reward"), 1);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_welcome_mission").size(), 1u);
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken(token).size(), attributed + 1);
    std::vector<OutputIcon*> flights = testkit::childrenOf<OutputIcon>(stage);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_TRUE(flights[0]->getPosition().equals(from)) << "from the button";
    step(1);
    EXPECT_TRUE(flights[0]->isVisible()) << "no delay";

    // Taken: the button no longer pays.
    shown->onReward(nullptr);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins + 100);
    EXPECT_EQ(queued("welcome_mission_complete_reward"), 1);
}

TEST_F(WelcomeMissionUITest, AClaimStaysCollectedThroughEarlierDataUntilItsAnswerAndLaterDataDecides) {
    struct Case {
        const char* name;
        bool bonus;  // the completion bonus, else the mission
        const char* action;
        void (Comm::*handler)(Json::Value&);
        const char* answer;  // the claim's accepted answer, with the claim its request kept
    };
    // Both claims follow the same course, so one body runs them. The mission's answer carries its
    // id in the attachment, since an answer has to say which mission it settles; the bonus needs
    // none.
    const Case cases[] = {
        {"a mission", false, "welcome_mission_reward", &Comm::processWelcomeMissionReward,
         R"({"result_list": [{"result": true}], "attachment": [{"mission_id": 11}]})"},
        {"the completion bonus", true, "welcome_mission_complete_reward", &Comm::processWelcomeMissionCompleteReward,
         R"({"result_list": [{"result": true}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the queue so that the count of 1 below covers this case's claim alone.
        Comm::cleanQ();
        // For the bonus, mission 11 is already collected and only the bonus is open; for the
        // mission, its own reward is still to be taken.
        const char* collectedBefore = c.bonus ? R"({"11": true})" : R"({"11": false})";
        install(mission(11, "FEED_TOY_COUNT", 5, 1), R"({"11": 5})", collectedBefore);
        WelcomeMissionUI* shown = openScreen();
        ASSERT_NE(shown, nullptr);
        auto claim = [&] {
            if (c.bonus) {
                shown->onReward(nullptr);
            } else {
                WelcomeMissionMgr::instance()->takeReward(missionOf(11));
            }
        };
        auto collected = [&] { return c.bonus ? event()->complete_reward : missionOf(11)->is_reward; };
        // The player's data as the server read it before the claim, neither collected.
        const std::string earlier = std::string(R"({"target_type": "NEW", "mission": {"11": 5}, "mission_reward": )") +
                                    collectedBefore + R"(, "complete_reward": false})";
        const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
        claim();
        ASSERT_TRUE(collected());
        // Stands for an answer to a request sent before the claim: it still says not collected,
        // and taking it at its word would let the same reward be claimed again.
        event()->setData(testkit::json(earlier));
        EXPECT_TRUE(collected()) << "data read before the claim does not undo it";
        claim();
        EXPECT_EQ(queued(c.action), 1) << "claimed once";
        if (c.bonus) {
            EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins + 100) << "paid once";
        }

        // The handler takes a non-const reference, so the answer needs a named variable. The
        // parentheses around the member pointer are required, as a call binds tighter than ->*.
        Json::Value answer = testkit::json(c.answer);
        (Comm::instance()->*c.handler)(answer);
        // The same data as before now has the opposite effect: once the claim is answered, nothing
        // shields the local flag and the server's false replaces it.
        event()->setData(testkit::json(earlier));
        EXPECT_FALSE(collected()) << "data read after the claim's answer says what the server holds";
        shown->close();
        step(30);
    }
}

TEST_F(WelcomeMissionUITest, TheProgrammesEndShowsOneClosingMessageWhoseOkClosesTheWindow) {
    // A later programme waits to start: its start is no time left of this one.
    const std::string later = programme(9502, kProgrammeEnd + 86400, kProgrammeEnd + 10 * 86400,
                                        mission(21, "FEED_TOY_COUNT", 5, 1), reward("CURRENCY", 2, 100));
    install(mission(11, "FEED_TOY_COUNT", 5, 1), "{}", "{}", reward("CURRENCY", 2, 100), false, kProgrammeEnd, later);
    WelcomeMissionUI* shown = openScreen();
    ASSERT_NE(shown, nullptr);
    const std::string before = text(shown, "lbl_remain_time");
    EXPECT_TRUE(closingMessages().empty());

    // The clock is put exactly on the end time, which already counts as over.
    EnvMgr::instance()->setCurrentTime(kProgrammeEnd);
    stepSeconds(1.05);
    EXPECT_EQ(closingMessages().size(), 1u);
    EXPECT_EQ(text(shown, "lbl_remain_time"), before) << "the time left stops";
    stepSeconds(3.0);
    // Both ways to a second message are tried while the first is open: three more seconds of
    // updates, then an explicit refresh.
    shown->refresh();
    EXPECT_EQ(closingMessages().size(), 1u) << "no second message while one is open";
    EXPECT_TRUE(shown->isCloseEventMsgBoxShown());
    // Rows built now, with no programme to show, are empty cells.
    engine::TableViewCell* cell = shown->tableCellAtIndex(shown->getTableView(), 0);
    // The table is still handed a cell, not null; what is missing is the row node under kRowTag.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getChildByTag(WelcomeMissionUI::kRowTag), nullptr);

    // Button 0 is the message's OK; this one tap has to remove the message and the window behind
    // it.
    testkit::tap(testkit::messageBoxButton(closingMessages().front(), 0));
    step(2);
    EXPECT_TRUE(closingMessages().empty());
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(WelcomeMissionUITest, OpeningAfterTheEndShowsNoRowsAndOneMessageThatOutlivesTheWindowSafely) {
    install(mission(11, "FEED_TOY_COUNT", 5, 1));
    // Ten seconds past the end before the window exists, so the programme is already over when the
    // first refresh runs.
    EnvMgr::instance()->setCurrentTime(kProgrammeEnd + 10);
    stage->openWelcomeMissionUI();
    step(2);
    WelcomeMissionUI* shown = screen();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(closingMessages().size(), 1u) << "the refresh and the opening show one between them";

    // The window goes first; the message's OK then has no window to close.
    stage->closeWelcomeMissionUI();
    EXPECT_EQ(screen(), nullptr);
    // The message belongs to the stage's messages and not to the window, so it is still there
    // after the window has closed.
    ASSERT_EQ(closingMessages().size(), 1u);
    testkit::tap(testkit::messageBoxButton(closingMessages().front(), 0));
    step(2);
    EXPECT_TRUE(closingMessages().empty());
}

}  // namespace
