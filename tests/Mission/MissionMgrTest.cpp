// The mission manager over a logged-in town: what each reporter's report does to a mission of its type,
// the toy hooks, the lists from the server with their display order and daily reset, taking a reward, the
// login's clear, and the announced missions' files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/TbToy.h"
#include "Frame/FileMgr.h"
#include "Hud/StageTownHud.h"
#include "Toy/Toy.h"
#include "tests/Mission/MissionTownFixture.h"
#include "tests/support/NodeReads.h"

namespace mission_test {
namespace {

using MissionMgrTest = MissionTownFixture;
// The mission's id in the table test below. It has nothing to do with the toy ball whose id is
// also 501 and which appears there as a parameter and a condition.
constexpr int kId = 501;

MissionMgr* missions() { return MissionMgr::instance(); }

// Every case sets a fresh list with a single mission, sends one report and compares the value and
// the number of announcements, then sends the same report again.
TEST_F(MissionMgrTest, EachReporterMovesTheMissionsOfItsTypeAndConditionAndAnnouncesOnce) {
    // The fields start, goal and taken describe the mission before the report; value, parameter
    // and absolute are the report itself; expected and announced are what the first report must
    // lead to.
    struct Case {
        const char* name;
        MissionInfo::MISSION_TYPE type;
        int value, parameter;
        bool absolute;
        const char* condition;
        int start, goal;
        bool taken;
        int expected;
        bool announced;
        // Differs from the reported type in one case only, the one that shows a report passing
        // over a mission of another type.
        MissionInfo::MISSION_TYPE missionType = MissionInfo::NONE;  // NONE: the reported type
    };
    using M = MissionInfo;
    // Three rules run through the table. A parameter must equal the number read from the
    // condition, except that 0 fits every condition. A plain report adds and an absolute one
    // replaces, so 7 lowers a town level of 9. Neither goes past the goal: 250 coins against a
    // goal of 100 leave 100.
    const Case cases[] = {
        {"login stamp", M::ATTENDANCE_STAMP_COUNT, 1, 0, false, "", 0, 3, false, 1, false},
        {"toy crossing completes", M::COMBI_TOY_LABORATORY_COUNT, 1, 0, false, "", 2, 3, false, 3, true},
        {"candy production", M::MAKE_CANDY_FACTORY_COUNT, 3, 0, false, "", 0, 10, false, 3, false},
        {"feeding", M::FEED_TOY_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"gift", M::SEND_GIFT_FRIEND_TOWN_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"block exchange", M::COMBINE_BLOCK_GAME_CENTER_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"visit", M::VISIT_FRIEND_TOWN_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"toy ball of its id", M::BUY_SHOP_TOYBALL_ID, 1, 501, false, "501", 0, 5, false, 1, false},
        {"toy ball of another id", M::BUY_SHOP_TOYBALL_ID, 1, 502, false, "501", 0, 5, false, 0, false},
        {"toy balls", M::BUY_SHOP_TOYBALL_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"object, condition read as atoi does", M::BUY_SHOP_OBJECT_ID, 1, 4001, false, "  4001th", 0, 5, false, 1, false},
        {"any object advances every condition", M::BUY_SHOP_OBJECT_ID, 1, 0, false, "4001", 0, 5, false, 1, false},
        {"showcases", M::BUY_SHOP_SHOWCASE_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"showcase of its id", M::BUY_SHOP_SHOWCASE_ID, 1, 3001, false, "3001", 0, 5, false, 1, false},
        {"candy factory", M::BUY_SHOP_CANDY_FACTORY_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"tower", M::BUY_SHOP_TOWER_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"tower of its id", M::BUY_SHOP_TOWER_ID, 1, 9101, false, "9101", 0, 5, false, 1, false},
        {"decoration", M::BUY_SHOP_DECO_DECORATION_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"road and fence", M::BUY_SHOP_DECO_ROAD_FENCE_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"nature", M::BUY_SHOP_DECO_NATURE_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"decoration of its id", M::BUY_SHOP_DECO_ID, 1, 6001, false, "6001", 0, 5, false, 1, false},
        {"expansion", M::EXPAND_NEW_AREA_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"coins, never past the goal", M::GATHER_COIN_SHOWCASE_COUNT, 250, 0, false, "", 0, 100, false, 100, true},
        {"obstacle completes", M::REMOVE_OBSTACLE_COUNT, 1, 0, false, "", 1, 2, false, 2, true},
        {"town level, absolute, lowers", M::ACHIEVE_TOWN_LEVEL, 7, 0, true, "", 9, 10, false, 7, false},
        {"collection point, absolute", M::ACHIEVE_TOY_POINT, 150, 0, true, "", 0, 100, false, 100, true},
        {"block game", M::PLAY_BLOCK_GAME_CENTER_COUNT, 1, 0, false, "", 0, 5, false, 1, false},
        {"set book of its id", M::COMPLETE_SETBOOK_ID, 1, 4, false, "4", 0, 5, false, 1, false},
        {"set book of another id", M::COMPLETE_SETBOOK_ID, 1, 4, false, "5", 0, 5, false, 0, false},
        {"another type", M::FEED_TOY_COUNT, 1, 0, false, "", 0, 5, false, 0, false, M::PLACE_TOY_SHOWCASE_COUNT},
        {"a taken mission moves, unannounced", M::FEED_TOY_COUNT, 1, 0, false, "", 0, 1, true, 1, false},
        {"complete on arrival: never announced", M::FEED_TOY_COUNT, 1, 0, false, "", 2, 2, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MissionInfo::MISSION_TYPE held = c.missionType == M::NONE ? c.type : c.missionType;
        setList(MissionInfo::DAILY, {definition(kId, held, 1, c.condition)}, {entry(kId, 1, c.goal, c.start, c.taken)});
        // Earlier cases may have left their toasts on the stage, so the difference is checked and
        // not the total.
        const std::size_t before = toasts().size();
        missions()->onUpdateMission(c.type, c.value, c.parameter, c.absolute);
        const MissionData* mission = missions()->getMissionData(MissionInfo::DAILY, kId);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->value, c.expected);
        EXPECT_EQ(toasts().size(), before + (c.announced ? 1 : 0));
        // A second report of the same kind never announces it again.
        missions()->onUpdateMission(c.type, c.value, c.parameter, c.absolute);
        EXPECT_EQ(toasts().size(), before + (c.announced ? 1 : 0));
    }
}

// The hooks take a toy and find the missions by its grade, colours or level. The missions come in
// pairs, one that the toy fits and one that it does not.
TEST_F(MissionMgrTest, TheToyHooksCountAMissionOncePerToyWhateverItsMatchingColours) {
    Json::Value toys = packagedContent()["toy_list"];
    // A toy with the same colour twice is added to the packaged ones, since it is the case where a
    // mission could be counted once per colour.
    toys.append(json(R"({"toy_id": 7, "grade": "C", "color_1": "RED", "color_2": "RED"})"));
    DataMgr::instance()->setTbToy(toys);
    setList(MissionInfo::DAILY,
            {definition(1, MissionInfo::COLLECT_TOY_GRADE_COUNT, 1, "C"), definition(2, MissionInfo::COLLECT_TOY_GRADE_COUNT, 2, "S"),
             definition(3, MissionInfo::COLLECT_TOY_COLOR_COUNT, 3, "RED"), definition(4, MissionInfo::COLLECT_TOY_COLOR_COUNT, 4, "BLUE"),
             definition(5, MissionInfo::COLLECT_TOY_LEVEL_COUNT, 5, "3"), definition(6, MissionInfo::COLLECT_TOY_LEVEL_COUNT, 6, "4")},
            {entry(1, 1, 9, 0), entry(2, 2, 9, 0), entry(3, 3, 9, 0), entry(4, 4, 9, 0), entry(5, 5, 9, 0), entry(6, 6, 9, 0)});
    missions()->onToyCollect(DataMgr::instance()->getTbToy(7));
    // A null toy is accepted and must move nothing, which the final values confirm.
    missions()->onToyCollect(nullptr);
    Toy* toy = ToyMgr::instance()->addToy(9001, 25, 0, 3, -1, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(toy, nullptr);
    // The toy fits mission 5, whose condition is 3, and not mission 6, whose condition is 4.
    missions()->onToyLevelCollect(toy);
    missions()->onToyLevelCollect(nullptr);
    std::vector<int> values;
    for (int id = 1; id <= 6; ++id) values.push_back(missions()->getMissionData(MissionInfo::DAILY, id)->value);
    // Mission 3 asks for red and stands at 1 although both of the toy's colours are red; counting
    // by colour would have given 2.
    EXPECT_EQ(values, (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

// Checks the sort key and the moment it takes effect. Values and keys change with each report, but
// the list itself moves when reorderMission is called.
TEST_F(MissionMgrTest, AnAnswerBecomesAListThatSortsIntoThreeBandsOnlyWhenTheScreenAsks) {
    // The third argument is the display order. It is deliberately out of step with the ids, so a
    // list sorted by id could not pass.
    const std::vector<Json::Value> definitions = {definition(1, MissionInfo::FEED_TOY_COUNT, 30), definition(2, MissionInfo::FEED_TOY_COUNT, 10),
                                                  definition(3, MissionInfo::FEED_TOY_COUNT, 20), definition(4, MissionInfo::FEED_TOY_COUNT, 40),
                                                  definition(5, MissionInfo::FEED_TOY_COUNT, 0)};
    // 1 taken, 2 in progress, 3 ready, 4 in progress, 5 (order of 0: its id) in progress; 6 has no definition.
    setList(MissionInfo::DAILY, definitions,
            {entry(1, 1, 1, 1, true), entry(2, 2, 5, 0), entry(3, 3, 2, 7), entry(4, 4, 5, 0), entry(5, 5, 5, 0), entry(6, 6, 1, 0)});
    EXPECT_TRUE(logged("setMissionData = "));
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{1, 2, 3, 4, 5})) << "the answer's order, without 6";
    EXPECT_EQ(missions()->getMissionData(MissionInfo::DAILY, 3)->value, 2) << "a value above the goal is the goal";
    // A ready mission's key is its order minus kSortShift, which puts it ahead of all missions in
    // progress: here 20 less the shift.
    EXPECT_EQ(missions()->getMissionData(MissionInfo::DAILY, 3)->sort_key, 20 - MissionData::kSortShift);
    EXPECT_TRUE(testkit::shown(stage->getHud(), "quest_new"));
    missions()->reorderMission();
    // The keys are 20 minus the shift for 3, then 5 for mission 5, 10 for 2 and 40 for 4, and last
    // 30 plus the shift for 1. Mission 5 has an order of 0 and sorts by its id, which puts it
    // before mission 2.
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{3, 5, 2, 4, 1})) << "ready, in progress, taken";

    // Feeding completes every mission in progress; the order changes at the next sort only.
    missions()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 5, 0, false);
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{3, 5, 2, 4, 1}));
    EXPECT_EQ(toasts().size(), 3u);
    missions()->reorderMission();
    // Four missions are ready now and sort among themselves by 5, 10, 20 and 40; mission 1 stays
    // behind them because it is taken.
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{5, 2, 3, 4, 1}));

    // Another answer replaces the list whole.
    setList(MissionInfo::DAILY, definitions, {entry(4, 9, 5, 0)});
    EXPECT_TRUE(logged("m_missions already having contents."));
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{4}));
    EXPECT_EQ(missions()->getMissionDataBySlot(MissionInfo::DAILY, 9)->mission_id, 4);
    EXPECT_EQ(missions()->getMissionDataBySlot(MissionInfo::DAILY, 1), nullptr);
}

