// The welcome-mission record with a player: the group, start and progress from the server, the display
// order after progress, the look-ups, the reset and the notified-state file.
#include "Event/WelcomeMissionEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// Mid-month, so that a day either way in any time zone stays in the same month.
constexpr int64_t kNow = 1710504000;  // 2024-03-15 12:00 UTC
// One day in seconds, matching the server's times, so that kDay times limit_day gives the length
// of a player's personal period.
constexpr int64_t kDay = 86400;

// Each test starts with missions sorted into their groups but no player data: setInfo has run,
// setData has not, so the chosen group is still NONE. The flow under test is then setData for
// group and progress, reorderMission for the display order, and save and load for the notified
// marks. Several tests write public fields directly to reach a state without building a server
// answer for it.
class WelcomeMissionEventTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        // The clock is pinned because the remaining time, the saved date and the staleness check
        // are all measured from it, and the expected numbers are written relative to kNow.
        EnvMgr::instance()->setCurrentTime(kNow);
        // Goals 10, 5, 4, 3 for the new players (order 4, 1, 2, 3), one returning player's mission.
        ASSERT_TRUE(event.setInfo(json(R"({"event_id": 9501, "device_type": ["android"], "start_time": 1700000000,
            "end_time": 1800000000, "event_detail": [{"condition": {"level": 1, "limit_day": 3, "mission_list": [
            {"mission_id": 11, "mission_target_type": "NEW", "mission_count": 10, "order_seq": 4},
            {"mission_id": 12, "mission_target_type": "NEW", "mission_count": 5, "order_seq": 1},
            {"mission_id": 13, "mission_target_type": "NEW", "mission_count": 4, "order_seq": 2},
            {"mission_id": 14, "mission_target_type": "NEW", "mission_count": 3, "order_seq": 3},
            {"mission_id": 21, "mission_target_type": "COME_BACK", "mission_count": 2, "order_seq": 1},
            {"mission_id": 31, "mission_target_type": "LATER", "mission_count": 1, "order_seq": 1}]}}]})")));
    }
    // Reads the list as it stands and sorts nothing, so a test can tell whether reorderMission
    // moved anything.
    std::vector<int> order(WelcomeMission::WME_TARGETTYPE group) const {
        std::vector<int> ids;
        for (const WelcomeMission& mission : event.missions[group]) ids.push_back(mission.mission_id);
        return ids;
    }
    // A pointer to the helper, so that the tests can call json(...) without its namespace.
    static constexpr auto json = &testkit::json;
    WelcomeMissionEvent event;
};

TEST_F(WelcomeMissionEventTest, TheServersDataChoosesTheGroupAndFillsItsMissions) {
    // The payload mixes usable entries with ones that must be passed over: 99 is no known mission,
    // "x" is no number, and 21 belongs to the group not chosen.
    event.setData(json(R"({"target_type": "NEW", "target_start_time": 1710400000, "complete_reward": true,
        "tutorial": "done", "mission": {"11": 12, "12": 4, "13": 4, "99": 3, "x": 1, "21": 2},
        "mission_reward": {"13": true, "12": false}})"));
    EXPECT_TRUE(engineLogContains("setData WelcomeMissionEvent : "));
    EXPECT_EQ(event.target_type, WelcomeMission::NEW);
    EXPECT_EQ(event.target_start_time, 1710400000);
    EXPECT_TRUE(event.complete_reward);
    EXPECT_TRUE(event.needs_reorder);
    EXPECT_TRUE(event.isEnable());

    struct Expected {
        int id, value;
        bool rewarded, notified;
        int sortKey;
    };
    // The sort key is order_seq for a mission below its goal, less 100000 once the goal is
    // reached, and plus 100000 once rewarded. Mission 11 is capped from 12 to 10 and gets 4 -
    // 100000 = -99996; mission 13 gets 2 + 100000 = 100002. Mission 14 is missing from the data,
    // so its key stays at 0 instead of becoming its order_seq of 3.
    const Expected expected[] = {
        {11, 10, false, true, 4 - 100000},  // 12 over a goal of 10
        {12, 4, false, false, 1},
        {13, 4, true, true, 2 + 100000},
        {14, 0, false, false, 0},  // not in the data: as it was
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const WelcomeMission* mission = event.getMission(e.id);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->value, e.value);
        EXPECT_EQ(mission->is_reward, e.rewarded);
        EXPECT_EQ(mission->notified, e.notified);
        EXPECT_EQ(mission->sort_key, e.sortKey);
    }
    EXPECT_EQ(event.getMission(21), nullptr) << "another group's mission";
    // Read straight from the list, because getMission(id) searches only the chosen group. The 2
    // sent for mission 21 was not stored.
    EXPECT_EQ(event.missions[WelcomeMission::COME_BACK][0].value, 0);

    // Progress below the goal clears the notified mark again.
    event.setData(json(R"({"target_type": "NEW", "mission": {"11": 9}})"));
    // The new value replaces the old one even when it is lower, 9 after 10.
    EXPECT_EQ(event.getMission(11)->value, 9);
    EXPECT_FALSE(event.getMission(11)->notified);
    EXPECT_TRUE(event.getMission(13)->is_reward) << "no reward member: kept";
}

