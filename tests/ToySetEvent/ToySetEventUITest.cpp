// The toy-set screen through the real dispatcher and the development server: each row's state from the
// player's event data, the claim taken once, the time left, the pop-in with its touch lock, a list that
// shrinks under the screen and the closing when a set's time runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "Hud/HudEventPopup.h"
#include "Toy/Toy.h"
#include "ToySetEvent/ToySetEventCell.h"
#include "ToySetEvent/ToySetEventItem.h"
#include "ToySetEvent/ToySetEventTable.h"
#include "ToySetEvent/ToySetEventUI.h"
#include "UI/CommonRewardEffect.h"
#include "UI/LayersAndTags.h"
#include "Util/TimeUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// Every set starts at 1690000000 and ends at kEnd, so at kNow it is running with 100000000 seconds
// left. Tests that need another moment move the clock, not the sets.
constexpr long kNow = 1700000000;
constexpr int64_t kEnd = 1800000000;
constexpr char kCheck[] = "tb_user_event_reward_check_by_id";

// One toy set: its toys, reward and player data.
struct SetSpec {
    int id;
    // The order matters: it numbers the toy_id_ keys of the condition, and the slot checks read
    // the rows in the same order.
    std::vector<int> toys;
    std::vector<int> got;  // toys the server lists as got; the others it lists as not got
    bool received = false;
    // JSON text parsed into event_reward_list, so it must be an array; "[]" makes a set without a
    // reward.
    const char* rewards = R"([{"product_type": "CURRENCY", "product_id": 2, "product_value": 300}])";
    std::vector<int> unlisted = {};  // toys the server does not list at all
};

