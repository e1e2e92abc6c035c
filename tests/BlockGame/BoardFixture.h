#pragma once
// A board on the running scene, dealt from a picture, with the repository's block layouts, rules whose
// firecracker and bomb conditions are out of reach unless a test sets them, the game's draws from a fixed
// seed, and every report the board sends recorded (cells, not pointers: a report's blocks may go).
#include <array>
#include <string>
#include <vector>

#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRandom.h"
#include "BlockGame/BlockGameTypes.h"
#include "engine/core/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace testkit {

struct BoardReport {
    int matchCount = 0;
    std::vector<BlockGame::BlockPos> capsules;
    std::vector<BlockGame::BlockPos> matched;
};

// Five rows of five, the top (crane) row first: a digit is a block kind, '.' a bomb, which never groups.
using BoardPicture = std::array<const char*, BlockGame::TM_ROWS>;

class BoardFixture : public GameTest {
protected:
    static constexpr std::uint32_t kSeed = 20240101;
    static constexpr int kUnreachable = 1000000;

    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        setSpecialConditions(kUnreachable, kUnreachable);
        BlockGameRandom::startGame(kSeed);
        _board = BGBoard::createBoard(BlockGame::TM_ROWS, BlockGame::TM_COLS);
        scene()->addChild(_board);
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        _matchListener = events->addCustomEventListener(BlockGame::kEventBoardHaveMatches, [this](engine::EventCustom* event) {
            const auto* data = static_cast<const BlockGame::EventMatchesData*>(event->getUserData());
            BoardReport report{data->matchCount, data->capsulePositions, {}};
            for (const BGBlock* block : data->matchedBlocks) report.matched.push_back(block->getPos());
            reports.push_back(report);
        });
        _readyListener = events->addCustomEventListener(BlockGame::kEventBoardIsReady, [this](engine::EventCustom*) { ++readyReports; });
    }

    void TearDown() override {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->removeEventListener(_matchListener);
        events->removeEventListener(_readyListener);
        GameTest::TearDown();
    }

    static void setSpecialConditions(int corndogsForFirecracker, int firecrackersForBomb) {
        BlockGameMgr::instance()->setBlockGameInfo(json(
            R"({"special_item": {"firecracker": {"condition": {"corndog": )" + std::to_string(corndogsForFirecracker) +
            R"(}}, "bomb": {"condition": {"firecracker": )" + std::to_string(firecrackersForBomb) + "}}}}"));
    }

    // Deals a board, then gives every cell the picture's kind.
    void deal(const BoardPicture& picture) {
        _board->removeAllBlocks();
        _board->generateBlocks();
        for (int row = 0; row < BlockGame::TM_ROWS; ++row) {
            const char* line = picture[BlockGame::kCraneRow - row];
            for (int col = 0; col < BlockGame::TM_COLS; ++col) {
                const char cell = line[col];
                block(row, col)->setType(cell == '.' ? BlockGame::BLOCK_BOMB : static_cast<BlockGame::BlockType>(cell - '0'));
            }
        }
    }

    BGBlock* block(int row, int col) const { return _board->getBlock(row, col); }

    // The board's kinds, the top row first, '-' for an empty cell.
    std::vector<std::string> kinds() const {
        std::vector<std::string> rows;
        for (int row = BlockGame::kCraneRow; row >= 0; --row) {
            std::string line;
            for (int col = 0; col < BlockGame::TM_COLS; ++col) {
                const BGBlock* cell = block(row, col);
                line += cell ? static_cast<char>('0' + cell->getType()) : '-';
            }
            rows.push_back(line);
        }
        return rows;
    }

    int blockCount() const {
        int count = 0;
        for (int row = 0; row < BlockGame::TM_ROWS; ++row) {
            for (int col = 0; col < BlockGame::TM_COLS; ++col) count += block(row, col) ? 1 : 0;
        }
        return count;
    }

    BGBoard* _board = nullptr;
    std::vector<BoardReport> reports;
    int readyReports = 0;

private:
    engine::EventListenerCustom* _matchListener = nullptr;
    engine::EventListenerCustom* _readyListener = nullptr;
};

}  // namespace testkit
