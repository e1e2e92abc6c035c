// The prizes of one drawn machine: the best rank, the reading that refuses what the inventory cannot take,
// and the inventory moves of each prize kind.
#include "Gacha/GachaPrizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// Checks the prize handling without a stage, from the JSON of a draw to the inventory. The static
// tables set up here decide which ids count as known, so GachaPrizes::read can accept or refuse a
// reward list against them. Its output vector then goes to GachaPrizes::apply, which changes
// InventoryMgr. The rank tests need no JSON and build their rewards through ranked().
class GachaPrizesTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DataMgr* data = DataMgr::instance();
        data->getTbFactor()->maxCurrency = 2000000000;
        data->setTbItem(testkit::json(R"([{"item_id": 503, "type": "TOY_BALL"}, {"item_id": 601, "type": "EXPAND"}])"));
        data->setTbObject(testkit::json(R"([{"object_id": 3001, "object_type": "DECORATION",
            "object_resource_code": "deco_lamp"}, {"object_id": 1001, "object_type": "DECORATION",
            "object_resource_code": "deco_bench"}])"));
        // Object 1001 has different slot counts at levels 1 and 2, so the slot count read later
        // tells which row was used. Object 3001 has no row at all, for the fallback.
        data->setTbObjectBalance(testkit::json(R"([{"object_id": 1001, "object_level": 1, "slot_count": 2},
            {"object_id": 1001, "object_level": 2, "slot_count": 3}])"));
    }
    static std::vector<Reward> ranked(const std::vector<std::string>& ranks) {
        std::vector<Reward> rewards;
        for (const std::string& rank : ranks) {
            Reward reward;
            reward.rank = rank;
            rewards.push_back(reward);
        }
        return rewards;
    }
    // Wraps the list in a draw element of machine 101 and checks the verdict of GachaPrizes::read.
    // The rewards are returned in both cases, so a caller can also see what a refusal leaves
    // behind.
    static std::vector<Reward> read(const char* rewardList, bool expectedSound) {
        Json::Value element(Json::objectValue);
        element["gacha_id"] = 101;
        element["reward_list"] = testkit::json(rewardList);
        std::vector<Reward> rewards;
        EXPECT_EQ(GachaPrizes::read(element, rewards), expectedSound) << rewardList;
        return rewards;
    }
};

struct RankCase {
    std::vector<std::string> ranks;
    const char* best;
};

TEST_F(GachaPrizesTest, TheBestRankFollowsSThenAThenBThenCAndAnUnknownOrEmptyRankNeverWins) {
    // Ranks match exactly: "SS" does not count as S nor "a" as A, so the list of four unknown
    // ranks falls back to "C", as the empty list does.
    const RankCase cases[] = {
        {{"B", "A", "C"}, "A"},
        {{"B", "S", "A"}, "S"},
        {{"C", "B"}, "B"},
        {{}, "C"},
        {{"", "A"}, "A"},
        {{""}, "C"},
        {{"Z", "D", "SS", "a"}, "C"},
        {{"A", "Z", ""}, "A"},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ranks));
        EXPECT_EQ(GachaPrizes::bestRank(ranked(c.ranks)), c.best);
    }
}

struct ReadCase {
    const char* label;
    const char* rewardList;
    bool sound;
};

TEST_F(GachaPrizesTest, APrizeTheInventoryCannotTakeRefusesTheWholeDraw) {
    // 4294967799 is 2^32 + 503, so cutting it to 32 bits would give the known item 503; the id has
    // to be checked before it is narrowed. In the negative coins case a sound prize comes first,
    // which shows that one bad prize discards those read before it.
    const ReadCase cases[] = {
        {"every kind known", R"([{"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"},
            {"type": "ITEM", "id": 503, "value": 1}, {"type": "OBJECT_UPGRADE", "id": 601, "value": 1},
            {"type": "OBJECT", "id": 3001, "value": 0}])", true},
        {"an unknown kind is left to the apply step", R"([{"type": "TOY", "id": 29, "value": 1}])", true},
        {"no prizes", "[]", true},
        {"negative coins", R"([{"type": "ITEM", "id": 503, "value": 1}, {"type": "CURRENCY", "id": 2, "value": -5}])", false},
        {"negative item count", R"([{"type": "ITEM", "id": 503, "value": -1}])", false},
        {"unknown item", R"([{"type": "ITEM", "id": 99999, "value": 1}])", false},
        {"unknown upgrade item", R"([{"type": "OBJECT_UPGRADE", "id": 99999, "value": 1}])", false},
        {"unknown object", R"([{"type": "OBJECT", "id": 99999, "value": 1}])", false},
        {"unknown currency", R"([{"type": "CURRENCY", "id": 99, "value": 1}])", false},
        {"a currency the inventory holds no count of", R"([{"type": "CURRENCY", "id": 7, "value": 1}])", false},
        {"an id past 32 bits", R"([{"type": "ITEM", "id": 4294967799, "value": 1}])", false},
        {"a negative id", R"([{"type": "ITEM", "id": -503, "value": 1}])", false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<Reward> rewards = read(c.rewardList, c.sound);
        if (!c.sound) {
            EXPECT_TRUE(rewards.empty());
        }
    }
    // A numeric id may also arrive as text: "503" must read as the number 503.
    const std::vector<Reward> rewards = read(R"([{"type": "ITEM", "id": "503", "value": 2, "rank": "S"}])", true);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].id, 503) << "an id sent as a text";
    EXPECT_EQ(rewards[0].value, 2);
    EXPECT_EQ(rewards[0].rank, "S");
}

TEST_F(GachaPrizesTest, EachPrizeMovesTheInventoryOnceAndAnObjectComesAtLevelOneWithItsBalanceSlots) {
    InventoryMgr* inventory = InventoryMgr::instance();
    // Starting from 10 coins, a prize of 100 must end at 110, which tells adding from overwriting
    // and from adding twice.
    inventory->setCurrency(CURRENCY_COIN, 10, 0);
    GachaPrizes::apply(read(R"([{"type": "CURRENCY", "id": 2, "value": 100}, {"type": "ITEM", "id": 503, "value": 2},
        {"type": "OBJECT_UPGRADE", "id": 601, "value": 1}, {"type": "OBJECT", "id": 1001, "value": 1},
        {"type": "OBJECT", "id": 3001, "value": 2}, {"type": "TOY", "id": 29, "value": 1}])", true));
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), 110);
    EXPECT_EQ(inventory->getItemCount(503), 2);
    EXPECT_EQ(inventory->getItemCount(601), 1);
    // getObjectCount fills these three and returns whether it found the object at that level,
    // hence the ASSERT before they are read.
    int mapped = 0, mappable = 0, max = 0;
    ASSERT_TRUE(inventory->getObjectCount(1001, 1, mapped, mappable, max));
    EXPECT_EQ(mappable, 1);
    EXPECT_EQ(max, 1);
    // The level 1 row gives 2 slots; a 3 here would mean the level 2 row was taken.
    EXPECT_EQ(inventory->getObjectSlotCount(1001, 1), 2) << "the level-1 balance row's slots";
    ASSERT_TRUE(inventory->getObjectCount(3001, 1, mapped, mappable, max));
    EXPECT_EQ(mappable, 2);
    EXPECT_EQ(inventory->getObjectSlotCount(3001, 1), 1) << "one slot without a balance row";
    // The TOY prize passes read() and is met only here: apply logs it, and the five prizes before
    // it have still been granted.
    EXPECT_TRUE(engineLogContains("Assert failed: Unknown box gacha reward type."));
}

}  // namespace