TEST_F(WelcomeMissionEventTest, OnlyTheTwoGroupsEnableAndMalformedDataChangesNothing) {
    struct Case {
        const char* targetType;
        int group;
    };
    // The match is case-sensitive, and an unknown type falls back to NONE. "LATER" stands last so
    // that the group is still NONE when mission 31 is looked up after the loop.
    const Case cases[] = {{"COME_BACK", WelcomeMission::COME_BACK}, {"NEW", WelcomeMission::NEW},
                          {"new", WelcomeMission::NONE}, {"LATER", WelcomeMission::NONE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetType);
        // Missions 21 and 31 both go into every payload, so the chosen group alone decides which
        // of them is filled.
        event.setData(json(std::string("{\"target_type\": \"") + c.targetType + "\", \"mission\": {\"21\": 1, \"31\": 1}}"));
        EXPECT_EQ(event.target_type, c.group);
        EXPECT_EQ(event.isEnable(), c.group != WelcomeMission::NONE);
    }
    EXPECT_EQ(event.getMission(31)->value, 1) << "the no-group list fills as any other";
    // Sets a known group and start, so that an overwrite by any of the malformed values below
    // would show.
    event.setData(json(R"({"target_type": "COME_BACK", "target_start_time": 1710400000, "mission": {"21": 1}})"));
    // Covers null, empty containers, an array where an object is expected, and a bare number; none
    // may reset the group or the start.
    for (const char* nothing : {"null", "{}", "[]", "[1, 2]", "7"}) {
        SCOPED_TRACE(nothing);
        event.setData(json(nothing));
        EXPECT_EQ(event.target_type, WelcomeMission::COME_BACK);
        EXPECT_EQ(event.target_start_time, 1710400000);
    }
}

