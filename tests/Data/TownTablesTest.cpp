/*
 * Parses toy tower, collection, town reward, unlock and candy product rows through data() and
 * checks how lookups treat repeated keys, unknown words, gaps and wrongly typed fields. A row that
 * is present but grants nothing is still found by its getter, while the matching is... check
 * answers false, so the two calls are not interchangeable.
 */
#include <gtest/gtest.h>

#include "Data/TbTownRecords.h"
#include "tests/Data/DataTest.h"

#include "engine/base/Log.h"
#include "tests/Data/StaticDataTest.h"

namespace data_test {
namespace {

class TownTablesTest : public DataTest {};

TEST_F(TownTablesTest, TowersByKeyColourAndMaximum) {
    EXPECT_EQ(data()->getToyTowerMaxLevel(), -1);
    data()->setTbToyTowerList(json(R"([
        {"object_id": 9, "object_level": 2, "tower_property": "BLUE", "color_1": "RED", "color_count_1": 3},
        {"object_id": 7, "object_level": 5, "tower_property": "BLUE"},
        {"object_id": 7, "object_level": 1, "tower_property": "BLUE", "color_2": "MAUVE"},
        {"object_id": 7, "object_level": 1, "tower_property": "RED"}])"));
    EXPECT_EQ(data()->getToyTowerMaxLevel(), 5);
    // The colour lookup goes by tower_property and picks the lowest object id and level, not the
    // first row in the document: (7, 1) wins over (7, 5) and (9, 2).
    const tbToyTower* blue = data()->getTbToyTowerFromColor(COLOR_BLUE);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->objectId, 7);
    EXPECT_EQ(blue->objectLevel, 1);
    // An unknown colour word such as "MAUVE" falls back to COLOR_ALL and the row is kept.
    EXPECT_EQ(blue->color2, COLOR_ALL);
    EXPECT_EQ(data()->getTbToyTowerFromColor(COLOR_RED), nullptr);  // the repeated key kept its first row
    EXPECT_EQ(data()->getTbToyTowerList(9, 2)->colorCount1, 3);
}

TEST_F(TownTablesTest, CollectionsAndTheirConversions) {
    data()->setTbToyCollectionList(json(R"([{"collection_id": 1, "toy_id_1": 5, "toy_id_3": 7,
        "reward_type": "CURRENCY", "reward_value": 4}, {"collection_id": 2, "reward_type": "WHATEVER"}])"));
    // The absent toy_id_2 leaves no placeholder, so a position in the list does not tell which
    // numbered field a toy came from.
    EXPECT_EQ(data()->getTbToyCollectionList(1)->toyIdList, (std::vector<int>{5, 7}));
    EXPECT_EQ(data()->getTbToyCollectionList(1)->rewardType, PRODUCT_CURRENCY);
    EXPECT_TRUE(data()->getTbToyCollectionList(2)->toyIdList.empty());
    EXPECT_EQ(data()->getTbToyCollectionList(2)->rewardType, PRODUCT_NONE);
    // Matching is case-sensitive. "NONE" and "limited" both give category 0, but only the
    // unrecognised word is reported in the log.
    const struct {
        const char* text;
        int category;
        bool reported;
    } cases[] = {{"LIMITED", 1, false}, {"EXCLUDE", 4, false}, {"NONE", 0, false}, {"limited", 0, true}};
    for (const auto& c : cases) {
        // Clearing the log for each case keeps an earlier report from being counted against a
        // later word.
        engine::engineLog().clear();
        EXPECT_EQ(tbToyCollection::getCategoryType(c.text), c.category) << c.text;
        EXPECT_EQ(engineLogContains("Assert failed: None Data Type"), c.reported) << c.text;
    }
    EXPECT_EQ(tbToyCollection::getRewardStatusType("RECEIVED"), tbToyCollection::RECEIVED);
}

TEST_F(TownTablesTest, TownRewardSlotsAndUnlocks) {
    data()->setTbTownRewardList(json(R"([
        {"level": 2, "rewardType1": "CURRENCY", "rewardId1": 1, "rewardValue1": 3, "rewardType2": "NONE",
         "rewardType3": "ITEM", "rewardId3": 501, "rewardValue3": 1},
        {"level": 3, "rewardType1": "NONE", "rewardType2": "NONE", "rewardType3": "NONE", "rewardType4": "NONE"}])"));
    const tbTownRewardInfo* two = data()->getTbTownRewardList(2);
    ASSERT_NE(two, nullptr);
    // The "NONE" in slot 2 leaves no gap between the real rewards: the item of slot 3 moves up to
    // index 1, and a PRODUCT_NONE entry ends the list. Readers must therefore check the type and
    // not take an index for a slot number.
    ASSERT_EQ(two->rewards.size(), 3u);
    EXPECT_EQ(two->rewards[0].type, PRODUCT_CURRENCY);
    EXPECT_EQ(two->rewards[1].type, PRODUCT_ITEM);
    EXPECT_EQ(two->rewards[1].id, 501);
    EXPECT_EQ(two->rewards[2].type, PRODUCT_NONE);
    EXPECT_NE(data()->getTbTownRewardList(3), nullptr);
    // All four slots of level 3 are "NONE", so the row exists but counts as no reward.
    EXPECT_FALSE(data()->isTbTownRewardList(3));
    EXPECT_TRUE(data()->isTbTownRewardList(2));

    data()->setTbTownUnlockList(json(R"([{"level": 4, "tb_object_list": [], "tb_item_list": []},
        {"level": 5, "tb_object_count_list": [{"object_id": 1, "town_level": 5, "object_limit": 2}]},
        {"level": 6, "tb_object_list": "not a list"}])"));
    EXPECT_NE(data()->getTbTownUnlockList(4), nullptr);
    EXPECT_FALSE(data()->isTbTownUnlockList(4));
    // A single object limit is enough to make a level count as an unlock, even with no object or
    // item list.
    EXPECT_TRUE(data()->isTbTownUnlockList(5));
    EXPECT_EQ(data()->getTbTownUnlockList(5)->objectCounts[0].objectLimit, 2);
    // Text where a list is expected is read as no entries, giving the same answer as the empty
    // lists of level 4.
    EXPECT_FALSE(data()->isTbTownUnlockList(6));
}

TEST_F(TownTablesTest, CandyProductsByIdKeepTheFirstRow) {
    data()->setTbCandyProductList(json(R"([{"product_id": 301, "candy_amount": 10, "make_time": 7000000000},
                                           {"product_id": 301, "candy_amount": 99}])"));
    EXPECT_EQ(data()->getTbCandyProductList(301)->candyAmount, 10);
    // 7000000000 is above the 32-bit unsigned maximum of 4294967295, so the make time has to stay
    // 64 bits wide from parsing to getter.
    EXPECT_EQ(data()->getTbCandyProductList(301)->getMakeTime(), 7000000000);
    EXPECT_EQ(data()->getTbCandyProductList().size(), 1u);
    EXPECT_EQ(data()->getTbCandyProductList(1), nullptr);
}

}  // namespace
}  // namespace data_test