// Asks the same questions of a daily list with one ready and one unfinished mission, of an
// achievement list with one taken mission, and of a kind that is neither.
TEST_F(MissionMgrTest, TheQueriesOfBothListsAndOfAnotherKind) {
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1), definition(2, MissionInfo::FEED_TOY_COUNT, 2)},
            {entry(1, 1, 1, 1), entry(2, 2, 3, 0)});
    setList(MissionInfo::ACHIEVE, {definition(1, MissionInfo::ACHIEVE_TOWN_LEVEL, 1)}, {entry(1, 1, 1, 1, true)});
    const auto other = static_cast<MissionInfo::MISSION_INFO_TYPE>(2);
    EXPECT_EQ(missions()->getRewardableCount(MissionInfo::DAILY), 1);
    EXPECT_EQ(missions()->getRewardableCount(other), 0);
    EXPECT_TRUE(missions()->existRewardable(MissionInfo::DAILY));
    // The achievement is complete but its reward is taken, so it counts as completed and received
    // and not as rewardable.
    EXPECT_FALSE(missions()->existRewardable(MissionInfo::ACHIEVE));
    EXPECT_FALSE(missions()->isAllCompleted(MissionInfo::DAILY));
    EXPECT_TRUE(missions()->isAllCompleted(MissionInfo::ACHIEVE));
    EXPECT_FALSE(missions()->isAllReceived(MissionInfo::DAILY));
    EXPECT_TRUE(missions()->isAllReceived(MissionInfo::ACHIEVE));
    // Both lists hold a mission with id 1, and the lookup without a kind must settle for the daily
    // one.
    EXPECT_EQ(missions()->getMissionData(1), missions()->getMissionData(MissionInfo::DAILY, 1)) << "daily first";
    EXPECT_EQ(missions()->getMissionDataByIndex(MissionInfo::DAILY, 2), nullptr);
    EXPECT_EQ(missions()->getMissionDataBySlot(other, 1), nullptr);
    EXPECT_EQ(missions()->getServerActionId(MissionInfo::ACHIEVE), 77u);

    // With no missions at all nothing is left to complete or receive, so both questions are
    // answered with true.
    setList(MissionInfo::ACHIEVE, {}, {});
    EXPECT_TRUE(missions()->isAllCompleted(MissionInfo::ACHIEVE));
    EXPECT_TRUE(missions()->isAllReceived(MissionInfo::ACHIEVE));
}

