/*
 * Drives the event manager with small JSON documents and a clock the tests move by hand. initInfo
 * files each section's entries as records of their kind, user-data setters then add the player's
 * progress, and the look-ups, HUD list, new marks and refresh times are answered from those
 * records and the current time. The manager is one shared instance, and the ids of entered events
 * also live in the file "event_entered_list". When a test moves the clock, it calls refreshInfo
 * before it checks how events have moved between the running and ended lists.
 */
#include "Event/EventMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// The test clock's instant: every event below is timed around it.
constexpr int64_t kNow = testkit::kStartWallMicros / 1000000;

// Supplies builders for event documents and season boards, so that each test spells out only the
// times, ids and details it is about.
class EventMgrTest : public testkit::GameTest {
protected:
    static EventMgr* events() { return EventMgr::instance(); }
    // A pointer to the shared parser, so the tests can write json(...) without its namespace.
    static constexpr auto json = &testkit::json;
    // An entry of the kind running on android from an hour ago until the end time.
    static std::string entry(int id, const char* type, int64_t endTime, const char* detail) {
        return timed(id, type, kNow - 3600, endTime, detail);
    }
    // The detail is pasted in as raw JSON, so it must be a complete value such as "[]" and not a
    // quoted text. The device list names android, which leaves the times to decide whether the
    // event is enabled.
    static std::string timed(int id, const char* type, int64_t startTime, int64_t endTime, const char* detail) {
        return "{\"event_id\": " + std::to_string(id) + ", \"event_type\": \"" + type +
               "\", \"device_type\": [\"ios\", \"android\"], \"start_time\": " + std::to_string(startTime) +
               ", \"end_time\": " + std::to_string(endTime) + ", \"event_detail\": " + detail + "}";
    }
    // The settlement board of ranking factor 3 with one season per (link id, status).
    static void settlementSeasons(const std::vector<std::pair<int, const char*>>& seasons) {
        std::string list;
        for (const auto& season : seasons) {
            list += std::string(list.empty() ? "" : ", ") + "{\"leaderboard_id\": \"S" + std::to_string(season.first) +
                    "\", \"link_id\": \"" + std::to_string(season.first) + "\", \"status\": \"" + season.second +
                    "\", \"start_time\": " + std::to_string(kNow - 3600) + ", \"end_time\": " +
                    std::to_string(kNow + 86400) + "}";
        }
        DataMgr::instance()->setTbLeaderboard(
            json("{\"settle\": {\"leaderboard_id\": \"SETTLE\", \"ranking_factor\": 3, \"season_list\": [" + list + "]}}"));
    }
    // A missing file and an empty one both read as "", which is enough to tell that nothing was
    // written.
    static std::string enteredFile() {
        std::string text;
        return FileMgr::loadFile("event_entered_list", text) ? text : "";
    }
};

TEST_F(EventMgrTest, InitInfoFilesEachSectionByKindAndSplitsEndedEvents) {
    // Events ending at later are running; events 4, 6 and 10 end at kNow and so are over already.
    const int64_t later = kNow + 86400;
    const std::string doc = "{\"eventinfo_version\": 3, \"eventinfo\": {"
        "\"USER_CURRENCY_LOGIN\": [" + entry(1, "USER_CURRENCY_LOGIN", later, "[]") + "],"
        "\"FRIEND_INVITE\": [" + entry(2, "FRIEND_INVITE", later, "[]") + "],"
        "\"TOY_PLACED\": [" + entry(3, "TOY_PLACED", later, "[]") + ", " + entry(4, "TOY_PLACED", kNow, "[]") + "],"
        "\"TOY_SET\": [" + entry(5, "TOY_SET", later, "[]") + ", " + entry(6, "TOY_SET", kNow, "[]") + "],"
        "\"WELCOME_MISSION\": [" + entry(7, "WELCOME_MISSION", later, "[]") + "],"
        "\"ITEM_DISCOUNT\": [" + entry(8, "ITEM_DISCOUNT", later, "[{\"condition\": {\"item_id\": 501}}]") + "],"
        "\"OBJECT_DISCOUNT\": [" + entry(9, "OBJECT_DISCOUNT", later, "[{\"condition\": {\"object_id\": 10}}]") +
        ", " + entry(10, "OBJECT_DISCOUNT", kNow, "[{\"condition\": {\"object_id\": 11}}]") + "]}}";
    EXPECT_TRUE(events()->initInfo(json(doc)));
    EXPECT_TRUE(engineLogContains("initinfo = "));

    struct Case {
        int id;
        const char* type;  // empty: not kept, or not searched by id
    };
    // Kinds treat an ended entry differently. Settlement 4 is over but still found by id, because
    // ended settlements are kept apart; toy set 6 is over and dropped. The discounts 8 and 9 are
    // kept but are found through their item or object, not by event id.
    const Case cases[] = {{1, "USER_CURRENCY_LOGIN"}, {2, "FRIEND_INVITE"}, {3, "TOY_PLACED"}, {4, "TOY_PLACED"},
                          {5, "TOY_SET"}, {6, ""}, {7, "WELCOME_MISSION"}, {8, ""}, {9, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const EventInfo* found = events()->getEventById(c.id);
        if (*c.type == '\0') {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->event_type, c.type);
        }
    }
    // The settlement that ends now is over already.
    ASSERT_EQ(events()->getSettlementEventCnt(), 1u);
    EXPECT_EQ(events()->getSettlementEventFromIdx(0)->event_id, 3);
    // An index past the end gives null, here with one running settlement and index 1.
    EXPECT_EQ(events()->getSettlementEventFromIdx(1), nullptr);
    ASSERT_NE(events()->getItemDiscountEvent(501), nullptr);
    // Discounts are looked up by what they discount: item 501 leads to event 8, and below object
    // 10 leads to event 9.
    EXPECT_EQ(events()->getItemDiscountEvent(501)->event_id, 8);
    ASSERT_NE(events()->getObjectDiscountEvent(10), nullptr);
    EXPECT_EQ(events()->getObjectDiscountEvent(10)->event_id, 9);
    EXPECT_EQ(events()->getObjectDiscountEvent(11), nullptr);  // kept, but over

    // The next document replaces every record.
    EXPECT_TRUE(events()->initInfo(json(R"({"eventinfo_version": 4})")));
    EXPECT_EQ(events()->getEventById(1), nullptr);
    EXPECT_EQ(events()->getObjectDiscountEvent(10), nullptr);
    EXPECT_EQ(events()->getSettlementEventCnt(), 0u);
}

