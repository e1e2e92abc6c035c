/*
 * Loads the lobby, block and exchange offer tables from JSON text and checks the rows and lookups
 * of the data manager. All three keep table order, and a lookup takes the first row that matches
 * or answers null. Single rows are also parsed directly to check how their texts and pairs are
 * converted. The last test adds the exchanger, which keeps pointers into the block and offer
 * tables and has to follow when either one is replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/BlockAssemblyInfo.h"
#include "Data/BlockExchangeInfo.h"
#include "Data/GameCycleLobbyInfo.h"
#include "Exchanger/ExchangerDataManager.h"
#include "engine/base/Log.h"
#include "tests/Data/DataTest.h"

namespace data_test {
namespace {

class GameCycleTablesTest : public DataTest {};

TEST_F(GameCycleTablesTest, LobbyRowsKeepTableOrderAndTheLookupsFindTheFirst) {
    data()->setGameCycleLobbyInfos(json(R"([
        {"game_cycle_type_id": 7, "game_cycle_type": "GC_GACHA_REWARD", "game_cycle_title": "T", "game_cycle_img": "img"},
        {"game_cycle_type_id": 3, "game_cycle_type": "GC_BLOCK_MACHINE", "game_use_energy": 5, "game_retry_cost": 10,
         "game_retry_bonus": 5},
        {"game_cycle_type_id": 4, "game_cycle_type": "GC_BLOCK_MACHINE", "game_use_energy": 9},
        {"game_cycle_type_id": 5, "game_cycle_type": "GC_SOMETHING_ELSE", "game_use_energy": "5"}])"));
    ASSERT_NE(data()->getGameCycleLobbyInfo(0), nullptr);
    // Index 0 is the row written first, with type id 7, so the rows are not sorted by id.
    EXPECT_EQ(data()->getGameCycleLobbyInfo(0)->type, GameCycleLobbyInfo::GC_GACHA_REWARD);
    EXPECT_EQ(data()->getGameCycleLobbyInfo(0)->gameCycleTitle, "T");
    EXPECT_EQ(data()->getGameCycleLobbyInfo(0)->gameCycleImg, "img");
    // Four rows have the indexes 0 to 3; the numbers just outside on both sides give null.
    EXPECT_EQ(data()->getGameCycleLobbyInfo(-1), nullptr);
    EXPECT_EQ(data()->getGameCycleLobbyInfo(4), nullptr);

    const GameCycleLobbyInfo* machine = data()->getGameCycleLobbyInfoByType(GameCycleLobbyInfo::GC_BLOCK_MACHINE);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->gameCycleTypeId, 3) << "two block machine rows: the first";
    EXPECT_EQ(machine->gameUseEnergy, 5);
    EXPECT_EQ(machine->gameRetryCost, 10);
    EXPECT_EQ(machine->gameRetryBonus, 5);

    const GameCycleLobbyInfo* other = data()->getGameCycleLobbyInfoById(5);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->type, GameCycleLobbyInfo::GC_NONE) << "an unknown kind";
    // The text of an unknown kind is kept even though its type number falls back to GC_NONE.
    EXPECT_EQ(other->gameCycleType, "GC_SOMETHING_ELSE");
    EXPECT_EQ(data()->getGameCycleLobbyInfoById(99), nullptr);
    EXPECT_EQ(data()->getGameCycleLobbyInfoByType(GameCycleLobbyInfo::GC_BLOCK_EXCHANGE), nullptr);

    // A single object in place of a list replaces the four rows with none, although it looks like
    // a valid row.
    data()->setGameCycleLobbyInfos(json(R"({"game_cycle_type_id": 3})"));
    EXPECT_EQ(data()->getGameCycleLobbyInfo(0), nullptr) << "a table that is no list empties the rows";
}

TEST_F(GameCycleTablesTest, BlockRowsReadTheirLevelColourAndCurrencyTexts) {
    // Each text has its own fallback: an unknown colour becomes COLOR_ALL and an unknown or
    // missing currency CURRENCY_NONE, both without this message. Only the level type logs a failed
    // check, for an unknown text such as "HUGE" as well as for a missing one.
    const struct {
        const char* row;
        COLOR_TYPE color;
        int levelType;
        CURRENCY_TYPE currency;
        bool failedCheck;
    } cases[] = {
        {R"({"block_type": "RED", "block_level_type": "TINY", "combine_currency_type": "COIN"})", COLOR_RED,
         BlockAssemblyInfo::TINY, CURRENCY_COIN, false},
        {R"({"block_type": "BLUE", "block_level_type": "SMALL", "combine_currency_type": "GEM"})", COLOR_BLUE,
         BlockAssemblyInfo::SMALL, CURRENCY_GEM, false},
        {R"({"block_type": "VIOLET", "block_level_type": "MEDIUM"})", COLOR_VIOLET, BlockAssemblyInfo::MEDIUM,
         CURRENCY_NONE, false},
        {R"({"block_type": "PINK", "block_level_type": "LARGE", "combine_currency_type": "PEARL"})", COLOR_ALL,
         BlockAssemblyInfo::LARGE, CURRENCY_NONE, false},
        {R"({"block_type": "RED", "block_level_type": "HUGE"})", COLOR_RED, BlockAssemblyInfo::LEVEL_TYPE_UNKNOWN,
         CURRENCY_NONE, true},
        {R"({"block_type": "RED"})", COLOR_RED, BlockAssemblyInfo::LEVEL_TYPE_UNKNOWN, CURRENCY_NONE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The log is emptied for each row because the last check also expects the message to be
        // absent; one left over from an earlier row would make that fail.
        engine::engineLog().clear();
        const BlockAssemblyInfo block = BlockAssemblyInfo::fromJson(json(c.row));
        EXPECT_EQ(block.color, c.color);
        EXPECT_EQ(block.levelType, c.levelType);
        EXPECT_EQ(block.combineCurrency, c.currency);
        EXPECT_EQ(engineLogContains("invalid Block Level type."), c.failedCheck);
    }
}

TEST_F(GameCycleTablesTest, BlockRowsKeepTableOrderWithEveryFieldAndTheLookupsFindTheFirst) {
    // Id 702 appears twice, with different colours, levels and level types, so the fields checked
    // below show which of the two rows was found.
    data()->setBlockAssemblyInfo(json(R"([
        {"block_id": 702, "block_type": "RED", "block_level": 2, "block_level_type": "SMALL",
         "combine_sub_block_count": 3, "combine_currency_type": "COIN", "combine_currency_type_id": 2,
         "combine_currency_value": 100},
        {"block_id": 701, "block_type": "RED", "block_level": 1, "block_level_type": "TINY"},
        {"block_id": 702, "block_type": "BLUE", "block_level": 4, "block_level_type": "LARGE"}])"));
    ASSERT_EQ(data()->getBlockAssemblyInfos().size(), 3u);
    EXPECT_EQ(data()->getBlockAssemblyInfos()[1].blockId, 701) << "table order, no sorting";
    const BlockAssemblyInfo* block = data()->getBlockAssemblyInfo(702);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->color, COLOR_RED) << "two rows of one id: the first";
    EXPECT_EQ(block->blockType, "RED");
    EXPECT_EQ(block->blockLevel, 2);
    EXPECT_EQ(block->blockLevelType, "SMALL");
    EXPECT_EQ(block->combineSubBlockCount, 3);
    EXPECT_EQ(block->combineCurrencyTypeName, "COIN");
    EXPECT_EQ(block->combineCurrencyTypeId, 2);
    EXPECT_EQ(block->combineCurrencyValue, 100);
    EXPECT_EQ(data()->getBlockAssemblyInfo(799), nullptr);

    data()->setBlockAssemblyInfo(json(R"({"block_id": 702})"));
    EXPECT_TRUE(data()->getBlockAssemblyInfos().empty()) << "a table that is no list empties the rows";
}

TEST_F(GameCycleTablesTest, AnOfferRequiresThePairsWhoseBlockIsNamedInTheirOrder) {
    using Needs = std::vector<BlockExchangeInfo::Requirement>;
    // A pair counts only if its block id is present and not 0. In the second case the middle pair
    // is dropped together with its count of 5, and block 712 moves up to second place. The count
    // does not decide: 714 stays with a count of 0, while a count without a block gives nothing.
    // An id written as text, "701", is read as a number.
    const struct {
        const char* row;
        Needs needs;
    } cases[] = {
        {R"({"block_id_1": 701, "block_count_1": 3, "block_id_2": 711, "block_count_2": 2, "block_id_3": 712,
             "block_count_3": 1})",
         {{701, 3}, {711, 2}, {712, 1}}},
        {R"({"block_id_1": 701, "block_count_1": 3, "block_id_2": 0, "block_count_2": 5, "block_id_3": 712,
             "block_count_3": 1})",
         {{701, 3}, {712, 1}}},
        {R"({"block_id_3": 714, "block_count_3": 0})", {{714, 0}}},
        {R"({"block_count_1": 4})", {}},
        {R"({"block_id_1": "701", "block_count_1": 2})", {{701, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Comparing the vectors covers the number of pairs, their values and their order at once.
        EXPECT_EQ(BlockExchangeInfo::fromJson(json(c.row)).requirements, c.needs);
    }
}

TEST_F(GameCycleTablesTest, OffersKeepTableOrderAndTheLookupFindsTheFirstForItsItem) {
    // The order numbers run 2, 1, 3, so sorting by them would put item 501 first; it is expected
    // at index 1, where the table has it.
    data()->setBlockExchangeInfo(json(R"([
        {"item_id": 503, "block_id_1": 704, "block_count_1": 1, "order_seq": 2, "is_visible": false},
        {"item_id": 501, "block_id_1": 702, "block_count_1": 1, "order_seq": 1, "is_visible": true},
        {"item_id": 503, "block_id_1": 701, "block_count_1": 9, "order_seq": 3, "is_visible": true}])"));
    ASSERT_EQ(data()->getBlockExchangeInfos().size(), 3u);
    EXPECT_EQ(data()->getBlockExchangeInfos()[1].itemId, 501);
    const BlockExchangeInfo* offer = data()->getBlockExchangeInfo(503);
    ASSERT_NE(offer, nullptr);
    // The order number 2 identifies the first row for item 503. It is found although it is not
    // visible and a visible offer for the same item follows, so this lookup does not filter by
    // visibility.
    EXPECT_EQ(offer->orderSeq, 2);
    EXPECT_FALSE(offer->isVisible);
    EXPECT_EQ(offer->blockId1, 704);
    EXPECT_EQ(data()->getBlockExchangeInfo(502), nullptr);
}

// The exchanger holds pointers into both tables: replacing either one has it read them again.
TEST_F(GameCycleTablesTest, EitherBlockTableReplacedHasTheExchangerReadBothAgain) {
    // The exchanger has to exist before the tables are set, because setting a table is what makes
    // it read them. Nothing in this test asks it to refresh directly.
    Singleton<ExchangerDataManager>::construct<ExchangerDataManager>();
    ExchangerDataManager* exchanger = ExchangerDataManager::instance();
    data()->setBlockAssemblyInfo(json(R"([{"block_id": 701, "block_type": "RED", "block_level_type": "TINY"}])"));
    data()->setBlockExchangeInfo(json(R"([{"item_id": 501, "is_visible": true}, {"item_id": 502}])"));
    EXPECT_EQ(exchanger->getBlockAssemblyInfo(COLOR_RED).size(), 1u);
    // Item 502 has no "is_visible" key, and that counts as not visible, so only the offer for 501
    // remains.
    ASSERT_EQ(exchanger->getBlockExchangeInfo(COLOR_ALL).size(), 1u) << "the invisible offer is not held";

    // Only the block table changes here. The red block has to disappear from the exchanger and the
    // two blue ones appear, in table order, with 712 at index 1.
    data()->setBlockAssemblyInfo(json(R"([{"block_id": 711, "block_type": "BLUE", "block_level_type": "TINY"},
        {"block_id": 712, "block_type": "BLUE", "block_level_type": "SMALL"}])"));
    EXPECT_TRUE(exchanger->getBlockAssemblyInfo(COLOR_RED).empty());
    ASSERT_EQ(exchanger->getBlockAssemblyInfo(COLOR_BLUE).size(), 2u);
    EXPECT_EQ(exchanger->getBlockAssemblyInfo(COLOR_BLUE)[1]->blockId, 712);

    // Now only the offers change: an empty list has to leave the exchanger without any.
    data()->setBlockExchangeInfo(json(R"([])"));
    EXPECT_TRUE(exchanger->getBlockExchangeInfo(COLOR_ALL).empty());
    // The test created this singleton, so it also takes it down, before the tables its pointers
    // lead into are gone.
    Singleton<ExchangerDataManager>::destruct();
}

}  // namespace
}  // namespace data_test