// The condition of a definition is text, and this is the conversion that the comparison with a
// report's parameter rests on.
TEST_F(MissionMgrTest, TheConditionValueReadsAsCsAtoiDoes) {
    struct Case {
        const char* text;
        int number;
    };
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // not a digit, so "5abc" is 5 while "- 5" is 0 because a blank follows the sign. Numbers
    // beyond the range of int end at its limits. The lowest one is written as a subtraction
    // because 2147483648 does not fit an int.
    for (const Case& c : {Case{"5", 5}, Case{"  5", 5}, Case{"\t+5", 5}, Case{"5abc", 5}, Case{"-12", -12}, Case{"", 0},
                          Case{"RED", 0}, Case{"- 5", 0}, Case{"007", 7}, Case{"99999999999", 2147483647},
                          Case{"-99999999999", -2147483647 - 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MissionInfo::parseConditionValue(c.text), c.number);
    }
}

// Missions 1 and 11 are ready and mission 2 stands at 0 of 3. Each ready one must lead to a single
// action, named after the list it belongs to.
TEST_F(MissionMgrTest, TakingARewardSendsTheActionOfItsListOnlyWhenReady) {
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1), definition(2, MissionInfo::FEED_TOY_COUNT, 2)},
            {entry(1, 4, 1, 1), entry(2, 5, 3, 0)});
    setList(MissionInfo::ACHIEVE, {definition(11, MissionInfo::ACHIEVE_TOWN_LEVEL, 5)}, {entry(11, 6, 1, 1)});
    EXPECT_FALSE(missions()->takeReward(nullptr));
    // The result true does not mean that a reward was taken: it is also returned for a mission
    // that is not ready or was taken before. False is the answer to null.
    EXPECT_TRUE(missions()->takeReward(missions()->getMissionData(MissionInfo::DAILY, 2))) << "not ready: nothing done";
    EXPECT_TRUE(missions()->takeReward(missions()->getMissionData(MissionInfo::DAILY, 1)));
    EXPECT_TRUE(missions()->takeReward(missions()->getMissionData(MissionInfo::DAILY, 1))) << "taken: nothing again";
    EXPECT_TRUE(missions()->takeReward(missions()->getMissionData(MissionInfo::ACHIEVE, 11)));
    EXPECT_TRUE(missions()->getMissionData(MissionInfo::DAILY, 1)->is_reward);
    // Taking the reward moves the key at once from the ready band to the taken one: the order 5
    // plus the shift.
    EXPECT_EQ(missions()->getMissionData(MissionInfo::ACHIEVE, 11)->sort_key, 5 + MissionData::kSortShift);
    EXPECT_FALSE(testkit::shown(stage->getHud(), "quest_new")) << "nothing left to take";
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_achieve_mission_reward").empty(); }));
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_daily_mission_reward").empty(); }));
    const std::vector<Json::Value> daily = postedActions("tb_daily_mission_reward");
    ASSERT_EQ(daily.size(), 1u);
    // The server is told the slot, 4, and the list's action id, but not the mission id.
    EXPECT_EQ(daily[0]["data"], json(R"({"mission_list": [{"slot": 4, "server_action_id": 77}]})"));
    EXPECT_EQ(postedActions("tb_achieve_mission_reward")[0]["data"]["mission_list"][0]["slot"].asInt(), 6);
}