TEST_F(EventMgrTest, MalformedDocumentsAndEntriesFileNothingAndNeverFail) {
    // Even a null document counts as handled, so initInfo returns true.
    EXPECT_TRUE(events()->initInfo(Json::Value()));
    // Each document breaks the form at another depth: the root is a list, eventinfo is a text, a
    // section is an object instead of a list, an entry's fields have the wrong types, and a list
    // holds elements that are no event.
    const char* const docs[] = {
        "[]", R"({"eventinfo": "none"})", R"({"eventinfo": {"TOY_PLACED": {"event_id": 1}}})",
        R"({"eventinfo": {"OBJECT_DISCOUNT": [{"event_id": 2, "device_type": "android", "event_detail": {}}]}})",
        R"({"eventinfo": {"FRIEND_INVITE": [null, [], {}, 7, "text"]}})",
    };
    for (const char* doc : docs) {
        SCOPED_TRACE(doc);
        EXPECT_TRUE(events()->initInfo(json(doc)));
        EXPECT_EQ(events()->getEventById(1), nullptr);
        EXPECT_EQ(events()->getSettlementEventCnt(), 0u);
        // The discount in the fourth document names no object, so 0 is the id to ask for. Its
        // device_type is a text and not a list, which leaves it disabled and so not returned.
        EXPECT_EQ(events()->getObjectDiscountEvent(0), nullptr);
    }
    // Each element is still filed, with its defaults, whether or not it read.
    EXPECT_NE(events()->getEventById(0), nullptr);
}

TEST_F(EventMgrTest, EnablementNeedsAndroidAndTheRunningPeriod) {
    struct Case {
        const char* devices;
        int64_t start;
        int64_t end;
        bool enabled;
    };
    // The period includes its start and excludes its end: an event starting at kNow is on, one
    // ending at kNow is off. The device name must match in case and must stand in a list.
    const Case cases[] = {
        {R"(["android"])", kNow, kNow + 1, true},      // starts now
        {R"(["ios", "android"])", kNow - 10, kNow + 10, true},
        {R"(["android"])", kNow - 10, kNow, false},    // ends now
        {R"(["android"])", kNow + 1, kNow + 10, false},
        {R"(["Android"])", kNow - 10, kNow + 10, false},
        {R"([])", kNow - 10, kNow + 10, false},
        {R"("android")", kNow - 10, kNow + 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devices);
        ObjectDiscountEvent event;
        ASSERT_TRUE(event.setInfo(json(std::string("{\"device_type\": ") + c.devices + ", \"start_time\": " +
                                       std::to_string(c.start) + ", \"end_time\": " + std::to_string(c.end) + "}")));
        EXPECT_EQ(event.isEnable(), c.enabled);
        // The time left is the end minus now, whether or not the event is enabled: 1 in the first
        // row, 0 in the third, and 10 in the fourth, which has not started.
        EXPECT_EQ(event.getRemainTime(), c.end - kNow);
    }
    ObjectDiscountEvent untouched;
    untouched.event_id = 5;
    // An empty object and a null are both refused, and the record keeps what it had, here id 5.
    EXPECT_FALSE(untouched.setInfo(Json::Value(Json::objectValue)));
    EXPECT_FALSE(untouched.setInfo(Json::Value()));
    EXPECT_EQ(untouched.event_id, 5);
}

