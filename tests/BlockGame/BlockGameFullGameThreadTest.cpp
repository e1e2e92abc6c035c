// A whole crane game, headless, through the real dispatcher and the development server: the lobby's team
// plays, a scripted player taps whenever the crane is over its column and the board is ready, the clock
// forces the rest, the continue is declined and the result arrives. The same seed and the same script
// give the same boards after every drop and the same "tb_crane_game_end" body, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json/writer.h>

#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BlockGameContinueMsgBox.h"
#include "BlockGame/BlockGameRandom.h"
#include "BlockGame/BlockGameResultUI.h"
#include "BlockGame/BlockGameRewardUI.h"
#include "BlockGame/BlockGameUI.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "tests/BlockGame/BlockGameFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

constexpr std::uint32_t kTownSeed = 424242;
constexpr int kFramesBound = 60 * 60 * 10;  // ten minutes of play

struct PlayedGame {
    std::uint32_t seed = 0;
    std::vector<std::string> boards;  // after every drop, once the board has settled
    std::string endBody;
    int drops = 0;
};

class FullGameThread : public block_game_test::BlockGameFixture {
protected:
    static std::string kinds(const BGBoard* board) {
        std::string text;
        for (int row = BlockGame::kCraneRow; row >= 0; --row) {
            for (int col = 0; col < BlockGame::TM_COLS; ++col) {
                const BGBlock* block = board->getBlock(row, col);
                text += block ? static_cast<char>('0' + block->getType()) : '.';
            }
            if (row > 0) text += '/';
        }
        return text;
    }

    std::string lastEndBody() const {
        std::string found;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) {
                if (SafeJson::getString(action, "name") != "tb_crane_game_end") continue;
                Json::StreamWriterBuilder writer;
                writer["indentation"] = "";
                found = Json::writeString(writer, action["data"]);
            }
        }
        return found;
    }

    // One game from the lobby to the result, tapping over `column`.
    PlayedGame play(int column) {
        PlayedGame game;
        GameRandom::seed(kTownSeed);
        EXPECT_TRUE(loadGame());
        BlockGameLayer* layer = BlockGameMgr::instance()->getIngameLayer();
        BlockGameUI* screen = layer ? layer->getGameUI() : nullptr;
        if (!screen) {
            ADD_FAILURE() << "no game screen";
            return game;
        }
        game.seed = BlockGameRandom::getSeed();
        // a tap on the start board starts the game; then the crane moves
        testkit::tapAt(engine::Vec2(284.f, 160.f));
        for (int frame = 0; frame < kFramesBound && screen->getCraneNode()->getPositionX() <= 0.f; ++frame) step();
        BGBoard* board = screen->getGameBoard();
        bool dropping = false;
        for (int frame = 0; frame < kFramesBound && !screen->isGameOver(); ++frame) {
            const bool ready = !screen->isTouchLocked() && !board->isBusy();
            if (dropping && ready) {
                game.boards.push_back(kinds(board));
                dropping = false;
            }
            if (ready && screen->getCraneColumn() == column && screen->getLeftCount() > 0) {
                const int left = screen->getLeftCount();
                testkit::tapAt(board->convertToWorldSpace(engine::Vec2(BlockGame::kCellWidth * (column + 0.5f),
                                                                       BlockGame::kCellHeight * 4.5f)));
                if (screen->getLeftCount() < left) ++game.drops;
            }
            if (screen->isTouchLocked()) dropping = true;
            step();
        }
        if (dropping) game.boards.push_back(kinds(board));
        EXPECT_TRUE(screen->isGameOver());
        // the end board, then the continue box: declined
        for (int frame = 0; frame < kFramesBound && !layer->getContinueMsgBox(); ++frame) step();
        BlockGameContinueMsgBox* offer = layer->getContinueMsgBox();
        if (!offer) {
            ADD_FAILURE() << "no continue box";
            return game;
        }
        stepSeconds(1.0);  // its opening
        testkit::tap(CommonUtil::getChildByName<engine::Node>(offer, "btn_cancel"));
        stepSeconds(0.5);  // the button's bounce, then its handler
        EXPECT_TRUE(handleUntil([layer] { return layer->getResultUI() && layer->getResultUI()->isOpen(); }));
        game.endBody = lastEndBody();
        stepSeconds(1.0);  // its opening
        // the gold ticket's popup goes with a tap, then the exit
        const auto rewardPopupOpen = [layer] {
            return testkit::firstChildOf<BlockGameRewardUI>(layer->getResultUI()) != nullptr;
        };
        for (int popup = 0; popup < 5 && rewardPopupOpen(); ++popup) {
            testkit::tapAt(engine::Vec2(284.f, 160.f));
            stepSeconds(0.5);
        }
        testkit::tap(CommonUtil::getChildByName<engine::Node>(layer->getResultUI(), "btn_exit"));
        stepSeconds(0.5);
        return game;
    }
};