// Fixture for a logged-in player with the HUD on stage. A test first calls useSets, then opens the
// screen, and reads rows, slots and labels back through the helpers. The lookups start from the
// stage each time, so they also tell when the screen has gone.
class ToySetEventThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        stage = logInWithHud();
        // Pinned after the login. The countdown test expects exactly kEnd - kNow after the frames
        // of openScreen, so the rows must read this clock and not one that runs with the frames.
        EnvMgr::instance()->setCurrentTime(kNow);
    }

    // The sets as the static event data and the player's data from the server.
    void useSets(const std::vector<SetSpec>& sets) {
        // Builds two documents from the same specs: doc, the static event data, and answer, the
        // server's reply with the player's progress. Both carry the set's id as event_id, which
        // ties them together.
        Json::Value doc;
        doc["eventinfo"]["TOY_SET"] = Json::Value(Json::arrayValue);
        Json::Value answer;
        // The reference points into answer, so what is written through it below becomes part of
        // the reply scripted at the end.
        Json::Value& element = answer["result_list"].append(json(R"({"result": true})"));
        // Set explicitly so that a call with no sets sends an empty array and not a missing
        // member.
        element["user_event_list"] = Json::Value(Json::arrayValue);
        for (const SetSpec& set : sets) {
            Json::Value entry = json(R"({"event_type": "TOY_SET", "device_type": ["android"], "start_time": 1690000000})");
            entry["event_id"] = set.id;
            entry["end_time"] = static_cast<Json::Int64>(kEnd);
            Json::Value& detail = entry["event_detail"].append(Json::Value());
            // Keys count from 1: toys {11, 12, 29} become toy_id_1 = 11, toy_id_2 = 12 and
            // toy_id_3 = 29. A set without toys gets no condition at all.
            for (std::size_t k = 0; k < set.toys.size(); ++k) detail["condition"]["toy_id_" + std::to_string(k + 1)] = set.toys[k];
            detail["reward"]["event_reward_list"] = json(set.rewards);
            doc["eventinfo"]["TOY_SET"].append(entry);
            Json::Value user = json(R"({"event_type": "TOY_SET"})");
            user["event_id"] = set.id;
            user["event_value"]["is_received_reward"] = set.received;
            user["event_value"]["toy_get_info"] = Json::Value(Json::arrayValue);
            for (int toy : set.toys) {
                // An unlisted toy stays in the condition above but gets no entry here, which is a
                // different input from an entry with is_get false.
                if (std::find(set.unlisted.begin(), set.unlisted.end(), toy) != set.unlisted.end()) continue;
                Json::Value& info = user["event_value"]["toy_get_info"].append(Json::Value());
                info["toy_id"] = toy;
                info["is_get"] = std::find(set.got.begin(), set.got.end(), toy) != set.got.end();
            }
            element["user_event_list"].append(user);
        }
        // The static data goes in first, so the sets are known when the player's answer for them
        // is handled.
        EventMgr::instance()->initInfo(doc);
        server.scriptAction("tb_user_event_all_get", devserver::ScriptedReply::answer(answer));
        // Taken before the request because a test may call useSets several times and the log keeps
        // the earlier lines. Waiting for a higher count proves that this answer was handled, not a
        // previous one.
        const int handled = loggedCount("processTbUserEventAllGet : ");
        Comm::instance()->tbUserEventAllGet();
        ASSERT_TRUE(handleUntil([handled] { return loggedCount("processTbUserEventAllGet : ") > handled; }));
    }

    // Opened as the HUD's event box opens it, its toys popped in.
    ToySetEventUI* openScreen() {
        openEventPopupOnStage<ToySetEventUI>(StageTag::kToySetEvent);
        // Lets the pop-in finish, since the list takes no touches until then. A test that watches
        // the pop-in itself has to open the popup without this helper.
        step(60);
        return screen();
    }
    // Null once the screen has left the stage, so tests compare it with the pointer they opened to
    // see whether it is still there.
    ToySetEventUI* screen() const { return dynamic_cast<ToySetEventUI*>(stage->getChildByTag(StageTag::kToySetEvent)); }

    // The rows in use, in the list's order.
    std::vector<ToySetEventCell*> rows() const {
        std::vector<ToySetEventCell*> found;
        ToySetEventUI* shown = screen();
        // Without a screen or a list the result is empty, so callers check the size before they
        // index it.
        if (!shown || !shown->getTable() || !shown->getTable()->getTableView()) return found;
        for (engine::TableViewCell* cell : shown->getTable()->getTableView()->getUsedCell()) {
            // The row is a child of the table's cell and not the cell itself; a cell with no row
            // under the tag is skipped.
            if (auto* row = dynamic_cast<ToySetEventCell*>(cell->getChildByTag(ToySetEventTable::kRowTag))) found.push_back(row);
        }
        return found;
    }
    static ToySetEventItem* slot(ToySetEventCell* row, int index) {
        // Slot indexes start at 0 and node names at 1: index 0 finds "item1".
        return CommonUtil::getChildByName<ToySetEventItem>(row, "item" + std::to_string(index + 1));
    }
    static std::string timeline(engine::AnimationManager* manager) {
        if (!manager) return "<none>";
        // A timeline that has already finished is reported by its last completed name, so the
        // result does not depend on whether it is still playing when the test looks.
        const char* running = manager->getRunningSequenceName();
        return running ? running : manager->getLastCompletedSequenceName();
    }
    static std::string colourOf(ToySetEventCell* row, const char* name) {
        auto* label = CommonUtil::getChildByName<engine::Label>(row, name);
        if (!label) return "<none>";
        const engine::Color4B c = label->getTextColor();
        // Exactly full: '#', six hex digits and the closing zero. Red 207, green 138, blue 92
        // gives "#cf8a5c"; alpha is left out.
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
        return text;
    }
    static bool takeEnabled(ToySetEventCell* row) {
        auto* button = CommonUtil::getChildByName<engine::MenuItem>(row, "btn_receive");
        // A missing button reads as disabled.
        return button && button->isEnabled();
    }
    void tapTake(ToySetEventCell* row) {
        // Goes through the injected touch and not the handler, so a disabled button or a locked
        // list can stop it.
        testkit::tap(CommonUtil::getChildByName<engine::Node>(row, "btn_receive"));
        step(2);  // a button acts on the frame after its release
    }
    static std::size_t gameEvents(int type) {
        // Counts all events with the token since the recorder was last cleared, so a test with
        // several cases has to compare against a running total.
        return platform::attributionRecorder().eventsWithToken(AdjustCaller::instance()->gameEventToken(type)).size();
    }
    // Uses the row's own lookup, so a test sees the same record the row works from.
    static ToySetEvent* record(int id) { return ToySetEventCell::findEvent(id); }

    CountingStage* stage = nullptr;
};