TEST_F(EventMgrTest, EachKindReadsItsDefinition) {
    InviteFriendEvent invite;
    // The steps arrive as 5, 1, 10 and must come out as 1, 5, 10, because reached_index refers to
    // positions in the sorted list.
    invite.setInfo(json(R"({"event_detail": [
        {"condition": {"count": 5}, "reward": {"type": "CURRENCY", "id": 1, "value": 50}},
        {"condition": {"count": 1}, "reward": {"type": "ITEM", "id": 501, "value": 1}},
        {"condition": {"count": 10}, "reward": {"type": "CURRENCY", "id": 2, "value": 9}}]})"));
    ASSERT_EQ(invite.reward_tiers.size(), 3u);
    EXPECT_EQ(invite.reward_tiers[0].first, 1);
    EXPECT_EQ(invite.reward_tiers[0].second.type, "ITEM");
    EXPECT_EQ(invite.reward_tiers[1].first, 5);
    EXPECT_EQ(invite.reward_tiers[2].second.value, 9);
    // -1 means that no step is reached, since 0 is already the first step.
    EXPECT_EQ(invite.reached_index, -1);

    LoginStampEvent stamp;
    // The day rewards of all elements are merged into one list sorted by id: day 2 comes from the
    // first element and day 1 from the second, so day 1 ends up at index 0.
    stamp.setInfo(json(R"({"skin_img": "skin.png", "event_detail": [
        {"condition": {"login_cnt": 3, "level": 2}, "reward": {"event_reward_list": [
            {"id": 2, "product_type": "CURRENCY", "product_id": 1, "product_value": 100, "eventid": 9}]}},
        {"condition": {"login_cnt": 7, "level": 4}, "reward": {"event_reward_list": [{"id": 1}]}}]})"));
    EXPECT_EQ(stamp.skin_img, "skin.png");
    EXPECT_EQ(stamp.login_cnt, 7);  // the last element's
    EXPECT_EQ(stamp.level, 4);
    ASSERT_EQ(stamp.rewards.size(), 2u);
    EXPECT_EQ(stamp.rewards[0].id, 1);
    EXPECT_EQ(stamp.rewards[1].reward.value, 100);
    EXPECT_EQ(stamp.rewards[1].eventid, 9);
    EXPECT_FALSE(stamp.rewards[1].is_reward);

    SettlementEvent settlement;
    // Settlement steps are not sorted: 10 stays ahead of 5. The step's number is the entry's id,
    // while the reward's own id is product_id, here 7.
    settlement.setInfo(json(R"({"event_detail": [{"condition": {"level": 3, "toy_id": 44, "ranking_factor": 2},
        "reward": {"event_reward_list": [{"id": 10, "product_type": "ITEM", "product_id": 7, "product_value": 1},
                                         {"id": 5}]}}]})"));
    EXPECT_EQ(settlement.toy_id, 44);
    EXPECT_EQ(settlement.ranking_factor, 2);
    ASSERT_EQ(settlement.reward_tiers.size(), 2u);
    EXPECT_EQ(settlement.reward_tiers[0].first, 10);  // the data's order
    EXPECT_EQ(settlement.reward_tiers[0].second.id, 7);

    ToySetEvent toySet;
    // Ids 2 and 4 are absent. The list closes the gaps and holds 11, 33, 55, while the single
    // field for toy 2 stays 0.
    toySet.setInfo(json(R"({"event_detail": [{"condition": {"level": 1, "toy_id_1": 11, "toy_id_3": 33,
        "toy_id_5": 55}, "reward": {"event_reward_list": [{"product_type": "OBJECT", "product_id": 8}]}}]})"));
    EXPECT_EQ(toySet.toy_ids, (std::vector<int32_t>{11, 33, 55}));
    EXPECT_EQ(toySet.toy_id_2, 0);
    ASSERT_EQ(toySet.rewards.size(), 1u);
    EXPECT_EQ(toySet.rewards[0].type, "OBJECT");

    ObjectDiscountEvent discount;
    // The keys are read as numbers and sorted, so "0" comes before "1" although the data has them
    // the other way round. The key "x" is dropped with a log line and the rest of the discounts
    // still count.
    discount.setInfo(json(R"({"event_detail": [{"condition": {"object_id": 10,
        "object_discount": {"1": 5, "0": 20, "x": 50}}}]})"));
    EXPECT_EQ(discount.object_id, 10);
    EXPECT_EQ(discount.discounts, (std::vector<std::pair<int32_t, int32_t>>{{0, 20}, {1, 5}}));
    EXPECT_FALSE(discount.isViewEventPeriod()) << "no purchase period shown";
    // The same record is read a second time. This document has no event_id either, which is why
    // the log line below names event 0.
    discount.setInfo(json(R"({"is_purchase_period": true})"));
    EXPECT_TRUE(discount.isViewEventPeriod());
    EXPECT_TRUE(engineLogContains("discount key 'x' of event 0 is not a number."));
}