TEST_F(FullGameThread, TheSameSeedAndTapsReplayTheGameToTheByte) {
    const PlayedGame first = play(2);
    ASSERT_FALSE(first.endBody.empty());
    EXPECT_GE(first.drops, 1);
    EXPECT_EQ(first.boards.size(), static_cast<std::size_t>(
                                       SafeJson::getInt(testkit::json(first.endBody)["mini_game_data"]["game_detail"],
                                                        "total_crane_count")));
    EXPECT_EQ(layersOnStage(), 0) << "the result's exit takes the game away";
    const PlayedGame second = play(2);
    EXPECT_EQ(second.seed, first.seed);
    EXPECT_EQ(second.boards, first.boards);
    EXPECT_EQ(second.endBody, first.endBody);
    EXPECT_TRUE(engineLogContains("block game seed: " + std::to_string(first.seed)));
}

// What the host's script does: a tap on the start board, then taps at fixed intervals on the board's left
// half, knowing nothing of the board; the clock drops the rest. The taps that come after the end fall on
// the continue box's and the result's plain parts.
TEST_F(FullGameThread, TapsAtFixedIntervalsPlayAGameToTheContinueBox) {
    GameRandom::seed(kTownSeed);
    ASSERT_TRUE(loadGame());
    BlockGameLayer* layer = BlockGameMgr::instance()->getIngameLayer();
    BlockGameUI* screen = layer->getGameUI();
    testkit::tapAt(engine::Vec2(284.f, 160.f));
    const engine::Vec2 boardLeft(144.f, 138.f);  // frame pixel (288, 364)
    int taps = 0;
    for (; taps < 40 && !layer->getContinueMsgBox(); ++taps) {
        stepSeconds(2.0);
        testkit::tapAt(boardLeft);
    }
    for (int frame = 0; frame < kFramesBound && !layer->getContinueMsgBox(); ++frame) step();
    ASSERT_NE(layer->getContinueMsgBox(), nullptr);
    EXPECT_TRUE(screen->isGameOver());
    EXPECT_GE(screen->getGameRecord().totalCraneCount, 12);
    EXPECT_LT(taps, 40) << "the taps alone reach the end";
    testkit::tapAt(boardLeft);
    stepSeconds(0.5);
    EXPECT_NE(layer->getContinueMsgBox(), nullptr) << "a tap on the box's plain part neither continues nor declines";
    EXPECT_FALSE(layer->getUseContinue());
}

// The back button asks to quit only while the game waits for a drop: the quit box stops the clock and the
// crane; while a drop resolves, or once the game is over, it does nothing.
TEST_F(FullGameThread, TheBackButtonPausesARunningGameForTheQuitBoxOnly) {
    ASSERT_TRUE(loadGame());
    BlockGameLayer* layer = BlockGameMgr::instance()->getIngameLayer();
    BlockGameUI* screen = layer->getGameUI();
    testkit::tapAt(engine::Vec2(284.f, 160.f));
    stepSeconds(1.0);
    engine::Node* back = CommonUtil::getChildByName<engine::Node>(screen, "btn_back");
    ASSERT_NE(back, nullptr);

    screen->onTouchBegan(nullptr, nullptr);  // a drop: resolving
    ASSERT_TRUE(screen->isTouchLocked());
    testkit::tap(back);
    stepSeconds(0.5);
    EXPECT_EQ(layer->getConfirmMsgBox(), nullptr) << "while a drop resolves";
    for (int frame = 0; frame < kFramesBound && screen->isTouchLocked(); ++frame) step();

    testkit::tap(back);
    stepSeconds(0.5);
    ASSERT_NE(layer->getConfirmMsgBox(), nullptr);
    const float remain = screen->getRemainTime();
    const float x = screen->getCraneNode()->getPositionX();
    stepSeconds(2.0);
    EXPECT_FLOAT_EQ(screen->getRemainTime(), remain);
    EXPECT_FLOAT_EQ(screen->getCraneNode()->getPositionX(), x);
    layer->closeConfirmMsgBox();
    stepSeconds(0.5);
    EXPECT_LT(screen->getRemainTime(), remain) << "the clock goes on";

    screen->endGame();
    testkit::tap(back);
    stepSeconds(0.5);
    EXPECT_EQ(layer->getConfirmMsgBox(), nullptr) << "after the end";
}

}  // namespace