// Runs one set per case through the three row states. The five-toy cases add the rule that the
// counts cover the whole set while the row has only four slots.
TEST_F(ToySetEventThread, EachRowShowsItsSetsStateCountsChecksAndColours) {
    struct Case {
        const char* what;
        SetSpec set;
        const char* count;
        const char* total;
        int state;
        const char* rowTimeline;
        const char* effectTimeline;
        std::vector<bool> slotsShown;
        // This and gotNames need entries only for the visible slots; slotsShown needs one for each
        // of the kSlots slots.
        std::vector<bool> checks;
        std::vector<bool> gotNames;
        std::vector<const char*> colours;  // got count, separator, toy count, reward amount
    };
    // In "five toys, four got" the missing toy 22 is fifth and has no slot: all four slots are
    // checked, yet the count is 4 of 5 and the state stays IN_PROGRESS. The state therefore can't
    // be taken from the visible slots.
    const Case cases[] = {
        {"two of three, one unlisted", {9701, {11, 12, 29}, {11, 12}, false, R"([{"product_type": "CURRENCY", "product_id": 2, "product_value": 300}])", {29}},
         "2", "3", ToySetEventCell::IN_PROGRESS, "normal", "end", {true, true, true, false}, {true, true, false}, {true, true, false},
         {"#ffffff", "#ffffff", "#cf8a5c", "#c08968"}},
        {"all got", {9702, {11, 12, 29}, {11, 12, 29}}, "3", "3", ToySetEventCell::COMPLETE, "mission_complete", "normal",
         {true, true, true, false}, {true, true, true}, {true, true, true}, {"#ffffff", "#ffffff", "#dc9201", "#963a04"}},
        {"received", {9703, {11, 12}, {11, 12}, true}, "2", "2", ToySetEventCell::RECEIVED, "complete", "end",
         {true, true, false, false}, {false, false}, {true, true}, {"#fcf159", "#fcf159", "#dc9201", "#c08968"}},
        {"five toys, four got", {9704, {11, 12, 29, 21, 22}, {11, 12, 29, 21}}, "4", "5", ToySetEventCell::IN_PROGRESS, "normal",
         "end", {true, true, true, true}, {true, true, true, true}, {true, true, true, true}, {"#ffffff", "#ffffff", "#cf8a5c", "#c08968"}},
        {"five toys, all got", {9705, {11, 12, 29, 21, 22}, {11, 12, 29, 21, 22}}, "5", "5", ToySetEventCell::COMPLETE,
         "mission_complete", "normal", {true, true, true, true}, {true, true, true, true}, {true, true, true, true},
         {"#ffffff", "#ffffff", "#dc9201", "#963a04"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useSets({c.set});
        ToySetEventUI* shown = openScreen();
        ASSERT_NE(shown, nullptr);
        const std::vector<ToySetEventCell*> shownRows = rows();
        ASSERT_EQ(shownRows.size(), 1u);
        ToySetEventCell* row = shownRows[0];
        EXPECT_EQ(testkit::labelText(row, "tx_cur_count"), c.count);
        EXPECT_EQ(testkit::labelText(row, "tx_total_count"), c.total);
        EXPECT_EQ(row->getState(), c.state);
        // Only COMPLETE enables the button: IN_PROGRESS has nothing to claim yet, and RECEIVED has
        // nothing left.
        EXPECT_EQ(takeEnabled(row), c.state == ToySetEventCell::COMPLETE);
        EXPECT_EQ(timeline(row->getAnimationManager()), c.rowTimeline);
        auto* effect = CommonUtil::getChildByName<CommonRewardEffect>(row, "reward_effect");
        EXPECT_EQ(timeline(effect ? effect->getAnimationManager() : nullptr), c.effectTimeline);
        for (int k = 0; k < ToySetEventCell::kSlots; ++k) {
            SCOPED_TRACE(k);
            ToySetEventItem* item = slot(row, k);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->isVisible(), c.slotsShown[k]);
            // Must come before the reads below, as checks and gotNames can be shorter than kSlots.
            if (!c.slotsShown[k]) continue;
            // The check and the got name are separate: a received set drops its checks but keeps
            // the got names.
            EXPECT_EQ(testkit::shown(item, "selected"), c.checks[k]);
            EXPECT_EQ(testkit::shown(item, "selected_name"), c.gotNames[k]);
            EXPECT_EQ(testkit::shown(item, "name"), !c.gotNames[k]);
        }
        // Same order as the colours of a case.
        const char* const labels[] = {"tx_cur_count", "tx_slash", "tx_total_count", "tx_reward_count"};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(colourOf(row, labels[k]), c.colours[k]) << labels[k];
        // The next case opens its screen under the same tag, so this one is closed and given a
        // frame to go.
        shown->close();
        step(1);
    }
}

// Follows a claim from the tap to the server and the recorders, with attempts to claim too early
// and twice. Each case may add exactly one request.
TEST_F(ToySetEventThread, ACompleteSetIsClaimedOnceAndItsRewardComesByMail) {
    struct Case {
        const char* what;
        const char* rewards;
        // Expected complete_rate of the attend event: 100 with one reward or none, 50 with two.
        int rate;
        bool toyReward;
        bool rewardShown;
    };
    const Case cases[] = {
        {"coins", R"([{"product_type": "CURRENCY", "product_id": 2, "product_value": 300}])", 100, false, true},
        // The toy ball of toy 29 and coins: the first reward is shown, the rate is one of two.
        {"a toy ball", R"([{"product_type": "ITEM", "product_id": 503, "product_value": 1},
                          {"product_type": "CURRENCY", "product_id": 2, "product_value": 300}])", 50, true, true},
        {"no reward", "[]", 100, false, false},
    };
    // Log lines, posted requests and game events pile up over the cases, so they are compared with
    // this total; only the analytics recorder is reset in each case.
    int claims = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSpec complete{9801, {11, 12}, {11, 12}};
        complete.rewards = c.rewards;
        // The unfinished set comes first so that the complete one is the second row, which the
        // game event checked below depends on.
        useSets({{9800, {11, 12, 29}, {11}}, complete});
        ToySetEventUI* shown = openScreen();
        ASSERT_NE(shown, nullptr);
        const std::vector<ToySetEventCell*> shownRows = rows();
        ASSERT_EQ(shownRows.size(), 2u);
        ToySetEventCell* row = shownRows[1];
        EXPECT_EQ(testkit::shown(row, "node_reward"), c.rewardShown);
        EXPECT_EQ(testkit::shown(row, "img_toy_grade"), c.toyReward);
        engine::Node* toyHolder = CommonUtil::getChildByName<engine::Node>(row, "node_toy");
        ASSERT_NE(toyHolder, nullptr);
        EXPECT_EQ(dynamic_cast<Toy*>(toyHolder->getChildByTag(ToySetEventCell::kToyTag)) != nullptr, c.toyReward);

        // A request wrongly sent here would show up below as one more than claims.
        tapTake(shownRows[0]);  // in progress: nothing to claim
        const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
        // Cleared just before the claim, so the single attend event expected later can only come
        // from it.
        platform::analyticsRecorder().reset();
        tapTake(row);
        // Read before the test waits for the reply: the row and its record change on the tap
        // itself, which is what blocks a second claim in the meantime.
        EXPECT_EQ(row->getState(), ToySetEventCell::RECEIVED);
        EXPECT_FALSE(takeEnabled(row)) << "off at once";
        EXPECT_TRUE(record(9801)->is_received_reward) << "received before the server answers";
        EXPECT_EQ(testkit::shown(row, "icon_toy"), c.toyReward);
        EXPECT_FALSE(testkit::shown(slot(row, 0), "selected"));
        tapTake(row);
        // Bypasses the disabled button, so the row's own guard has to refuse.
        row->onTake(nullptr);  // even called again, the row claims nothing more
        // Raised once per case, although the row was asked three times.
        ++claims;
        ASSERT_TRUE(handleUntil([claims] { return loggedCount("processTbUserEventRewardCheckById : ") == claims; }));
        const std::vector<Json::Value> sent = postedActions(kCheck);
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(claims));
        EXPECT_EQ(sent.back()["data"]["event_id_list"], json("[9801]"));
        EXPECT_EQ(gameEvents(42), static_cast<std::size_t>(claims)) << "the second row's game event";
        const auto attended = platform::analyticsRecorder().eventsNamed("te_activity_attend");
        ASSERT_EQ(attended.size(), 1u);
        EXPECT_EQ(attended[0]["properties"]["complete_rate"].asInt(), c.rate);
        step(90);  // the fly-in
        // Compared with the balance read before the tap, after both the reply and the animation,
        // so neither may add the coins.
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins) << "the reward comes as mail";
        shown->close();
        step(1);
    }
}

