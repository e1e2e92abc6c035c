// The event records' readers of the player's data: a settlement's counts and its unclaimed tiers, a toy
// set's got toys, an invitation reset, the next login day earned and the reset dates' two year forms.
#include "Event/EventRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Frame/STR.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// Feeds small JSON texts straight into the event records and checks the fields that result.
// setInfo supplies the tiers or days, then setUserData or setResetDate lays the player's data over
// them. Some tests reuse one record across their cases, so what an earlier case left behind is
// part of the check.
class EventRecordsTest : public testkit::GameTest {
protected:
    static constexpr auto json = &testkit::json;
};

TEST_F(EventRecordsTest, ASettlementHasAnUnclaimedRewardWhileATierLiesAbovePaidAndWithinCount) {
    SettlementEvent event;
    // Tiers in the data's order, not sorted.
    event.setInfo(json(R"({"event_detail": [{"reward": {"event_reward_list": [
        {"id": 10, "product_type": "ITEM", "product_id": 7, "product_value": 1}, {"id": 3}, {"id": 5}]}}]})"));
    // The index follows the order sent, so index 0 is the tier needing 10, not the lowest; past
    // the last tier the answer is -1.
    ASSERT_EQ(event.getNeedCntFromIdx(0), 10);
    EXPECT_EQ(event.getNeedCntFromIdx(2), 5);
    EXPECT_EQ(event.getNeedCntFromIdx(3), -1);
    ASSERT_NE(event.getRewardInfoFromIdx(0), nullptr);
    // The reward's id comes from product_id 7, not from the tier's own id 10.
    EXPECT_EQ(event.getRewardInfoFromIdx(0)->id, 7);
    EXPECT_EQ(event.getRewardInfoFromIdx(3), nullptr);

    struct Case {
        const char* userData;
        int count, rewardCount;
        bool yet;
    };
    // With 3 reached and 2 paid, tier 3 lies above 2 and within 3, so a reward waits. With 7
    // reached and 5 paid, tiers 3 and 5 are paid and 10 is out of reach.
    const Case cases[] = {
        {R"({"count": 3, "reward_count": 2})", 3, 2, true},
        {R"({"count": 3, "reward_count": 3})", 3, 3, false},
        {R"({"count": 2, "reward_count": 0})", 2, 0, false},
        {R"({"count": 7, "reward_count": 5})", 7, 5, false},
        {R"({"count": 12, "reward_count": 5})", 12, 5, true},  // the first tier, listed first
        {R"({"count": "7"})", 7, 0, true},                       // a count sent as text
        {R"([3, 2])", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userData);
        // The record is shared, so absent fields must return to 0: the text count follows a
        // reward_count of 5, and the array follows a count of 7.
        event.setUserData(json(c.userData));
        EXPECT_EQ(event.count, c.count);
        EXPECT_EQ(event.reward_count, c.rewardCount);
        EXPECT_EQ(event.isYetReward(), c.yet);
    }
    SettlementEvent noTiers;
    noTiers.setUserData(json(R"({"count": 3})"));
    EXPECT_FALSE(noTiers.isYetReward());
}

TEST_F(EventRecordsTest, AToySetTakesTheServersToysAndWaitsForItsRewardOnlyWhenAllAreGot) {
    using Toys = std::vector<std::pair<int32_t, bool>>;
    struct Case {
        const char* userData;
        bool received;
        Toys toys;
        bool yet;
    };
    const Case cases[] = {
        {R"({"toy_get_info": [{"toy_id": 11, "is_get": true}, {"toy_id": 12, "is_get": false}]})", false,
         {{11, true}, {12, false}}, false},
        {R"({"toy_get_info": [{"toy_id": 11, "is_get": true}, {"toy_id": 12, "is_get": true}]})", false,
         {{11, true}, {12, true}}, true},
        {R"({"is_received_reward": true, "toy_get_info": [{"toy_id": 11, "is_get": true}]})", true, {{11, true}}, false},
        // Nothing listed is nothing got: no reward waits.
        {R"({"is_received_reward": false, "toy_get_info": []})", false, {}, false},
        {R"({"is_received_reward": false, "toy_get_info": "none"})", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userData);
        ToySetEvent event;
        // No case sends toy 99, so it shows that the list is replaced, not added to; text in place
        // of a list empties it too.
        event.toy_get_info = {{99, true}};
        event.setUserData(json(c.userData));
        EXPECT_EQ(event.is_received_reward, c.received);
        EXPECT_EQ(event.toy_get_info, c.toys);
        EXPECT_EQ(event.isYetReward(), c.yet);
    }
    // Data without the fields keeps both of them, unlike an object that sends an empty
    // toy_get_info, which clears the list.
    for (const char* nothing : {"null", "{}", "[]"}) {
        SCOPED_TRACE(nothing);
        ToySetEvent event;
        event.is_received_reward = true;
        event.toy_get_info = {{11, true}};
        event.setUserData(json(nothing));
        EXPECT_TRUE(event.is_received_reward);
        EXPECT_EQ(event.toy_get_info, (Toys{{11, true}}));
    }
}

