// The crane game's records as the server's JSON makes them, and the game record as the end request sends it.
#include <gtest/gtest.h>

#include "BlockGame/BlockGameRecords.h"
#include "engine/base/Log.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

// Feeds JSON text through the records' deserialize and compares the fields and lookups that come
// out, then fills a game record by hand and compares the JSON it writes. Each test that reads or
// writes a record makes its own on the stack, so nothing carries over between tests. Two tests
// read a second JSON into the same object, which also shows that the first read leaves nothing
// behind. Several expected numbers lie above 32 bits, so a narrowing between the JSON and the
// field changes the value and fails the test.
class BlockGameRecords : public testkit::GameTest {};

TEST_F(BlockGameRecords, CraneLevelsComboScoresAndMissionsAnswerEveryCount) {
    BlockGame::BlockGameInfo rules;
    rules.deserialize(json(R"({"crane": {"BRONZE": {"condition": 1}, "SILVER": {"condition": 2}, "GOLD": {"condition": 4}},
                               "combo_score": {"1": 10, "2": 20}, "mission": {"1": {"mission_id": 7}, "2": {"mission_id": 8}}})"));
    struct Case {
        int count;
        int craneLevel;
        int comboScore;
        int missionId;  // 0: none
    };
    // Count 3 lies between the SILVER condition 2 and the GOLD condition 4, so the level stays 2.
    // The combo scores and missions have two entries each, so counts 3 and 5 keep the last one, 20
    // and id 8. Counts 0 and -1 reach nothing.
    const Case cases[] = {{-1, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 10, 7}, {2, 2, 20, 8}, {3, 2, 20, 8}, {5, 3, 20, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(rules.getCraneLevel(c.count), c.craneLevel);
        EXPECT_EQ(rules.getComboScore(c.count), c.comboScore);
        // The lookup gives a null pointer when the count has no mission; the table writes that as
        // id 0, which neither mission uses.
        const BlockGame::Mission* mission = rules.getMissionData(c.count);
        EXPECT_EQ(mission ? mission->missionId : 0, c.missionId);
    }
}

TEST_F(BlockGameRecords, RulesWithoutCranesGiveTheTopLevelAndAnOverLevelIsClampedWithItsLog) {
    BlockGame::BlockGameInfo rules;
    // The combo scores come as an empty array here, not as the object with numbered members used
    // above, and cranes and missions are absent; the read has to take both.
    rules.deserialize(json(R"({"base": {"default_count": 12, "limit": 30}, "combo_score": []})"));
    EXPECT_EQ(rules.getCraneLevel(0), 3) << "every condition 0 qualifies, the last wins";
    EXPECT_EQ(rules.getComboScore(3), 0) << "no list";
    EXPECT_EQ(rules.getMissionData(1), nullptr);
    EXPECT_EQ(rules.defaultCount, 12);
    EXPECT_EQ(rules.limit, 30);

    rules.deserialize(json(R"({"crane": {"GOLD": {"condition": 4, "score_bonus": 500, "double_hit_block_prob": 5,
                                                  "crane_bonus": 3, "buff_bonus": 30}}})"));
    // Level 7 is above the top level 3, so the answer is the GOLD record. The call must come
    // before the log check, as it writes the line looked for.
    const BlockGame::Crane gold = rules.getCraneData(7);
    EXPECT_TRUE(engine::engineLog().contains("getCutleryData over Level : 7"));
    EXPECT_EQ(gold.condition, 4);
    EXPECT_EQ(gold.scoreBonus, 500);
    EXPECT_EQ(gold.doubleHitBlockProbability, 5);
    EXPECT_EQ(gold.craneBonus, 3);
    EXPECT_EQ(gold.buffBonus, 30);
    EXPECT_EQ(rules.defaultCount, 0) << "each read starts from cleared rules";
}

TEST_F(BlockGameRecords, SpecialItemsAndMissionRewardsReadTheirPaths) {
    BlockGame::BlockGameInfo rules;
    rules.deserialize(json(R"({"special_item": {"firecracker": {"condition": {"corndog": 3}, "bonus_score": 100},
                                                "bomb": {"condition": {"firecracker": 2}, "bonus_score": 300},
                                                "megabomb": {"condition": {"specialitem": "x"}, "bonus_score": 1000}},
                               "mission": {"2": {"mission_id": 9, "reward_type_1": "CURRENCY", "reward_value_1": 5}, "x": {}}})"));
    EXPECT_EQ(rules.specialItem.firecrackerCondition, 3);
    EXPECT_EQ(rules.specialItem.firecrackerBonusScore, 100);
    EXPECT_EQ(rules.specialItem.bombCondition, 2);
    EXPECT_EQ(rules.specialItem.bombBonusScore, 300);
    EXPECT_EQ(rules.specialItem.megaBombCondition, 0) << "a text reads as 0";
    EXPECT_EQ(rules.specialItem.megaBombBonusScore, 1000);
    // The size comes from the number of members, not from their names: "2" and "x" make two, so
    // the numbers 1 and 2 are looked up. Number 1 is missing, and "x" adds to the size without
    // being read as a mission.
    ASSERT_EQ(rules.missions.size(), 2u) << "two members: the numbers 1 and 2";
    EXPECT_EQ(rules.missions[0].missionId, 0) << "a missing number reads as an empty mission";
    EXPECT_EQ(rules.missions[1].missionId, 9);
    EXPECT_EQ(rules.missions[1].rewardType1, PRODUCT_CURRENCY);
    EXPECT_EQ(rules.missions[1].rewardValue1, 5);
}

