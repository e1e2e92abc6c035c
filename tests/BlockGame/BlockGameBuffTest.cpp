// The special blocks the crane takes: the firecracker's column, the bomb's checkerboard, the synergies when
// a sweep catches another special block, the megabomb, their delays and points; and the capsules that a
// removal reaches: reward capsules, block capsules and the chain of bonus blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BlockGame/BlockGameCapsule.h"
#include "BlockGame/BlockGameCutScene.h"
#include "tests/BlockGame/BlockGamePlayFixture.h"
#include "tests/support/NodeReads.h"

namespace {

using BlockGame::BlockPos;

// Plays special blocks and capsules through the game screen and checks which blocks they mark,
// when the points arrive and what the counters show. SetUp starts a game and lays a plain board; a
// test then moves the crane and puts special blocks or capsules on chosen cells. From there it
// either calls setBuffEffectBlocks, which picks and marks blocks without a drop, or taps to drop
// the crane and steps time. The crane and the cells must be ready before the tap, since the drop
// takes what lies under the crane. Delays are checked just before and just after they are due.
class BuffTest : public block_play_test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_NE(startGame(), nullptr);
        plainBoard();
    }

    // Changes the kind of the block already in the cell, so the cell must not be empty.
    void put(BlockPos pos, BlockGame::BlockType kind) { board()->getBlock(pos.row, pos.col)->setType(kind); }

    BlockGameCapsule* capsuleAt(BlockPos pos, BlockGame::CapsuleType type) {
        board()->createCapsule(type, engine::Vec2(0.f, 0.f), pos, board()->getBlock(pos.row, pos.col));
        return board()->getCapsuleBlock(pos);
    }

    static bool holds(const std::vector<BGBlock*>& blocks, BlockPos pos) {
        return std::any_of(blocks.begin(), blocks.end(), [pos](const BGBlock* b) { return b->getPos() == pos; });
    }

    // A drop where the crane is now.
    bool tap() { return screen->onTouchBegan(nullptr, nullptr); }
};