TEST_F(EventMgrTest, ALoginStampTakesItsDaysFlagsAndTimeLimitFromTheUserData) {
    LoginStampEvent stamp;
    // Three days whose rewards have the ids 1 to 3; the user data below addresses them by those
    // ids, written as text keys.
    stamp.setInfo(json(R"({"event_detail": [{"condition": {"login_cnt": 3}, "reward": {"event_reward_list": [
        {"id": 1}, {"id": 2}, {"id": 3}]}}]})"));
    // Day 1 is reached and received. Day 2's value is no object and there is no day 9, so both are
    // passed over without disturbing day 1.
    stamp.setClaimed(json(R"({"currency_login": {"1": {"is_reward": true, "is_get": true}, "2": "broken",
        "9": {"is_reward": true}}})"));
    EXPECT_TRUE(stamp.rewards[0].is_get);
    EXPECT_FALSE(stamp.rewards[1].is_reward);
    EXPECT_FALSE(stamp.claimable) << "every reached day received";
    // Day 2 is now reached but not received, which is what makes the stamp claimable.
    stamp.setClaimed(json(R"({"currency_login": {"2": {"is_reward": true, "is_get": false}}})"));
    EXPECT_TRUE(stamp.claimable);
    stamp.setClaimed(json(R"({"currency_login": {"2": {"is_reward": true, "is_get": true}}})"));
    EXPECT_TRUE(stamp.claimable) << "only the board clears the flag";
    stamp.setClaimed(json(R"([1, 2])"));
    EXPECT_TRUE(stamp.rewards[1].is_get) << "a value of another form changes nothing";

    Json::Value texts;
    // Known formats are installed for days and hours, so the expected texts below do not hang on
    // the shipped language data.
    for (const char* key : {"LEFT_TIME_STYLE_D", "LEFT_TIME_STYLE_H"}) {
        Json::Value entry;
        entry["id"] = key;
        entry["name"] = std::string(key) == "LEFT_TIME_STYLE_D" ? "%dd left" : "%dh left";
        entry["type"] = "UI";
        texts["langinfo"].append(entry);
    }
    STR::setLangInfo(texts);
    struct Reset {
        const char* value;
        const char* text;
    };
    // The result is the number of days between the two dates, at least 1: from the 14th to the
    // 17th is 3, while the same day or a reset already past gives 1. Two-digit and four-digit
    // years may be mixed. A date that is present but unreadable clears the text, and an object
    // without dates, or a null, leaves it alone.
    const Reset resets[] = {
        {R"({"today_date": "23-11-14", "next_reset_date": "23-11-17"})", "3d left"},
        {R"({"today_date": "23-11-17", "next_reset_date": "23-11-17"})", "1d left"},
        {R"({"today_date": "23-11-20", "next_reset_date": "23-11-17"})", "1d left"},
        {R"({"today_date": "2023-11-14", "next_reset_date": "2023-11-16"})", "2d left"},  // four-digit years
        {R"({"today_date": "23-11-14", "next_reset_date": "2023-11-16"})", "2d left"},
        {R"({"today_date": "2023-11-14x", "next_reset_date": "2023-11-16"})", ""},
        {R"({"today_date": "2023/11/14", "next_reset_date": "2023-11-16"})", ""},
        {R"({"today_date": "23-11-14", "next_reset_date": "soon"})", ""},
        {R"({"today_date": 20231114, "next_reset_date": "23-11-17"})", ""},
        {R"(["23-11-17"])", ""},
        {"{}", "earlier"},  // nothing to read: kept
        {"null", "earlier"},
    };
    for (const Reset& r : resets) {
        SCOPED_TRACE(r.value);
        // A text set beforehand tells a cleared value from one left untouched.
        stamp.reset_text = "earlier";
        stamp.setResetDate(json(r.value));
        EXPECT_EQ(stamp.reset_text, r.text);
    }
}
TEST_F(EventMgrTest, WelcomeMissionsAreSplitByPlayerGroupInOrder) {
    // The four missions cover two known groups and one unknown; they are given out of order so
    // that the sorting by order_seq shows.
    WelcomeMissionEvent event;
    ASSERT_TRUE(event.setInfo(json(R"({"event_id": 7, "device_type": ["android"], "start_time": 0,
        "end_time": 4102444800, "event_detail": [
        {"condition": {"level": 2, "limit_day": 7, "mission_list": [
            {"mission_id": 1, "mission_target_type": "NEW", "mission_type": "FEED_TOY_COUNT", "order_seq": 3,
             "mission_count": 5, "mission_condition": {"type": "TOY", "value": "12"},
             "reward_list": [{"product_type": "CURRENCY", "product_id": 1, "product_value": 10}]},
            {"mission_id": 2, "mission_target_type": "NEW", "mission_type": "BUY_SHOP_TOWER_ID", "order_seq": 1},
            {"mission_id": 3, "mission_target_type": "COME_BACK", "mission_type": "nothing"},
            {"mission_id": 4, "mission_target_type": "new"}]},
         "reward": {"event_reward_list": [{"product_type": "OBJECT", "product_id": 900, "product_value": 1},
                                          {"product_type": "ITEM"}]}},
        {"condition": {"level": 9}}]})")));
    EXPECT_EQ(event.level, 2);  // only the first element counts
    EXPECT_EQ(event.limit_day, 7);
    // The event has a single reward, taken from the first entry of the list; the second entry is
    // not used.
    EXPECT_EQ(event.reward.id, 900);
    ASSERT_EQ(event.missions[WelcomeMission::NEW].size(), 2u);
    // Mission 2 has order_seq 1 and mission 1 has 3, so mission 2 leads although it comes second
    // in the data.
    EXPECT_EQ(event.missions[WelcomeMission::NEW][0].mission_id, 2);
    EXPECT_EQ(event.missions[WelcomeMission::NEW][0].mission_type, MissionInfo::BUY_SHOP_TOWER_ID);
    const WelcomeMission& feed = event.missions[WelcomeMission::NEW][1];
    EXPECT_EQ(feed.mission_type, MissionInfo::FEED_TOY_COUNT);
    // The condition's value stays a text, "12", and is not turned into a number.
    EXPECT_EQ(feed.condition_value, "12");
    ASSERT_EQ(feed.rewards.size(), 1u);
    EXPECT_EQ(feed.rewards[0].value, 10);
    ASSERT_EQ(event.missions[WelcomeMission::COME_BACK].size(), 1u);
    // A mission type that is not known becomes NONE, and the mission is still kept in its group.
    EXPECT_EQ(event.missions[WelcomeMission::COME_BACK][0].mission_type, MissionInfo::NONE);
    ASSERT_EQ(event.missions[WelcomeMission::NONE].size(), 1u);  // "new" is no group

    // No player group yet: not enabled. A group with its own end after limit_day days.
    EXPECT_FALSE(event.isEnable());
    // Without a group, the time left is counted to the event's own end.
    EXPECT_EQ(event.getRemainTime(), 4102444800 - kNow);
    event.target_type = WelcomeMission::NEW;
    // The group began one day ago and limit_day is 7, so six days are left although the event
    // itself ends much later.
    event.target_start_time = kNow - 86400;
    EXPECT_TRUE(event.isEnable());
    EXPECT_EQ(event.getRemainTime(), 6 * 86400);
    // The nearer of the two ends counts: the event now ends in 60 seconds, well before the group's
    // six days are up.
    event.end_time = kNow + 60;
    EXPECT_EQ(event.getRemainTime(), 60);
    // Eight days ago is beyond the limit of 7, so the event is off for this player while its own
    // end is still to come.
    event.target_start_time = kNow - 8 * 86400;
    EXPECT_FALSE(event.isEnable());
}

// The HUD's list follows the events as they end: a settlement that ends moves to the ended ones and, with
// its ranking, comes back as the ranking entry; an ended toy set goes.
// Events scheduled for later are kept by a refresh until they start (invitations and toy sets show in the HUD
// from then on); what is over goes as before.
TEST_F(EventMgrTest, ARefreshKeepsEventsNotStartedYetUntilTheyStart) {
    // All three events share one period, so each step of the clock below changes them together and
    // the kinds can be compared.
    const int64_t start = kNow + 100;
    const int64_t end = kNow + 200;
    const std::string doc = "{\"eventinfo\": {"
        "\"FRIEND_INVITE\": [" + timed(2, "FRIEND_INVITE", start, end, "[]") + "],"
        "\"TOY_PLACED\": [" + timed(3, "TOY_PLACED", start, end, R"([{"condition": {"ranking_factor": 2}}])") + "],"
        "\"TOY_SET\": [" + timed(5, "TOY_SET", start, end, "[]") + "]}}";
    events()->initInfo(json(doc));
    // A season for event 3 is already in progress. If the settlement were wrongly counted as
    // ended, its ranking entry would show in the HUD list too.
    settlementSeasons({{3, "PROGRESS"}});
    events()->refreshInfo();
    // Settlements are listed as soon as they are known; invitations and toy sets have to be
    // running.
    ASSERT_EQ(events()->getHudEventTypeCount(), 1) << "only the settlement to come shows";
    EXPECT_EQ(events()->getHudEventTypeByIdx(0), EventMgr::SETTLEMENT);
    EXPECT_EQ(events()->getValidInviteFriendEvent(), nullptr);
    EXPECT_TRUE(events()->getExpairSettlementEvents().empty()) << "a settlement not started is not ended";

    // Exactly the start, which already counts as running. The clock moves first, because the
    // refresh judges each event by the current time.
    EnvMgr::instance()->setCurrentTime(start);
    events()->refreshInfo();
    ASSERT_NE(events()->getValidInviteFriendEvent(), nullptr);
    EXPECT_EQ(events()->getValidInviteFriendEvent()->event_id, 2);
    ASSERT_EQ(events()->getValidtoySetEvent().size(), 1u);
    ASSERT_EQ(events()->getSettlementEventCnt(), 1u);
    EXPECT_TRUE(events()->getSettlementEventFromIdx(0)->isEnable());
    // The HUD order is fixed by kind: invitation, settlement, then toy set.
    ASSERT_EQ(events()->getHudEventTypeCount(), 3);
    EXPECT_EQ(events()->getHudEventTypeByIdx(0), EventMgr::INVITE_FRIEND);
    EXPECT_EQ(events()->getHudEventTypeByIdx(1), EventMgr::SETTLEMENT);
    EXPECT_EQ(events()->getHudEventTypeByIdx(2), EventMgr::TOY_SET);

    // Exactly the end, which no longer counts as running. The invitation and the toy set are gone
    // for the look-ups, while the settlement moves to the ended list, where its ranking can still
    // be reached.
    EnvMgr::instance()->setCurrentTime(end);
    events()->refreshInfo();
    EXPECT_EQ(events()->getValidInviteFriendEvent(), nullptr);
    EXPECT_TRUE(events()->getValidtoySetEvent().empty());
    EXPECT_EQ(events()->getSettlementEventCnt(), 0u);
    ASSERT_EQ(events()->getExpairSettlementEvents().size(), 1u);
    EXPECT_EQ(events()->getExpairSettlementEvents()[0]->event_id, 3);
}

TEST_F(EventMgrTest, HudListFollowsTheEventsAsTheyEnd) {
    // Both events end in 30 seconds; the clock later goes to 60, past them.
    const int64_t soon = kNow + 30;
    const std::string doc = "{\"eventinfo\": {"
        "\"TOY_PLACED\": [" + entry(3, "TOY_PLACED", soon, R"([{"condition": {"ranking_factor": 2}}])") + "],"
        "\"TOY_SET\": [" + entry(5, "TOY_SET", soon, "[]") + "]}}";
    events()->initInfo(json(doc));
    events()->refreshHud();
    ASSERT_EQ(events()->getHudEventTypeCount(), 2);
    EXPECT_EQ(events()->getHudEventTypeByIdx(0), EventMgr::SETTLEMENT);
    EXPECT_EQ(events()->getHudEventTypeByIdx(1), EventMgr::TOY_SET);
    // Neither event has been entered yet, which is enough for a new mark.
    EXPECT_TRUE(events()->isNewMarkSettlementEvent());
    EXPECT_TRUE(events()->isNewMarkHudEvent());
    EXPECT_FALSE(events()->isExpairSettlementEvent());

    // The season board has to be in place before the refresh, because an ended settlement comes
    // back only with a season that is linked to it.
    settlementSeasons({{3, "PROGRESS"}});
    EnvMgr::instance()->setCurrentTime(kNow + 60);
    events()->refreshInfo();
    ASSERT_EQ(events()->getHudEventTypeCount(), 1);
    EXPECT_EQ(events()->getHudEventTypeByIdx(0), EventMgr::SETTLEMENT_RANKING);
    ASSERT_EQ(events()->getExpairSettlementEvents().size(), 1u);
    EXPECT_EQ(events()->getExpairSettlementEvents()[0]->event_id, 3);
    // The ranking entry brings no new mark of its own, so the mark goes out with the running
    // events.
    EXPECT_FALSE(events()->isNewMarkHudEvent());
    // The list has one entry, so index 1 is out of range: the answer is -1 and an assertion is
    // logged, but the call returns normally.
    EXPECT_EQ(events()->getHudEventTypeByIdx(1), -1);
    EXPECT_TRUE(engineLogContains("Assert failed: index is out of the hud event list."));

    struct Look {
        int type;
        const char* name;
        const char* icon;
    };
    // The known types are 1 to 4. The values on either side, 0 and 5, give empty texts for both
    // name and icon.
    const Look looks[] = {{0, "", ""},
                          {1, "INVITE", "hud_btn_right_event_2depth_icon_invite.png"},
                          {2, "COLLECT", "hud_btn_right_event_2depth_icon_collect.png"},
                          {3, "E.RANK", "hud_btn_right_event_2depth_icon_erank.png"},
                          {4, "SET", "hud_btn_right_event_2depth_icon_set.png"},
                          {5, "", ""}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.type);
        EXPECT_EQ(EventMgr::getEventNameByType(look.type), look.name);
        EXPECT_EQ(EventMgr::getEventIconPathByType(look.type), look.icon);
    }
}