// The last argument of setList is the time at which the list is due to be renewed. Nothing waits
// in real time; the test moves the clock itself.
TEST_F(MissionMgrTest, TheDailyResetAsksForTheListAtItsTimeAndAPastTimeArmsNothing) {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    const std::vector<Json::Value> definitions = {definition(1, MissionInfo::FEED_TOY_COUNT, 1)};
    setList(MissionInfo::DAILY, definitions, {entry(1, 1, 3, 0)}, now - 5);
    setList(MissionInfo::ACHIEVE, {}, {}, now + 1);
    // The clock now stands past both times. The daily one had already passed when its list was
    // set, and the other belongs to the achievements, which have no reset.
    EnvMgr::instance()->setCurrentTime(now + 30);
    step(5);
    EXPECT_TRUE(Comm::viewQueues().requests.empty()) << "neither a past reset nor the achievements' time asks";

    // The new time is 40 seconds after the start and the clock stands at 30, so nothing may be
    // asked yet. Moving the clock to 41 crosses it.
    setList(MissionInfo::DAILY, definitions, {entry(1, 1, 3, 0)}, now + 40);
    step(5);
    EXPECT_TRUE(Comm::viewQueues().requests.empty());
    EnvMgr::instance()->setCurrentTime(now + 41);
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_daily_mission_get").empty(); }));
    EXPECT_EQ(postedActions("tb_daily_mission_get").size(), 1u);
}