TEST_F(BuffTest, PatternsAndSynergiesOfTheTakenSpecialBlock) {
    struct Special {
        BlockPos pos;
        BlockGame::BlockType kind;
    };
    struct Case {
        const char* name;
        int column;
        BlockGame::BuffType taken;
        std::vector<Special> others;
        BlockGame::BuffSynergyType synergy;
        std::size_t marked;
    };
    // Cells shared by two patterns count once. A firecracker in column 0 with a bomb marks 5 + 13
    // - 3 = 15, as rows 0, 2 and 4 are in both. Two firecrackers mark 5 + 5 - 1 = 9. A bomb over
    // column 3 marks 13 and its crane cell, and the caught firecracker's column 1 adds rows 0, 2
    // and 4, which makes 17.
    const Case cases[] = {
        {"firecracker alone: its column", 2, BlockGame::BUFF_FIRECRACKER, {}, BlockGame::BUFF_SYNERGY_NONE, 5},
        {"bomb over an odd column: 13 checkerboard cells and the crane cell", 1, BlockGame::BUFF_BOMB, {},
         BlockGame::BUFF_SYNERGY_NONE, 14},
        {"bomb over an even column: the crane cell is on the checkerboard", 2, BlockGame::BUFF_BOMB, {},
         BlockGame::BUFF_SYNERGY_NONE, 13},
        {"firecracker catching a bomb: the bomb pattern is added", 0, BlockGame::BUFF_FIRECRACKER,
         {{{1, 0}, BlockGame::BLOCK_BOMB}}, BlockGame::BUFF_SYNERGY_FIRECRACKER_BOMB, 15},
        {"firecracker catching a firecracker: its row is added", 0, BlockGame::BUFF_FIRECRACKER,
         {{{1, 0}, BlockGame::BLOCK_FIRECRACKER}}, BlockGame::BUFF_SYNERGY_FIRECRACKER_FIRECRACKER, 9},
        {"bomb catching a firecracker: its column is added", 3, BlockGame::BUFF_BOMB,
         {{{1, 1}, BlockGame::BLOCK_FIRECRACKER}}, BlockGame::BUFF_SYNERGY_BOMB_FIRECRACKER, 17},
        {"two others: the megabomb", 2, BlockGame::BUFF_FIRECRACKER,
         {{{0, 2}, BlockGame::BLOCK_BOMB}, {{3, 2}, BlockGame::BLOCK_FIRECRACKER}}, BlockGame::BUFF_SYNERGY_MEGABOMB, 25},
        {"bomb catching a bomb: the megabomb", 0, BlockGame::BUFF_BOMB, {{{2, 2}, BlockGame::BLOCK_BOMB}},
         BlockGame::BUFF_SYNERGY_MEGABOMB, 25},
        {"a synergy row reaching a third special block: the megabomb", 0, BlockGame::BUFF_FIRECRACKER,
         {{{2, 0}, BlockGame::BLOCK_FIRECRACKER}, {{2, 4}, BlockGame::BLOCK_BOMB}}, BlockGame::BUFF_SYNERGY_MEGABOMB, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plainBoard();
        // The pattern starts from the crane's column, so the crane has to stand there before the
        // call.
        craneOver(c.column);
        ASSERT_EQ(screen->getCraneColumn(), c.column);
        put({BlockGame::kCraneRow, c.column},
            c.taken == BlockGame::BUFF_BOMB ? BlockGame::BLOCK_BOMB : BlockGame::BLOCK_FIRECRACKER);
        for (const Special& other : c.others) put(other.pos, other.kind);
        std::vector<BGBlock*> blocks;
        std::vector<BlockPos> capsules;
        BlockGame::BuffSynergyType synergy = BlockGame::BUFF_SYNERGY_NONE;
        screen->setBuffEffectBlocks(c.taken, synergy, blocks, capsules);
        EXPECT_EQ(synergy, c.synergy);
        EXPECT_EQ(blocks.size(), c.marked);
        std::vector<BGBlock*> unique = blocks;
        // std::unique finds only equal neighbours, so the copy is sorted to bring duplicates
        // together.
        std::sort(unique.begin(), unique.end());
        EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "a block is marked once";
        EXPECT_TRUE(capsules.empty());
        if (c.synergy == BlockGame::BUFF_SYNERGY_MEGABOMB) {
            for (const BGBlock* block : blocks) EXPECT_EQ(block->getExplodeBuffType(), BlockGame::BUFF_EXPLODE_MEGABOMB);
        }
    }
}

TEST_F(BuffTest, ABombCatchingAFirecrackerSweepsItsWholeColumnAsAFirecracker) {
    craneOver(3);
    put({4, 3}, BlockGame::BLOCK_BOMB);
    put({1, 1}, BlockGame::BLOCK_FIRECRACKER);
    std::vector<BGBlock*> blocks;
    std::vector<BlockPos> capsules;
    BlockGame::BuffSynergyType synergy = BlockGame::BUFF_SYNERGY_NONE;
    screen->setBuffEffectBlocks(BlockGame::BUFF_BOMB, synergy, blocks, capsules);
    // Rows 1 and 3 of column 1 are on the bomb's checkerboard too. There the column's mark must
    // win, while {0, 0}, outside the column, keeps the bomb's.
    for (int row = 0; row < BlockGame::TM_ROWS; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(holds(blocks, {row, 1}));
        EXPECT_EQ(board()->getBlock(row, 1)->getExplodeBuffType(), BlockGame::BUFF_EXPLODE_FIREWORK_X);
    }
    EXPECT_EQ(board()->getBlock(0, 0)->getExplodeBuffType(), BlockGame::BUFF_EXPLODE_BOMB);
}

TEST_F(BuffTest, AFirecrackerPaysItsColumnAndItsBonusAtOnce) {
    craneOver(2);
    put({4, 2}, BlockGame::BLOCK_FIRECRACKER);
    ASSERT_TRUE(tap());
    // Two frames are enough because a firecracker on its own has no cut scene to wait for.
    step(2);
    // 5 blocks of 10 (no combo: the sweep is no matching pass) and the firecracker's 100
    EXPECT_EQ(screen->getTotalScore(), 5 * 10 + 100);
    EXPECT_EQ(screen->getComboCount(), 0);
    EXPECT_EQ(board()->getBlock(0, 2), nullptr);
    EXPECT_TRUE(settle());
}

TEST_F(BuffTest, SynergiesWaitForTheirCutScene) {
    struct Case {
        const char* name;
        std::vector<BlockPos> bombs;
        double waits;
        int64_t points;
    };
    // The first case pays 150 + 300 = 450. The megabomb pays 250 + 500 = 750, without the
    // firecracker's 100.
    const Case cases[] = {
        {"firecracker and bomb: 1.1 s", {{1, 0}}, 1.1, 15 * 10 + 100 + 200},
        {"megabomb: 2.5 s", {{1, 0}, {3, 0}}, 2.5, 25 * 10 + 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case brings the score back to 0, which the check before the delay
        // depends on.
        ASSERT_NE(startGame(), nullptr);
        plainBoard();
        craneOver(0);
        put({4, 0}, BlockGame::BLOCK_FIRECRACKER);
        for (const BlockPos& bomb : c.bombs) put(bomb, BlockGame::BLOCK_BOMB);
        ASSERT_TRUE(tap());
        // The score is read 0.1 s before the points are due and again 0.05 s after, so at 2.4 s
        // and 2.55 s for the megabomb. Until then the blocks stay too.
        stepSeconds(c.waits - 0.1);
        EXPECT_EQ(screen->getTotalScore(), 0);
        EXPECT_NE(board()->getBlock(0, 0), nullptr);
        stepSeconds(0.15);
        EXPECT_EQ(screen->getTotalScore(), c.points);
        EXPECT_TRUE(settle());
    }
}

TEST_F(BuffTest, ADropOntoARewardCapsulePaysAThousandAndAMatchingStep) {
    craneOver(1);
    ASSERT_NE(capsuleAt({4, 1}, BlockGame::CAPSULE_REWARD), nullptr);
    ASSERT_TRUE(tap());
    step(2);
    // 1000 without combo points; one block matched with one combo step (no combo points yet)
    EXPECT_EQ(screen->getTotalScore(), 1000 + 20);
    EXPECT_EQ(screen->getCapsuleCount(), 1);
    EXPECT_EQ(screen->getGameRecord().totalComboCount, 1);
    EXPECT_EQ(board()->getCapsuleBlock({4, 1}), nullptr);
    EXPECT_TRUE(settle());
    // One drop makes one entry in the score list, read after the board has settled.
    EXPECT_EQ(screen->getGameRecord().scoreList.size(), 1u);
    EXPECT_EQ(screen->getGameRecord().scoreList[0].craneScore, 0) << "a capsule drop pays no drop points";
}

TEST_F(BuffTest, ABlockCapsuleClearsItsKindTwoSecondsAfterOpeningAndAFurtherPointEight) {
    craneOver(3);
    BlockGameCapsule* capsule = capsuleAt({4, 3}, BlockGame::CAPSULE_BLOCK);
    ASSERT_NE(capsule, nullptr);
    // Setting the kind by hand tells the test which blocks to count later.
    capsule->setBlockType(BlockGame::BLOCK_PLAIN_3);
    ASSERT_TRUE(tap());
    stepSeconds(1.95);
    EXPECT_FALSE(engineLogContains("removeCapsuleBonusBlock postCnt : 0"));
    stepSeconds(0.1);
    EXPECT_TRUE(engineLogContains("removeCapsuleBonusBlock postCnt : 0"));
    stepSeconds(0.6);
    // At 2.65 s the clearing, due at about 2.8 s, has not run, so the blocks it will take are
    // still there. An earlier count could miss blocks that a refill brings.
    int kind2 = 0;
    for (int row = 0; row < BlockGame::TM_ROWS; ++row) {
        for (int col = 0; col < BlockGame::TM_COLS; ++col) {
            const BGBlock* block = board()->getBlock(row, col);
            if (block && block->getType() == BlockGame::BLOCK_PLAIN_3) ++kind2;
        }
    }
    // With no block of this kind on the board, the score check below would say nothing about the
    // clearing.
    ASSERT_GT(kind2, 0);
    const int64_t before = screen->getTotalScore();
    // Four such blocks, for example, would add 4 * 20 + 20 = 100.
    stepSeconds(0.2);
    // the bonus clearing is the chain's second combo step: 20 combo points
    EXPECT_EQ(screen->getTotalScore(), before + kind2 * 20 + 20);
    EXPECT_TRUE(settle());
}

TEST_F(BuffTest, TwoBlockCapsulesOpenedTogetherAreClearedOldestFirst) {
    craneOver(2);
    put({4, 2}, BlockGame::BLOCK_FIRECRACKER);
    // Both capsules lie in column 2, so the firecracker's single sweep reaches them together.
    capsuleAt({3, 2}, BlockGame::CAPSULE_BLOCK)->setBlockType(BlockGame::BLOCK_PLAIN_1);
    capsuleAt({1, 2}, BlockGame::CAPSULE_BLOCK)->setBlockType(BlockGame::BLOCK_PLAIN_2);
    ASSERT_TRUE(tap());
    // The capsules are counted between 0.75 s and 0.85 s after the tap, not at the tap itself.
    stepSeconds(0.75);
    EXPECT_EQ(screen->getCapsuleCount(), 0);
    stepSeconds(0.1);
    EXPECT_EQ(screen->getCapsuleCount(), 2);
    // The first clearing comes between 4.75 s and 4.95 s, about four seconds after the capsules
    // were counted. Its message carries 1 and the last one 0, so the 0 must not be in the log yet.
    stepSeconds(3.9);
    EXPECT_FALSE(engineLogContains("removeCapsuleBonusBlock postCnt : 1"));
    stepSeconds(0.2);
    EXPECT_TRUE(engineLogContains("removeCapsuleBonusBlock postCnt : 1"));
    EXPECT_FALSE(engineLogContains("removeCapsuleBonusBlock postCnt : 0"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(engineLogContains("removeCapsuleBonusBlock postCnt : 0"));
    // two capsules reach the silver crane at once: its 3 extra drops
    EXPECT_EQ(screen->getCraneLevel(), 2);
    EXPECT_EQ(screen->getLeftCount(), 11 + 3);
}

TEST_F(BuffTest, AFlyingBlockLandsOnItsColoursCounter) {
    screen->showGetBlockEffect(engine::Vec2(100.f, 100.f), COLOR_BLUE, 0.f);
    // The block lands between 1.0 s and 1.3 s. The counter and its label change on landing, not
    // when the flight starts.
    stepSeconds(1.0);
    EXPECT_EQ(screen->getTakeBlockCount(COLOR_BLUE), 0);
    stepSeconds(0.3);
    EXPECT_EQ(screen->getTakeBlockCount(COLOR_BLUE), 1);
    EXPECT_EQ(testkit::labelText(screen, "lbl_cnt_2"), "1");
}

}  // namespace