TEST_F(EventMgrTest, ServerProgressReachesOnlyTheNamedEventAndToysItLists) {
    const int64_t later = kNow + 86400;
    const std::string doc = "{\"eventinfo\": {"
        "\"TOY_PLACED\": [" + entry(3, "TOY_PLACED", later, "[]") + ", " + entry(4, "TOY_PLACED", later, "[]") + "],"
        "\"TOY_SET\": [" + entry(5, "TOY_SET", later, "[]") + "]}}";
    events()->initInfo(json(doc));
    auto* set = static_cast<ToySetEvent*>(events()->getEventById(5));
    ASSERT_NE(set, nullptr);
    // The toys are listed by hand here, because addToyToSetEvent only sets the flag of a toy that
    // is already listed.
    set->toy_get_info = {{11, false}, {33, false}};  // as the player's event data lists them

    events()->addToyToSetEvent(5, 33);
    events()->addToyToSetEvent(5, 99);  // not listed: not added
    events()->addToyToSetEvent(6, 11);  // another event
    EXPECT_EQ(set->toy_get_info, (std::vector<std::pair<int32_t, bool>>{{11, false}, {33, true}}));

    // The arguments are the event's id, its new count and its rewarded count. Event 4 stands
    // second in the list, so a change that ignored the id would show on the first one.
    events()->addSettlementEvent(4, 7, 2);
    const SettlementEvent* other = events()->getSettlementEventFromIdx(0);
    const SettlementEvent* named = events()->getSettlementEventFromIdx(1);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->event_id, 4);
    EXPECT_EQ(named->count, 7);
    EXPECT_EQ(named->reward_count, 2);
    EXPECT_EQ(other->count, 0);
}