// Leaving for another town and coming back builds the stage's town twice, so the reset must
// neither get lost on the way nor be asked for once per town.
TEST_F(MissionMgrTest, TheDailyResetFiresOnceWhenAVisitAndTheReturnHomeCrossIt) {
    enum Crossed { IN_THE_FRIENDS_TOWN, BACK_HOME, WHILE_THE_VISITS_HOME_LOADS };
    struct Case {
        const char* name;
        Crossed crossed;
    };
    const Case cases[] = {{"crossed in the friend's town", IN_THE_FRIENDS_TOWN},
                          {"crossed back home", BACK_HOME},
                          {"crossed while the visit's home loads", WHILE_THE_VISITS_HOME_LOADS}};
    const auto ownTown = static_cast<long>(EnvMgr::instance()->getLoginId());
    // A home answer handled and its town built, as a visit or a return does it.
    auto arriveIn = [this](long town) {
        const int arrivals = stage->getHomeArrivals();
        const int homes = loggedCount("processGetUserHome");
        EnvMgr::instance()->setUserId(town);
        ASSERT_TRUE(Comm::instance()->getUserHome(town, false));
        ASSERT_TRUE(handleUntil([homes] { return loggedCount("processGetUserHome") > homes; }));
        for (int frame = 0; frame < 600 && stage->getHomeArrivals() == arrivals; ++frame) step();
        ASSERT_GT(stage->getHomeArrivals(), arrivals);
    };
    // Every answer to what went before handled: an action no town sends by itself, answered.
    auto settle = [this] {
        const int marks = loggedCount("processTbUserEventGet : ");
        Comm::instance()->tbUserEventGet(1);
        ASSERT_TRUE(handleUntil([marks] { return loggedCount("processTbUserEventGet : ") > marks; }));
    };
    // The session's first home asks for the lists by itself; the visits and returns after it do not.
    arriveIn(ownTown);
    settle();
    // From here on an arrival at home no longer asks for the lists by itself, so each further
    // tb_daily_mission_get comes from the reset.
    EnvMgr::instance()->setFirstGettingHome(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes its reset time from the current clock, which the previous case has moved
        // on, so the time always lies ahead when the list is set.
        const int64_t reset = EnvMgr::instance()->getCurrentTime() + 40;
        setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1)}, {entry(1, 1, 3, 0)}, reset);
        // Requests from earlier cases stay in the record, so the count before this case is the one
        // to compare with.
        const std::size_t asked = postedActions("tb_daily_mission_get").size();
        if (c.crossed == WHILE_THE_VISITS_HOME_LOADS) {
            // A visit clears the town before it asks for the other home, as its scene change does.
            stage->clear();
            // The time passes while the stage holds no town, so the reset has to be noticed after
            // the next one is built.
            EnvMgr::instance()->setCurrentTime(reset + 1);
        }
        arriveIn(2001);
        if (c.crossed == IN_THE_FRIENDS_TOWN) EnvMgr::instance()->setCurrentTime(reset + 1);
        step(5);
        arriveIn(ownTown);
        if (c.crossed == BACK_HOME) EnvMgr::instance()->setCurrentTime(reset + 1);
        ASSERT_TRUE(tickUntil([&] { return postedActions("tb_daily_mission_get").size() > asked; }))
            << "the reset asks for the day's list";
        settle();
        // The settle before this line matters: without it a second request still on its way would
        // be missed.
        EXPECT_EQ(postedActions("tb_daily_mission_get").size(), asked + 1) << "once";
    }
}