TEST_F(EventRecordsTest, AnInvitationResetEmptiesItsTiersAndProgressAndLaterDataKeepsTheIndexes) {
    InviteFriendEvent event;
    event.setInfo(json(R"({"event_detail": [{"condition": {"count": 1}}, {"condition": {"count": 3}}]})"));
    event.setUserData(json(R"({"count": 3, "reward_count": 1})"));
    // Indexes count from 0: a count of 3 meets the tiers for 1 and 3, so the second one is
    // reached.
    ASSERT_EQ(event.reached_index, 1);
    event.userDataReset();
    EXPECT_TRUE(event.reward_tiers.empty());
    EXPECT_EQ(event.count, 0);
    EXPECT_EQ(event.reached_index, -1);
    EXPECT_EQ(event.rewarded_index, -1);

    // Without tiers the indexes stay as they are.
    event.reached_index = 0;
    // Index 0 was set by hand so that a recalculation to -1 would show; rewarded_index likewise
    // stays at -1 despite a reward_count of 2.
    event.setUserData(json(R"({"count": 4, "reward_count": 2})"));
    EXPECT_EQ(event.count, 4);
    EXPECT_EQ(event.reached_index, 0);
    EXPECT_EQ(event.rewarded_index, -1);
}

TEST_F(EventRecordsTest, ALoginStampEarnsItsDaysInOrderAndReadsBothYearForms) {
    LoginStampEvent stamp;
    stamp.setInfo(json(R"({"event_detail": [{"reward": {"event_reward_list": [{"id": 2}, {"id": 1}, {"id": 3}]}}]})"));
    // The days arrive as 2, 1, 3 and are kept sorted by id, which puts day 1 at index 0.
    stamp.rewards[0].is_reward = true;  // day 1
    stamp.updateStatus();
    EXPECT_TRUE(stamp.rewards[1].is_reward) << "day 2, the first not earned";
    EXPECT_FALSE(stamp.rewards[2].is_reward);
    // Each call earns one day at most: the first of these two earns day 3, the second finds
    // nothing left to earn.
    stamp.updateStatus();
    stamp.updateStatus();
    EXPECT_TRUE(stamp.rewards[2].is_reward);

    Json::Value texts;
    Json::Value entry;
    // reset_text is built from this language entry: %d takes the days, and the d after it is plain
    // text.
    entry["id"] = "LEFT_TIME_STYLE_D";
    entry["name"] = "%dd left";
    entry["type"] = "UI";
    texts["langinfo"].append(entry);
    STR::setLangInfo(texts);
    struct Reset {
        const char* value;
        const char* text;
    };
    // From the 14th to the 16th is 2 days with either year form, while equal dates give 1, not 0.
    // A trailing letter or slashes give an empty text, which also replaces the "1d left" of the
    // case before.
    const Reset resets[] = {
        {R"({"today_date": "2023-11-14", "next_reset_date": "2023-11-16"})", "2d left"},
        {R"({"today_date": "23-11-14", "next_reset_date": "2023-11-16"})", "2d left"},
        {R"({"today_date": "2023-11-16", "next_reset_date": "2023-11-16"})", "1d left"},
        {R"({"today_date": "2023-11-14x", "next_reset_date": "2023-11-16"})", ""},
        {R"({"today_date": "2023/11/14", "next_reset_date": "2023-11-16"})", ""},
    };
    for (const Reset& r : resets) {
        SCOPED_TRACE(r.value);
        stamp.setResetDate(json(r.value));
        EXPECT_EQ(stamp.reset_text, r.text);
    }
}

}  // namespace