TEST_F(WelcomeMissionEventTest, ThePersonalEndComesLimitDaysAfterTheStartUnlessTheEventEndsFirst) {
    struct Case {
        int64_t start, end, remain;
    };
    // The remaining time runs to the earlier of start + 3 days and the event's end. A start one
    // day ago leaves 2 days, unless the event ends in 60 seconds. A start exactly 3 days ago
    // leaves 0, and a start of 0 means no personal limit, so the event's own end counts.
    const Case cases[] = {
        {0, 1800000000, 1800000000 - kNow},
        {kNow - kDay, 1800000000, 2 * kDay},
        {kNow - kDay, kNow + 60, 60},
        {kNow - 3 * kDay, 1800000000, 0},
    };
    // A group has to be chosen first, since isEnable is false for NONE however much time is left.
    event.setData(json(R"({"target_type": "NEW"})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        event.target_start_time = c.start;
        event.end_time = c.end;
        EXPECT_EQ(event.getRemainTime(), c.remain);
        // Zero seconds left already counts as over.
        EXPECT_EQ(event.isEnable(), c.remain > 0);
    }
}

TEST_F(WelcomeMissionEventTest, ReorderPutsWaitingRewardsFirstAndRewardedLastOnlyAfterProgress) {
    EXPECT_EQ(order(WelcomeMission::NEW), (std::vector<int>{12, 13, 14, 11})) << "by order_seq";
    // Keys after this data: 14 has 3 - 100000, 11 has 4 - 100000, 13 has 2 and 12 has 1 + 100000.
    // Ascending, that gives 14, 11, 13, 12.
    event.setData(json(R"({"target_type": "NEW", "mission": {"11": 10, "12": 5, "13": 1, "14": 3},
        "mission_reward": {"12": true}})"));
    event.reorderMission();
    EXPECT_FALSE(event.needs_reorder);
    EXPECT_EQ(order(WelcomeMission::NEW), (std::vector<int>{14, 11, 13, 12}));

    // Without new progress the list stays as the manager left it.
    event.getMission(12)->sort_key = -500000;
    // The key set above is lower than all the others, so a sort here would bring 12 to the front;
    // the unchanged order proves that the call returns without sorting while needs_reorder is
    // false.
    event.reorderMission();
    EXPECT_EQ(order(WelcomeMission::NEW), (std::vector<int>{14, 11, 13, 12}));
    // With the flag raised by hand the sort runs on the stored keys. They are not worked out
    // again, or 12 would go back to the end.
    event.needs_reorder = true;
    event.reorderMission();
    EXPECT_EQ(order(WelcomeMission::NEW).front(), 12);
}

TEST_F(WelcomeMissionEventTest, LookUpsByIndexAndIdStayInsideTheLists) {
    struct Case {
        WelcomeMission::WME_TARGETTYPE group;
        int index, id;  // 0: none
    };
    // The index counts positions in the sorted list, not order in the server's data: 12 is first
    // by order_seq and 11 last. Index 4 is one past the end and -1 is before the start; both must
    // give null. Mission 31, whose type is unknown, sits in the NONE list.
    const Case cases[] = {{WelcomeMission::NEW, 0, 12}, {WelcomeMission::NEW, 3, 11},  {WelcomeMission::NEW, 4, 0},
                          {WelcomeMission::NEW, -1, 0}, {WelcomeMission::COME_BACK, 0, 21}, {WelcomeMission::COME_BACK, 1, 0},
                          {WelcomeMission::NONE, 0, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.index);
        const WelcomeMission* mission = event.getMission(c.group, c.index);
        // A null result is mapped to 0, an id that no mission here uses.
        EXPECT_EQ(mission ? mission->mission_id : 0, c.id);
    }
    EXPECT_EQ(event.getMission(31)->mission_id, 31) << "no group yet: the no-group list";
    // 7 is none of the groups used here, so the look-up has to return null instead of indexing the
    // lists with it.
    event.target_type = 7;
    EXPECT_EQ(event.getMission(31), nullptr);
}

TEST_F(WelcomeMissionEventTest, AResetForgetsThePlayerButKeepsTheCompletionAndReorderFlags) {
    event.setData(json(R"({"target_type": "NEW", "target_start_time": 1710400000, "complete_reward": true,
        "mission": {"11": 10, "21": 1}, "mission_reward": {"11": true}})"));
    event.userDataReset();
    EXPECT_EQ(event.target_type, WelcomeMission::NONE);
    EXPECT_EQ(event.target_start_time, 0);
    EXPECT_TRUE(event.complete_reward);
    // The flag stays raised, so the next reorderMission still sorts.
    EXPECT_TRUE(event.needs_reorder);
    // Walks all the groups, since the reset must not stop at the one that was chosen.
    for (const auto& list : event.missions) {
        for (const WelcomeMission& mission : list) {
            SCOPED_TRACE(mission.mission_id);
            EXPECT_EQ(mission.value, 0);
            EXPECT_FALSE(mission.is_reward);
            EXPECT_FALSE(mission.notified);
            // The key goes to 0, not back to order_seq; it gets a real value again when setData
            // next brings progress for the mission.
            EXPECT_EQ(mission.sort_key, 0);
        }
    }
}

TEST_F(WelcomeMissionEventTest, TheNotifiedFileComesBackUnlessItIsStaleOrUnreadable) {
    event.setData(json(R"({"target_type": "NEW", "mission": {"11": 10, "13": 4, "12": 1}})"));
    event.save();
    std::string saved;
    ASSERT_TRUE(FileMgr::loadFile("welcome_mission", saved));
    // The date is the current time, and only notified missions are written: 12 is below its goal
    // and left out. 13 comes before 11 as in the list, order_seq 2 before 4.
    EXPECT_EQ(testkit::json(saved), json(R"({"date": 1710504000, "list": [{"id": 13, "notified": true},
                                              {"id": 11, "notified": true}]})"));

    struct Case {
        const char* name;
        std::string file;  // empty: no file
        bool applied;
    };
    // Mission 99 does not exist and its entry has no notified member, so load has to skip it and
    // still apply 12.
    const auto dated = [](int64_t date) {
        return "{\"date\": " + std::to_string(date) + ", \"list\": [{\"id\": 12, \"notified\": true}, {\"id\": 99}]}";
    };
    // Three days back, equal to limit_day, is still accepted; four is not. Going back 20 days
    // lands on 24 February, and 366 days on 15 March 2023, the same day and month a year earlier,
    // which would pass if the year were not compared.
    const Case cases[] = {
        {"this morning", dated(kNow - 3600), true},
        {"limit_day days back", dated(kNow - 3 * kDay), true},
        {"more than limit_day days back", dated(kNow - 4 * kDay), false},
        {"last month", dated(kNow - 20 * kDay), false},
        {"last year", dated(kNow - 366 * kDay), false},
        {"not JSON", "{\"date\": ", false},
        {"no file", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote; otherwise the "no file" case would read an old
        // file.
        FileMgr::removeFile("welcome_mission");
        if (!c.file.empty()) {
            ASSERT_TRUE(FileMgr::saveFile("welcome_mission", c.file.data(), c.file.size()));
        }
        // Cleared before each load, so a true mark afterwards can only have come from the file,
        // and a refused file must leave it false.
        event.getMission(12)->notified = false;
        event.load();
        EXPECT_EQ(event.getMission(12)->notified, c.applied);
    }

    // Nothing notified: the list is null.
    event.userDataReset();
    // After the reset no mission is notified, yet save still writes a file, and it replaces the
    // earlier list.
    event.save();
    ASSERT_TRUE(FileMgr::loadFile("welcome_mission", saved));
    EXPECT_TRUE(testkit::json(saved)["list"].isNull());
}

}  // namespace