// Starts from a mission at 2 of 2 with its reward taken, so every field that clear resets has
// something to lose.
TEST_F(MissionMgrTest, ALoginKeepsTheEntriesAndStartsEveryMissionAgain) {
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1)}, {entry(1, 3, 2, 2, true)});
    missions()->clear();
    const MissionData* mission = missions()->getMissionData(MissionInfo::DAILY, 1);
    ASSERT_NE(mission, nullptr);
    // Slot and goal come from the answer and stay; value, taken flag, announced flag and sort key
    // go back to their initial state.
    EXPECT_EQ(mission->slot, 3);
    EXPECT_EQ(mission->goal, 2);
    EXPECT_EQ(mission->value, 0);
    EXPECT_FALSE(mission->is_reward);
    EXPECT_FALSE(mission->notified);
    EXPECT_EQ(mission->sort_key, 0);
}

// An update carries values for missions already in the list. It neither adds missions nor shows
// toasts.
TEST_F(MissionMgrTest, AnUpdateMovesValuesOfTheListOnly) {
    // One value above the goal of 3, one below it, and one for a mission that the list does not
    // hold.
    const Json::Value update = json(R"([{"mission_id": 1, "value": 9}, {"mission_id": 2, "value": 1}, {"mission_id": 8, "value": 1}])");
    // With an empty list the update is logged and dropped. The same update is then sent again with
    // a list in place.
    missions()->updateMissionData(MissionInfo::DAILY, update);
    EXPECT_TRUE(logged("updateMissionData() m_missions is empty."));
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1), definition(2, MissionInfo::FEED_TOY_COUNT, 2)},
            {entry(1, 1, 3, 0), entry(2, 2, 3, 0)});
    missions()->updateMissionData(MissionInfo::DAILY, update);
    EXPECT_TRUE(logged("updateMissionInfo() NOT FOUND MissionInfo."));
    EXPECT_EQ(missions()->getMissionData(MissionInfo::DAILY, 1)->value, 3);
    // Reaching the goal through an update marks the mission as announced although no toast
    // appears, so a later report will not announce it either. Mission 2, at 1 of 3, stays
    // unmarked.
    EXPECT_TRUE(missions()->getMissionData(MissionInfo::DAILY, 1)->notified);
    EXPECT_EQ(missions()->getMissionData(MissionInfo::DAILY, 2)->value, 1);
    EXPECT_FALSE(missions()->getMissionData(MissionInfo::DAILY, 2)->notified);
    EXPECT_TRUE(toasts().empty()) << "an update announces nothing";
}

