// The mission lists and the leaderboard map of the static data: the rows as read, the lookups by list,
// id, key, ranking factor and link, and the board in progress at the server time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbLeaderboard.h"
#include "Frame/EnvMgr.h"
#include "tests/Data/DataTest.h"

namespace {

// Adds a short way to the shared DataMgr; tables are loaded inside each test.
class MissionLeaderboardTablesTest : public DataTest {
protected:
    static DataMgr* data() { return DataMgr::instance(); }
};

// Missions are kept in a daily and an achievement list, and an id may appear in both, as 7 does
// here. A lookup that must tell them apart has to give the list as well.
TEST_F(MissionLeaderboardTablesTest, MissionRowsReadTheirConditionOrderAndRewardsAndLookUpByList) {
    data()->setMissionInfo(MissionInfo::DAILY, json(R"([
        {"mission_id": 1005, "mission_type": "FEED_TOY_COUNT", "order_seq": 0, "level_min": 3,
         "condition_conf": {"type": "COUNT", "value": "5"},
         "reward": [{"type": "CURRENCY", "id": 2, "value": 100}, {"type": "ETC", "id": 1, "value": 20}]},
        {"mission_id": 7, "mission_type": "NO_SUCH_TYPE", "order_seq": 3}])"));
    data()->setMissionInfo(MissionInfo::ACHIEVE, json(R"([{"mission_id": 7, "mission_type": "ATTENDANCE_COUNT"},
        {"mission_id": 8, "mission_type": "BUY_SHOP_TOWER_ID", "condition_conf": {}}])"));
    // Kind 5 names neither list, so its row is not stored: id 99 isn't found later, and the daily
    // list keeps its two rows.
    data()->setMissionInfo(5, json(R"([{"mission_id": 99}])"));

    const MissionInfo* feed = data()->getMissionInfo(1005);
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->missionType, MissionInfo::FEED_TOY_COUNT);
    EXPECT_EQ(feed->order, 1005) << "an order of 0 is the id";
    EXPECT_EQ(feed->levelMin, 3);
    EXPECT_EQ(feed->conditionType, "COUNT");
    EXPECT_EQ(feed->conditionValue, "5");
    ASSERT_EQ(feed->rewards.size(), 2u);
    EXPECT_EQ(feed->rewards[1].type, "ETC");
    EXPECT_EQ(feed->rewards[1].value, 20);
    // An unknown mission type doesn't drop the row; it is kept with the type NONE and its own
    // order of 3.
    const MissionInfo* unknown = data()->getMissionInfo(MissionInfo::DAILY, 7);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->missionType, MissionInfo::NONE);
    EXPECT_EQ(unknown->order, 3);
    EXPECT_EQ(data()->getMissionInfo(MissionInfo::ACHIEVE, 8)->conditionType, "") << "no condition";
    EXPECT_EQ(data()->getMissionInfo(MissionInfo::ACHIEVE, 8)->missionType, MissionInfo::BUY_SHOP_TOWER_ID);

    EXPECT_EQ(data()->getMissionInfoType(7), 0) << "in both lists: the daily one";
    EXPECT_EQ(data()->getMissionInfoType(8), 1);
    EXPECT_EQ(data()->getMissionInfoType(99), -1);
    EXPECT_EQ(data()->getMissionInfos(5).size(), 2u) << "another kind gives the daily list";
    // Unlike getMissionInfos, the lookup by kind and id doesn't fall back to the daily list, where
    // 1005 would be found.
    EXPECT_EQ(data()->getMissionInfo(5, 1005), nullptr);
}