TEST_F(EventMgrTest, InvitationUserDataReachesTheHighestStepsItsCountsMeet) {
    // The steps are given as 7, 1, 3, 10, 5 and sort to 1, 3, 5, 7, 10, so the indexes below run
    // from 0 to 4 in that order.
    const char* steps = "[{\"condition\": {\"count\": 7}}, {\"condition\": {\"count\": 1}}, {\"condition\": {\"count\": 3}},"
                        " {\"condition\": {\"count\": 10}}, {\"condition\": {\"count\": 5}}]";
    // Both records carry the same steps; event 8 ended a second ago and stands first in the list.
    events()->initInfo(json("{\"eventinfo\": {\"FRIEND_INVITE\": [" + entry(8, "FRIEND_INVITE", kNow - 1, steps) + ", " +
                            entry(9, "FRIEND_INVITE", kNow + 3600, steps) + "]}}"));
    InviteFriendEvent* invite = events()->getValidInviteFriendEvent();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->event_id, 9) << "the ended one is passed over";
    struct Case {
        const char* userData;
        int count, reached, rewarded;
    };
    // An index is the highest step the count meets. A count of 4 meets 1 and 3, so index 1; 12 is
    // above the last step and stays at index 4; 5 meets its step exactly and gives 2. Values of
    // the wrong type count as 0, which reaches nothing.
    const Case cases[] = {
        {R"({"count": 0, "reward_count": 0})", 0, -1, -1},
        {R"({"count": 4, "reward_count": 1})", 4, 1, 0},
        {R"({"count": 12, "reward_count": 12})", 12, 4, 4},
        {R"({"count": 5, "reward_count": 3})", 5, 2, 1},
        {R"({"count": "many", "reward_count": null})", 0, -1, -1},
        {R"([4, 1])", 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userData);
        // The same record is used throughout, so each call has to replace the previous case's
        // counts and indexes, including setting them back to -1.
        invite->setUserData(json(c.userData));
        EXPECT_EQ(invite->count, c.count);
        EXPECT_EQ(invite->reached_index, c.reached);
        EXPECT_EQ(invite->rewarded_index, c.rewarded);
    }
}

// Each kind's refresh time: the valid record's time left, else the wait for the first of the kind to start.
TEST_F(EventMgrTest, RefreshTimesCountDownTheValidEventOrUpToTheNextStart) {
    const int64_t later = kNow + 86400;
    // One day reward is enough for a stamp record; whether it can be claimed is set by hand
    // further down.
    const char* stampDays = R"([{"condition": {"level": 0}, "reward": {"event_reward_list": [{"id": 1}]}}])";
    const std::string doc = "{\"eventinfo\": {"
        "\"USER_CURRENCY_LOGIN\": [" + timed(1, "USER_CURRENCY_LOGIN", kNow - 10, later, stampDays) + ", " +
            timed(2, "USER_CURRENCY_LOGIN", kNow + 500, later, stampDays) + "],"
        "\"FRIEND_INVITE\": [" + timed(3, "FRIEND_INVITE", kNow - 100, kNow - 1, "[]") + ", " +
            timed(4, "FRIEND_INVITE", kNow + 700, later, "[]") + ", " + timed(5, "FRIEND_INVITE", kNow + 300, later, "[]") + "],"
        "\"WELCOME_MISSION\": [" + timed(6, "WELCOME_MISSION", kNow - 10, kNow + 900, "[]") + ", " +
            timed(7, "WELCOME_MISSION", kNow - 10, later, "[]") + "]}}";
    events()->initInfo(json(doc));

    // No stamp to claim, an ended invitation, no welcome group: the next starts.
    EXPECT_EQ(events()->getLoginStampEventRefreshTime(), 500);
    // Event 4 starts in 700 seconds and event 5 in 300. Event 4 is listed first, so its wait is
    // returned even though the other is shorter.
    EXPECT_EQ(events()->getInviteFriendEventRefreshTime(), 700) << "the first in list order that starts later";
    EXPECT_EQ(events()->getWelcomeMissionEventRefreshTime(), -1) << "both started, neither valid";
    EXPECT_EQ(events()->getValidWelcomeMissionEvent(), nullptr);

    // With something to claim, event 1 becomes the valid stamp, and its remaining day replaces the
    // wait for event 2.
    static_cast<LoginStampEvent*>(events()->getEventById(1))->claimable = true;
    auto* welcome = static_cast<WelcomeMissionEvent*>(events()->getEventById(7));
    // Only event 7 gets a player group. Event 6 is running as well and comes first, but without a
    // group it is passed over.
    welcome->setData(json(R"({"target_type": "COME_BACK"})"));
    EXPECT_EQ(events()->getLoginStampEventRefreshTime(), 86400 - 10 + 10);
    EXPECT_EQ(events()->getValidWelcomeMissionEvent(), welcome);
    EXPECT_EQ(events()->getWelcomeMissionEventRefreshTime(), 86400);

    // Now both later invitations have started. They share one end, so 86400 - 800 seconds are left
    // whichever is taken.
    EnvMgr::instance()->setCurrentTime(kNow + 800);
    EXPECT_EQ(events()->getInviteFriendEventRefreshTime(), 86400 - 800) << "the first valid one";
    // Past every end there is neither a valid invitation nor one to wait for, which gives -1.
    EnvMgr::instance()->setCurrentTime(later + 1);
    EXPECT_EQ(events()->getInviteFriendEventRefreshTime(), -1);

    // With no records at all, each kind answers -1.
    events()->initInfo(json("{}"));
    EXPECT_EQ(events()->getLoginStampEventRefreshTime(), -1);
    EXPECT_EQ(events()->getInviteFriendEventRefreshTime(), -1);
    EXPECT_EQ(events()->getWelcomeMissionEventRefreshTime(), -1);
}

