#pragma once
// A crane game on the in-game screen without its layer: the rules, a team of two red bears (gauge
// bonuses 10 and 5) and a blue cat, owned in the toy registry, and the screen on the running scene, open,
// its draws seeded. Frames step the crane, the clock and the board's delays.
#include <string>

#include <json/value.h>

#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRandom.h"
#include "BlockGame/BlockGameUI.h"
#include "Util/GameRandom.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/JsonText.h"

namespace block_play_test {

constexpr int64_t kRedBear1 = 501;
constexpr int64_t kRedBear2 = 502;
constexpr int64_t kBlueCat = 503;
constexpr std::uint32_t kSeed = 20240101;

// 12 drops of 30 s; combos [10, 20, 30]; the crane levels at 1, 2 and 4 capsules; two missions.
inline const char* rules() {
    return R"({"result": true, "default_score": 10, "mission_gauge_score": 10, "block_matching_score": 20,
        "base": {"default_count": 12, "limit": 30},
        "special_item": {"firecracker": {"condition": {"corndog": 3}, "bonus_score": 100},
                         "bomb": {"condition": {"firecracker": 2}, "bonus_score": 200},
                         "megabomb": {"condition": {"specialitem": 3}, "bonus_score": 500}},
        "crane": {"BRONZE": {"condition": 1, "score_bonus": 300, "double_hit_block_prob": 0, "crane_bonus": 3, "buff_bonus": 5},
                  "SILVER": {"condition": 2, "score_bonus": 600, "double_hit_block_prob": 0, "crane_bonus": 3, "buff_bonus": 10},
                  "GOLD": {"condition": 4, "score_bonus": 900, "double_hit_block_prob": 0, "crane_bonus": 3, "buff_bonus": 15}},
        "combo_score": {"1": 10, "2": 20, "3": 30},
        "mission": {"1": {"game_type": "CRANE", "mission_id": 1, "total_exp": 25, "block_count": 2},
                    "2": {"game_type": "CRANE", "mission_id": 2, "total_exp": 60, "block_count": 3}}})";
}

class PlayFixture : public toy_test::ToyFixture {
protected:
    void SetUp() override {
        ToyFixture::SetUp();
        add(kRedBear1, toy_test::kBear, 3);
        add(kRedBear2, toy_test::kBear, 2);
        add(kBlueCat, toy_test::kCat, 1);
        BlockGameMgr* manager = BlockGameMgr::instance();
        manager->setBlockToy(testkit::json(R"([
            {"toy_id": 11, "toy_client_action_id": 501, "bonus_count": 1, "bonus_gauge": 10, "remain_time": 0},
            {"toy_id": 11, "toy_client_action_id": 502, "bonus_count": 0, "bonus_gauge": 5, "remain_time": 0},
            {"toy_id": 12, "toy_client_action_id": 503, "bonus_count": 0, "bonus_gauge": 0, "remain_time": 0}])"));
        manager->setLobbySlotToyActionId(0, kRedBear1);
        manager->setLobbySlotToyActionId(1, kRedBear2);
        manager->setLobbySlotToyActionId(2, kBlueCat);
    }

    // The screen on the running scene, opened on these rules with the town's draws from the seed; it
    // replaces an earlier one, as the game layer does (the board's reports reach every screen).
    BlockGameUI* openScreen(const std::string& rulesText = rules(), std::uint32_t seed = kSeed) {
        if (screen) screen->removeFromParent();
        BlockGameMgr::instance()->setBlockGameInfo(testkit::json(rulesText));
        GameRandom::seed(seed);
        screen = BlockGameUI::createByCCB();
        if (!screen) return nullptr;
        scene()->addChild(screen);
        screen->open();
        return screen;
    }

    // The screen open and the game started: a fresh board, the crane moving right from x 0.
    BlockGameUI* startGame(const std::string& rulesText = rules(), std::uint32_t seed = kSeed) {
        if (!openScreen(rulesText, seed)) return nullptr;
        screen->newGame();
        return screen;
    }

    BGBoard* board() const { return screen->getGameBoard(); }

    // The crane moved over the column (and the frame that samples it run).
    void craneOver(int column) {
        screen->getCraneNode()->setPositionX(BlockGame::kCellWidth * static_cast<float>(column));
        step();
    }

    // Frames until the drop has resolved and the crane goes on (at most a minute of play).
    bool settle() {
        for (int frame = 0; frame < 3600; ++frame) {
            if (!screen->isTouchLocked() && !board()->isBusy()) return true;
            step();
        }
        return false;
    }

    // Every cell's kind, row by row from the crane row down: "01234/..." with "." for an empty cell.
    std::string kinds() const {
        std::string text;
        for (int row = BlockGame::kCraneRow; row >= 0; --row) {
            for (int col = 0; col < BlockGame::TM_COLS; ++col) {
                const BGBlock* block = board()->getBlock(row, col);
                text += block ? static_cast<char>('0' + block->getType()) : '.';
            }
            if (row > 0) text += '/';
        }
        return text;
    }

    // Plain kinds that form no group: the board's cells set by hand.
    void plainBoard() {
        for (int row = 0; row < BlockGame::TM_ROWS; ++row) {
            for (int col = 0; col < BlockGame::TM_COLS; ++col) {
                board()->getBlock(row, col)->setType(static_cast<BlockGame::BlockType>((row * 2 + col) % 4));
            }
        }
    }

    BlockGameUI* screen = nullptr;
};

}  // namespace block_play_test