// Status names are stored as numbers, and a link number is made from the digits of the link_id:
// "season_07" gives 7, "1-2" gives 12, and a null link gives 0.
TEST_F(MissionLeaderboardTablesTest, BoardsReadTheirSeasonsStatusAndLinkNumbers) {
    data()->setTbLeaderboard(json(R"({"b_board": {"leaderboard_id": "LB_B", "ranking_factor": 3, "status": null,
        "link_id": null, "is_seasonal": true, "season_list": [{"leaderboard_id": "LB_B_9", "link_id": "x9"}]},
        "a_board": {"leaderboard_id": "LB_A", "ranking_factor": 3, "status": "FINISHED", "is_seasonal": true,
         "reward_list": [{"id": 1, "product_type": "CURRENCY", "product_id": 1, "product_value": 50, "mail_reward_type": true}],
         "season_list": [{"leaderboard_id": "LB_A_7", "link_id": "season_07", "status": "FINISHED_INACTIVE"},
                         {"leaderboard_id": "LB_A_12", "link_id": "1-2", "status": "PROGRESS"}]}})"));
    const tbLeaderboard* a = data()->getLeaderboard("a_board");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->status, 0);
    ASSERT_EQ(a->rewards.size(), 1u);
    EXPECT_TRUE(a->rewards[0].mailReward);
    ASSERT_EQ(a->seasons.size(), 2u);
    EXPECT_EQ(a->seasons[0].linkNumber, 7);
    EXPECT_EQ(a->seasons[0].status, 4);
    EXPECT_EQ(a->seasons[1].linkNumber, 12);
    // For this seasonal board the id comes from the season whose status is PROGRESS, not from the
    // board, whose own status is FINISHED.
    EXPECT_EQ(a->getProgressLeaderboardId(), "LB_A_12");
    const tbLeaderboard* b = data()->getLeaderboard("b_board");
    EXPECT_EQ(b->status, 5) << "a null status";
    EXPECT_EQ(b->linkNumber, 0);
    // Addresses are compared: the lookup returns the season stored inside the board and not a
    // copy.
    EXPECT_EQ(data()->getLeaderboardSeason("a_board", "LB_A_7"), &a->seasons[0]);
    EXPECT_EQ(data()->getLeaderboardSeason("none", "LB_A_7"), nullptr);

    // Both boards have factor 3. They are visited by key, so a_board comes first although the JSON
    // names b_board first, and a link number of 0 gives the board itself.
    EXPECT_EQ(data()->getLeaderboardByRankingFactor(3, 0), a) << "the first key of the factor";
    // No season of a_board has the number 9, so the search moves on and finds it in b_board.
    EXPECT_EQ(data()->getLeaderboardByRankingFactor(3, 9), &b->seasons[0]) << "the walk goes on to the next board";
    EXPECT_EQ(data()->getSeasonBySeasonLinkId(3, 9), nullptr) << "only inside the first board";
    EXPECT_EQ(data()->getSeasonBySeasonLinkId(3, 12), &a->seasons[1]);
    // Results follow the order of the seasons, not of the request: 12, 7, 9 gives 7 and then 12,
    // and 9 is left out because it belongs to the second board.
    EXPECT_EQ(data()->getSeasonsBySeasonLinkIds(3, {12, 7, 9}), (std::vector<const tbLeaderboard*>{&a->seasons[0], &a->seasons[1]}));
    EXPECT_TRUE(data()->getSeasonsBySeasonLinkIds(4, {7}).empty());

    // A later table keeps the boards it leaves out.
    data()->setTbLeaderboard(json(R"({"c_board": {"leaderboard_id": "LB_C"}})"));
    EXPECT_NE(data()->getLeaderboard("a_board"), nullptr);
    // Loading another table only adds to the map; this call is what removes the boards.
    data()->clearTbLeaderboard();
    EXPECT_EQ(data()->getLeaderboard("a_board"), nullptr);
}

// A plain board gives its own id only while its status is PROGRESS. A seasonal board that is
// FINISHED and has no seasons gives its own id too, but one whose only season has no status gives
// an empty string.
TEST_F(MissionLeaderboardTablesTest, TheBoardInProgressAndItsTimes) {
    struct Case {
        const char* board;
        const char* progressId;
    };
    for (const Case& c : {
             Case{R"({"leaderboard_id": "N", "status": "PROGRESS"})", "N"},
             Case{R"({"leaderboard_id": "N", "status": "RESERVED"})", ""},
             Case{R"({"leaderboard_id": "S", "is_seasonal": true, "status": "FINISHED"})", "S"},
             Case{R"({"leaderboard_id": "S", "is_seasonal": true, "season_list": [{"leaderboard_id": "S1"}]})", ""},
         }) {
        SCOPED_TRACE(c.board);
        // A new board for each case, so that no season or status is carried over.
        tbLeaderboard board;
        board.fromJson(json(c.board));
        EXPECT_EQ(board.getProgressLeaderboardId(), c.progressId);
    }
    tbLeaderboard board;
    board.fromJson(json(R"({"status": "RESERVED", "start_time": 1000, "end_time": 2000})"));
    // isProgress goes by the server time and not by the status, which stays RESERVED throughout.
    // Both ends are excluded: with 1000 to 2000, progress holds from 1001 to 1999.
    for (const auto& [now, progress] : std::vector<std::pair<long, bool>>{{1000, false}, {1001, true}, {1999, true}, {2000, false}}) {
        SCOPED_TRACE(now);
        EnvMgr::instance()->setCurrentTime(now);
        EXPECT_EQ(board.isProgress(), progress);
    }
}

}  // namespace