TEST_F(EventMgrTest, NewMarksFollowEachKindsOwnSearch) {
    const int64_t later = kNow + 86400;
    // One step numbered 3; a count of 3 meets it and leaves a reward waiting.
    const char* tiers = R"([{"reward": {"event_reward_list": [{"id": 3}]}}])";
    struct Case {
        const char* name;
        // The event sections, the ids entered beforehand and the marks expected for each kind.
        std::string sections;
        std::vector<int64_t> entered;
        const char* toySetData;  // of set 42
        bool invite, settlement, toySet;
    };
    // A set whose only listed toy has been got.
    const char* allGot = R"({"toy_get_info": [{"toy_id": 11, "is_get": true}]})";
    // The first case shows that a settlement not yet started stops the search, so the waiting
    // reward of event 32 goes unmarked. Toy sets skip such an entry instead and reach set 42,
    // which was not entered. The third shows that an empty toy list does not count as something to
    // collect, and the last that an ended invitation brings no mark.
    const Case cases[] = {
        {"a settlement not started ends the search before one with a reward",
         "\"TOY_PLACED\": [" + timed(31, "TOY_PLACED", kNow + 60, later, tiers) + ", " + entry(32, "TOY_PLACED", later, tiers) + "]",
         {31, 32}, nullptr, false, false, false},
        {"a toy set not started is passed over",
         "\"TOY_SET\": [" + timed(41, "TOY_SET", kNow + 60, later, "[]") + ", " + entry(42, "TOY_SET", later, "[]") + "]",
         {41}, allGot, false, false, true},
        {"every one entered and nothing waiting",
         "\"TOY_PLACED\": [" + entry(31, "TOY_PLACED", later, tiers) + "], \"TOY_SET\": [" + entry(42, "TOY_SET", later, "[]") +
             "], \"FRIEND_INVITE\": [" + entry(21, "FRIEND_INVITE", later, "[]") + "]",
         {21, 31, 42}, R"({"toy_get_info": []})", false, false, false},
        {"an ended invitation not entered",
         "\"FRIEND_INVITE\": [" + timed(21, "FRIEND_INVITE", kNow - 60, kNow, "[]") + "]", {}, nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file goes before initInfo, which reads it; otherwise the ids entered in the previous
        // case would count in this one.
        FileMgr::removeFile("event_entered_list");
        events()->initInfo(json("{\"eventinfo\": {" + c.sections + "}}"));
        // Entering an event takes away the mark for being new, so any mark left must come from a
        // waiting reward.
        for (int64_t id : c.entered) events()->enterEvent(id);
        // The second settlement has its reward waiting.
        if (auto* settlement = events()->getSettlementEventFromIdx(1)) settlement->setUserData(json(R"({"count": 3})"));
        // The look-up is not checked for null, so a case may give toy set data only if its
        // sections contain set 42.
        if (c.toySetData) static_cast<ToySetEvent*>(events()->getEventById(42))->setUserData(json(c.toySetData));
        EXPECT_EQ(events()->isNewMarkInviteFriendEvent(), c.invite);
        EXPECT_EQ(events()->isNewMarkSettlementEvent(), c.settlement);
        EXPECT_EQ(events()->isNewMarkToySetEvent(), c.toySet);
        // The HUD's mark is on exactly when at least one of the three kinds has one.
        EXPECT_EQ(events()->isNewMarkHudEvent(), c.invite || c.settlement || c.toySet);
    }

    // An invitation step reached and not rewarded marks the event though it was entered.
    events()->initInfo(json("{\"eventinfo\": {\"FRIEND_INVITE\": [" +
                            entry(21, "FRIEND_INVITE", later, R"([{"condition": {"count": 1}}])") + "]}}"));
    events()->enterEvent(21);
    InviteFriendEvent* invite = events()->getValidInviteFriendEvent();
    // One friend meets the step of 1 and nothing has been rewarded, so reached_index is ahead of
    // rewarded_index. Raising reward_count to 1 below brings them level and the mark goes out.
    invite->setUserData(json(R"({"count": 1, "reward_count": 0})"));
    EXPECT_TRUE(events()->isNewMarkInviteFriendEvent());
    invite->setUserData(json(R"({"count": 1, "reward_count": 1})"));
    EXPECT_FALSE(events()->isNewMarkInviteFriendEvent());
}

TEST_F(EventMgrTest, TheHudListsSettlementsByTheListAndTheirRankingByARunningSeason) {
    const int64_t later = kNow + 86400;
    struct Case {
        const char* name;
        const char* rankingFactor;
        const char* seasonStatus;  // of the season linked to event 32; null: none
        bool ranking;
    };
    // The ranking entry needs both a ranking factor other than 0 and a linked season that is in
    // progress or reserved. Each of the last three cases takes away one of these.
    const Case cases[] = {
        {"in progress", "2", "PROGRESS", true},
        {"reserved", "2", "RESERVED", true},
        {"finished", "2", "FINISHED", false},
        {"no season", "2", nullptr, false},
        {"no ranking", "0", "PROGRESS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A running season linked to event 99, which is not in the data, is always on the board.
        // It must not stand in for the season of event 32.
        std::vector<std::pair<int, const char*>> seasons{{99, "PROGRESS"}};
        if (c.seasonStatus) seasons.emplace_back(32, c.seasonStatus);
        // The board is set before initInfo, after which the HUD list is read without a separate
        // refresh.
        settlementSeasons(seasons);
        const std::string ranked = std::string(R"([{"condition": {"ranking_factor": )") + c.rankingFactor + "}}]";
        // One settlement yet to start, one ended; no other kind.
        events()->initInfo(json("{\"eventinfo\": {\"TOY_PLACED\": [" + timed(31, "TOY_PLACED", kNow + 60, later, "[]") +
                                ", " + timed(32, "TOY_PLACED", kNow - 60, kNow, ranked.c_str()) + "]}}"));
        // Event 31 has not started, yet it is enough to count as a valid settlement and to keep
        // the SETTLEMENT entry in the list.
        EXPECT_TRUE(events()->isValidSettlementEvent());
        std::vector<int> listed;
        for (int i = 0; i < events()->getHudEventTypeCount(); ++i) listed.push_back(events()->getHudEventTypeByIdx(i));
        std::vector<int> expected{EventMgr::SETTLEMENT};
        if (c.ranking) expected.push_back(EventMgr::SETTLEMENT_RANKING);
        EXPECT_EQ(listed, expected);
        // The ended settlement is offered only when its ranking is, so this agrees with the HUD
        // entry in every case.
        EXPECT_EQ(events()->isExpairSettlementEvent(), c.ranking);
        SettlementEvent* ended = events()->getExpairSettlementEventFromIdx(0);
        // 0 stands for no ended settlement, so that a null pointer can be compared in the same
        // line.
        EXPECT_EQ(ended ? ended->event_id : 0, c.ranking ? 32 : 0);
        EXPECT_EQ(events()->getExpairSettlementEventFromIdx(1), nullptr);
    }
}

TEST_F(EventMgrTest, ToySetLookUpsTakeTheEnabledSetsAndCountGotToysById) {
    const int64_t later = kNow + 86400;
    // Id 41 occurs twice, and set 42 has yet to start.
    events()->initInfo(json("{\"eventinfo\": {\"TOY_SET\": [" + entry(41, "TOY_SET", later, "[]") + ", " +
                            timed(42, "TOY_SET", kNow + 60, later, "[]") + ", " + entry(43, "TOY_SET", later, "[]") + ", " +
                            entry(41, "TOY_SET", later, "[]") + "]}}"));
    std::vector<int> valid;
    for (const ToySetEvent* set : events()->getValidtoySetEvent()) valid.push_back(set->event_id);
    // The data's order is kept, both records of id 41 are returned, and set 42 is left out until
    // it starts.
    EXPECT_EQ(valid, (std::vector<int>{41, 43, 41}));
    EXPECT_TRUE(events()->isNewMarkToySetEvent());

    const Json::Value got = json(R"({"toy_get_info": [{"toy_id": 11, "is_get": true}, {"toy_id": 12, "is_get": false},
                                                      {"toy_id": 13, "is_get": true}]})");
    // Positions 0 and 2 are the two records with id 41. Each gets toys 11 and 13 as got and toy 12
    // as not yet got.
    events()->getValidtoySetEvent()[0]->setUserData(got);
    events()->getValidtoySetEvent()[2]->setUserData(got);
    // Two toys got in each of two records make 4. A set without user data and an id that is not
    // there both count 0.
    EXPECT_EQ(events()->getToyCountFromSetEvent(41), 4) << "over both records of the id";
    EXPECT_EQ(events()->getToyCountFromSetEvent(43), 0);
    EXPECT_EQ(events()->getToyCountFromSetEvent(7), 0);
    // Toy 12 is marked in both records of the id, so the count rises from 4 to 6 and not to 5.
    events()->addToyToSetEvent(41, 12);
    EXPECT_EQ(events()->getToyCountFromSetEvent(41), 6);
}