// Being seen depends only on the set being listed, not on its progress: 9901 has no toy yet and is
// marked too.
TEST_F(ToySetEventThread, OpeningMarksEveryRunningSetAsSeenAndShowsTheTexts) {
    struct Case {
        const char* what;
        std::vector<SetSpec> sets;
    };
    const Case cases[] = {{"two sets, one not yet got", {{9901, {11}, {}}, {9902, {12}, {12}}}}, {"no set", {}}};
    std::size_t opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useSets(c.sets);
        ToySetEventUI* shown = openScreen();
        ASSERT_NE(shown, nullptr);
        // The recorder keeps the openings of earlier cases, so the second case expects 2 events.
        ++opened;
        EXPECT_EQ(rows().size(), c.sets.size());
        for (const SetSpec& set : c.sets) EXPECT_TRUE(EventMgr::instance()->isEnteredEvent(set.id)) << set.id;
        EXPECT_EQ(gameEvents(ToySetEventUI::kOpenGameEvent), opened);
        EXPECT_EQ(testkit::labelText(shown, "lbl_title"), "Toy set event");
        EXPECT_EQ(testkit::labelText(shown, "str_caution"),
                  "Get every toy of a set while the event runs.\nThe reward is sent to your mailbox.");
        // Holds for the empty list as well: with no toy to pop in, the lock must not stay on.
        EXPECT_FALSE(shown->getTable()->getTableView()->isOpenAnimationLocked());
        shown->close();
        step(1);
    }
}

