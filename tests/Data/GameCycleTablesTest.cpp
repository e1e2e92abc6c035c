#include <gtest/gtest.h>

#include "Data/GameCycleLobbyInfo.h"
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
    EXPECT_EQ(data()->getGameCycleLobbyInfo(0)->type, GameCycleLobbyInfo::GC_GACHA_REWARD);
    EXPECT_EQ(data()->getGameCycleLobbyInfo(0)->gameCycleTitle, "T");
    EXPECT_EQ(data()->getGameCycleLobbyInfo(0)->gameCycleImg, "img");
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
    EXPECT_EQ(other->gameCycleType, "GC_SOMETHING_ELSE");
    EXPECT_EQ(data()->getGameCycleLobbyInfoById(99), nullptr);
    EXPECT_EQ(data()->getGameCycleLobbyInfoByType(GameCycleLobbyInfo::GC_BLOCK_EXCHANGE), nullptr);

    data()->setGameCycleLobbyInfos(json(R"({"game_cycle_type_id": 3})"));
    EXPECT_EQ(data()->getGameCycleLobbyInfo(0), nullptr) << "a table that is no list empties the rows";
}

}  // namespace
}  // namespace data_test