// The entered list is the player's across launches: nothing entered before or after the event data
// arrives is ever lost from the file.
TEST_F(EventMgrTest, TheEnteredListKeepsEveryIdEnteredAcrossLaunchesAndData) {
    // The second id is 2^53 + 1, which a double cannot hold exactly. It survives only if ids are
    // read and written as 64-bit integers.
    const std::string earlier = R"({"list": [5, 9007199254740993]})";
    ASSERT_TRUE(FileMgr::saveFile("event_entered_list", earlier.data(), earlier.size()));
    resetGame();  // a launch
    events()->enterEvent(7);      // before any event data
    // The new id is appended to the stored ones, so the file must have been read before it was
    // written; otherwise 5 and the long id would be gone.
    EXPECT_EQ(json(enteredFile()), json(R"({"list": [5, 9007199254740993, 7]})"));
    EXPECT_TRUE(events()->isEnteredEvent(9007199254740993));

    // The file is removed while the manager still knows the ids. Entering 5 again would bring the
    // file back if it were written regardless.
    FileMgr::removeFile("event_entered_list");
    events()->enterEvent(5);
    EXPECT_EQ(enteredFile(), "") << "an id already entered writes nothing";

    // A document without events still reads the file.
    const std::string saved = R"({"list": [5, 7, 8]})";
    ASSERT_TRUE(FileMgr::saveFile("event_entered_list", saved.data(), saved.size()));
    events()->initInfo(json(R"({"eventinfo_version": 2})"));
    EXPECT_EQ(events()->getHudEventTypeCount(), 0);
    EXPECT_TRUE(events()->isEnteredEvent(8));

    // After a clear the list is read again before the next id joins it.
    events()->clear();
    EXPECT_FALSE(events()->isEnteredEvent(8));
    events()->enterEvent(9);
    EXPECT_EQ(json(enteredFile()), json(R"({"list": [5, 7, 8, 9]})"));

    struct Broken {
        const char* text;
    };
    // A text cut short, a list that is a number, and a root that is a list. Each loads as an empty
    // list, not as the ids known before: 5 was among them and is no longer entered.
    for (const Broken& broken : {Broken{"{\"list\": [5"}, Broken{"{\"list\": 5}"}, Broken{"[5]"}}) {
        SCOPED_TRACE(broken.text);
        ASSERT_TRUE(FileMgr::saveFile("event_entered_list", broken.text, std::string(broken.text).size()));
        events()->loadEnteredEventIds();
        EXPECT_FALSE(events()->isEnteredEvent(5));
    }
    // An explicit save writes the empty list over the last broken text and leaves a readable file
    // behind.
    events()->saveEnteredEventIds();
    EXPECT_EQ(json(enteredFile()), json(R"({"list": []})"));
}

}  // namespace