// Steps through the pop-in at a fixed 0.02 s per frame, so that the checks fall between two toys.
TEST_F(ToySetEventThread, TheToysPopInRowAfterRowAndTheListIsTouchableOnceTheLastIsIn) {
    struct Case {
        const char* what;
        std::vector<SetSpec> sets;
        double lastToyAt;  // seconds after the opening
    };
    const Case cases[] = {
        {"two rows of three", {{9911, {11, 12, 29}, {}}, {9912, {11, 12, 29}, {}}}, 0.40},
        {"one toy", {{9913, {11}, {}}}, 0.0},
        {"a last row without toys", {{9914, {11, 12}, {}}, {9915, {}, {}}}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useSets(c.sets);
        // Opened without openScreen, whose 60 frames would run past the pop-in.
        openEventPopupOnStage<ToySetEventUI>(StageTag::kToySetEvent);
        ToySetEventUI* shown = screen();
        ASSERT_NE(shown, nullptr);
        ToySetEventTableView* view = shown->getTable()->getTableView();
        ASSERT_EQ(rows().size(), c.sets.size());
        // Read before any frame has passed; it only explains a failure further down.
        const bool lockedAtOpening = view->isOpenAnimationLocked();
        if (c.sets.size() == 2 && !c.sets[1].toys.empty()) {
            // Every 0.08 s one toy, the second row's first at 0.24 s.
            step(13, 0.02f);  // 0.26 s
            // Row one's toys are due at 0, 0.08 and 0.16 s and row two's at 0.24, 0.32 and 0.40 s.
            // At 0.26 s the fourth toy is in and the fifth is not, and the lock holds because toys
            // are still to come.
            EXPECT_TRUE(slot(rows()[1], 0)->isVisible());
            EXPECT_FALSE(slot(rows()[1], 1)->isVisible());
            EXPECT_TRUE(view->isOpenAnimationLocked());
        }
        // Another 0.8 s, well past the last toy at 0.40 s. The case whose last row has no toys
        // must unlock too, though no toy of that row can trigger it.
        step(40, 0.02f);
        EXPECT_FALSE(view->isOpenAnimationLocked()) << "locked at the opening: " << lockedAtOpening;
        shown->close();
        step(1);
    }
}

TEST_F(ToySetEventThread, TheTimeLeftCountsDownAndTheScreenClosesTheFrameAfterTheEnd) {
    useSets({{9921, {11, 12}, {11}}, {9922, {12}, {}}});
    ToySetEventUI* shown = openScreen();
    ASSERT_NE(shown, nullptr);
    ToySetEventCell* row = rows()[0];
    const std::string prefix = STR::getUIText("REMAIN_TIME");
    EXPECT_EQ(testkit::labelText(row, "tx_time"), prefix + TimeUtil::toString(static_cast<int>(kEnd - kNow)));
    // Moves the clock straight to 59 seconds before the end; one frame is enough for the row to
    // read it again.
    EnvMgr::instance()->setCurrentTime(kEnd - 59);
    step(1);
    EXPECT_EQ(testkit::labelText(row, "tx_time"), prefix + TimeUtil::toString(59));

    // One second past the end the difference is -1, but the label has to stop at 0.
    EnvMgr::instance()->setCurrentTime(kEnd + 1);
    step(1);
    // The rows notice the end in one frame and the screen closes in the next. This also keeps row
    // valid for the label read below.
    ASSERT_EQ(screen(), shown) << "still there in the frame its rows saw the end";
    EXPECT_EQ(testkit::labelText(row, "tx_time"), prefix + TimeUtil::toString(0));
    step(1);
    // From here shown and row must not be used any more; the lookup by tag does not touch them.
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(logged("ToySetEventUI onExit"));
}

TEST_F(ToySetEventThread, ASetDroppedUnderTheOpenScreenLeavesItsRowNothingToClaim) {
    useSets({{9931, {11, 12}, {11, 12}}, {9932, {12}, {12}}});
    ToySetEventUI* shown = openScreen();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(rows().size(), 2u);
    // Kept across the second useSets: new event data alone does not rebuild the list, so this row
    // stays on screen with an id that has no event.
    ToySetEventCell* dropped = rows()[1];
    // The event data applied again without the second set.
    useSets({{9931, {11, 12}, {11, 12}}});
    tapTake(dropped);
    EXPECT_TRUE(postedActions(kCheck).empty());
    // Gives the row some frames without its event; a missing event must not count as a set whose
    // time has run out.
    step(5);
    EXPECT_EQ(screen(), shown) << "a row without its event does not close the screen";
    // Builds the list again from the current data. The dropped pointer is not used after this.
    shown->refresh();
    step(60);
    EXPECT_EQ(rows().size(), 1u);
    tapTake(rows()[0]);
    // Exactly one request in the whole test, and it names 9931, so the tap on the dropped row
    // never sent anything, not even late.
    ASSERT_TRUE(handleUntil([this] { return postedActions(kCheck).size() == 1u; }));
    EXPECT_EQ(postedActions(kCheck)[0]["data"]["event_id_list"], json("[9931]"));
}

TEST_F(ToySetEventThread, EachSlotShowsItsToysCardColoursAndOneFigureAndOpensItsToyBall) {
    useSets({{9941, {11, 12}, {11}}});
    ToySetEventUI* shown = openScreen();
    ASSERT_NE(shown, nullptr);
    ToySetEventItem* item = slot(rows()[0], 0);  // toy 11: grade A, red and blue
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(testkit::labelText(item, "name"), DataMgr::instance()->getTbToy(11)->getName());
    auto* card = CommonUtil::getChildByName<engine::Sprite>(item, "bg");
    ASSERT_NE(card, nullptr);
    // Compares the texture objects: the cache has to return the very one the sprite uses for this
    // file.
    EXPECT_EQ(card->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage("event_toyset_card_a.png"));
    EXPECT_TRUE(testkit::shown(item, "sp_toyballColor_1"));
    EXPECT_TRUE(testkit::shown(item, "sp_toyballColor_2"));
    // Toy 11 has two colours, so the third mark stays hidden.
    EXPECT_FALSE(testkit::shown(item, "sp_toyballColor_3"));
    auto* first = CommonUtil::getChildByName<engine::Sprite>(item, "sp_toyballColor_1");
    auto* second = CommonUtil::getChildByName<engine::Sprite>(item, "sp_toyballColor_2");
    // Two marks centred around x = 0 have opposite positions, such as -10 and 10, so their sum is
    // 0 whatever the spacing.
    EXPECT_FLOAT_EQ(first->getPositionX() + second->getPositionX(), 0.f) << "the marks centred on the row";

    // openScreen has already filled this slot; filling it again must replace the figure and not
    // add a second one.
    item->setData(11, record(9941));  // filled twice
    engine::Node* holder = CommonUtil::getChildByName<engine::Node>(item, "node_toyball");
    EXPECT_EQ(testkit::childrenOf<Toy>(holder).size(), 1u);
    // A grade without a card gives an empty name and logs the assert, and the call still returns.
    EXPECT_EQ(ToySetEventItem::getBgNameFromGrade(TbToy::GRADE_NONE), "");
    EXPECT_TRUE(logged("Assert failed: Unknown type."));

    testkit::tap(CommonUtil::getChildByName<engine::Node>(item, "btn_toy"));
    step(2);
    // The toy's popup is added to the stage, not to the screen, so it is looked up there.
    EXPECT_NE(stage->getChildByTag(StageTag::kInfoPopup), nullptr);
}

}  // namespace
}  // namespace comm_test