// What is kept in the files is the announced flag. Without it, a mission completed before a login
// could be announced again after it.
TEST_F(MissionMgrTest, TheAnnouncedMissionsOutliveALoginInTheirFilesUnlessTheDailyOneIsOld) {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    // Mission 1 arrives at its goal and so counts as announced from the start; mission 2 does not,
    // which leaves one id for the daily file.
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1), definition(2, MissionInfo::FEED_TOY_COUNT, 2)},
            {entry(1, 1, 1, 1), entry(2, 2, 3, 0)});
    setList(MissionInfo::ACHIEVE, {definition(11, MissionInfo::ACHIEVE_TOWN_LEVEL, 1)}, {entry(11, 1, 1, 1)});
    missions()->save();
    std::string text;
    ASSERT_TRUE(FileMgr::loadFile(MissionMgr::kDailyFile, text));
    Json::Value daily;
    ASSERT_TRUE(SafeJson::parse(text, daily));
    EXPECT_EQ(daily["list"], json(R"([{"id": 1, "notified": true}])"));

    // The clear stands in for a login and wipes the flags, so those found after load must come
    // from the files. They are matched by mission id.
    missions()->clear();
    missions()->load();
    EXPECT_TRUE(missions()->getMissionData(MissionInfo::DAILY, 1)->notified);
    EXPECT_FALSE(missions()->getMissionData(MissionInfo::DAILY, 2)->notified);
    EXPECT_TRUE(missions()->getMissionData(MissionInfo::ACHIEVE, 11)->notified);

    // Saved a day earlier: neither file is applied.
    EnvMgr::instance()->setCurrentTime(now - 86400);
    missions()->save();
    EnvMgr::instance()->setCurrentTime(now);
    missions()->clear();
    missions()->load();
    EXPECT_FALSE(missions()->getMissionData(MissionInfo::DAILY, 1)->notified);
    EXPECT_FALSE(missions()->getMissionData(MissionInfo::ACHIEVE, 11)->notified);

    // An unreadable file reads as nothing.
    FileMgr::saveFile(MissionMgr::kAchieveFile, "{", 1);
    missions()->load();
    EXPECT_FALSE(missions()->getMissionData(MissionInfo::ACHIEVE, 11)->notified);
}

// Announcing needs a town to show the toast in. Without one the mission must stay unmarked, or its
// announcement would be lost for good.
TEST_F(MissionMgrTest, AMissionCompletedWithoutATownIsAnnouncedByTheNextReportThatTouchesIt) {
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1)}, {entry(1, 1, 2, 0)});
    // The pointer is cleared along with the stage, so that nothing uses the removed object, and a
    // few frames pass before the town's instance is expected to be gone.
    stage->removeFromParentAndCleanup(true);
    stage = nullptr;
    step(2);
    ASSERT_EQ(StageTown::instance(), nullptr);
    missions()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 2, 0, false);
    EXPECT_TRUE(missions()->getMissionData(MissionInfo::DAILY, 1)->getEnableReward());
    EXPECT_FALSE(missions()->getMissionData(MissionInfo::DAILY, 1)->notified);

    stage = makeStage();
    // The value already stands at its goal of 2 and this report cannot raise it, but the mission
    // is complete and unmarked, so the toast comes now.
    missions()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 1, 0, false);
    EXPECT_TRUE(missions()->getMissionData(MissionInfo::DAILY, 1)->notified);
    EXPECT_EQ(toasts().size(), 1u);
}

}  // namespace
}  // namespace mission_test