TEST_F(BlockGameRecords, TheResultKeepsItsSixtyFourBitsAndOnlyCurrencyRewardsCarryAPrice) {
    BlockGame::BlockGameResult result;
    result.deserialize(json(R"({"score": 5000000123, "combo_count": 3, "mission_count": 1, "crane_level": "SILVER",
        "ranking": {"my_ranking": {"ranking": 2, "score": 5000000123}, "start_dt": 1700000000, "end_dt": 1700600000,
                    "top_ranker": [{"user_key": "u", "user_id": 4294967297, "nickname": "n", "level": 9, "ranking": 1,
                                    "score": 6000000000}]},
        "block_list": [{"block_type": "RED", "count": 4}],
        "reward_list": [{"type": "ITEM", "id": 5, "value": 2, "is_bonus": true}, {"type": "CURRENCY", "id": 3, "value": 5}]})"));
    // Cut to 32 bits, 5000000123 would come out as 705032827.
    EXPECT_EQ(result.score, 5000000123);
    EXPECT_EQ(result.ranking.myRanking.ranking, 2);
    ASSERT_EQ(result.ranking.topRankers.size(), 1u);
    // This id is 2^32 + 1, so a 32-bit field would hold 1 and look like a valid user.
    EXPECT_EQ(result.ranking.topRankers[0].userId, 4294967297);
    EXPECT_EQ(result.ranking.topRankers[0].score, 6000000000);
    EXPECT_EQ(result.ranking.endTime, 1700600000);
    ASSERT_EQ(result.rewardList.size(), 2u);
    // The ITEM reward has id 5 and value 2 in the JSON, yet its price stays 0 and 0; the CURRENCY
    // reward below gets its id as price type and its value as price.
    EXPECT_FALSE(result.rewardList[0].isCurrency());
    EXPECT_EQ(result.rewardList[0].price.typeId, 0);
    EXPECT_EQ(result.rewardList[0].price.value, 0);
    EXPECT_TRUE(result.rewardList[0].isBonus);
    EXPECT_TRUE(result.rewardList[1].isCurrency());
    EXPECT_EQ(result.rewardList[1].price.typeId, 3);
    EXPECT_EQ(result.rewardList[1].price.value, 5);

    // An object, a text and a number stand where arrays belong. The first read had filled the
    // three lists, so their being empty also proves that the old entries were dropped.
    result.deserialize(json(R"({"block_list": {"block_type": "RED"}, "reward_list": "none", "ranking": {"top_ranker": 1}})"));
    EXPECT_TRUE(result.blockList.empty()) << "a list that is no array reads as none";
    EXPECT_TRUE(result.rewardList.empty());
    EXPECT_TRUE(result.ranking.topRankers.empty());
}

TEST_F(BlockGameRecords, TheGameDetailSendsItsTotalsAsSixtyFourBitsAndLeavesEmptyListsOut) {
    BlockGame::BlockGameRecord record;
    record.craneType = "NORMAL";
    // The whole objects are compared, so a score_list or block_list member would fail this even as
    // an empty array.
    EXPECT_EQ(record.toJson(), json(R"({"total_score": 0, "total_bonus_score": 0, "total_combo_score": 0,
        "total_play_time": 0, "total_combo_count": 0, "total_crane_count": 0, "mission_count": 0,
        "total_capsule_count": 0, "crane_type": "NORMAL"})"));

    record.totalScore = 5000000123;
    record.totalPlayTime = 4294967296 + 5;
    // The four values fill the entry in member order: touch interval, crane score, bonus score and
    // combo score, as the JSON expected below pairs them.
    record.scoreList.push_back({4294967296, 30, 20, 10});
    record.blockList.push_back({"RED", 4});
    const Json::Value detail = record.toJson();
    EXPECT_TRUE(detail["total_score"].isInt64());
    EXPECT_EQ(detail["total_score"].asInt64(), 5000000123);
    EXPECT_EQ(detail["total_play_time"].asInt64(), 4294967301);
    EXPECT_EQ(detail["score_list"], json(R"([{"touch_interval": 4294967296, "crane_score": 30, "bonus_score": 20,
                                               "combo_score": 10}])"));
    EXPECT_EQ(detail["block_list"], json(R"([{"block_type": "RED", "count": 4}])"));
}

TEST_F(BlockGameRecords, CraneTypeNamesAreClampedToTheFourLevels) {
    // The levels run from 0, NORMAL, to 3, GOLD, so -1 is raised to 0 and 9 lowered to 3, while 2
    // is in range and stays SILVER.
    EXPECT_STREQ(BlockGame::craneTypeName(-1), "NORMAL");
    EXPECT_STREQ(BlockGame::craneTypeName(2), "SILVER");
    EXPECT_STREQ(BlockGame::craneTypeName(9), "GOLD");
}

}  // namespace
