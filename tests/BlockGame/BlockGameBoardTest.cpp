// The board's rules under fixed seeds: the opening board, groups, the chain and its reports, rise and
// refill, capsules, boxes, the kinds a refill brings, the explosions, and what bad input does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "BlockGame/BlockGameBlockExplode.h"
#include "BlockGame/BlockGameBox.h"
#include "BlockGame/BlockGameCapsule.h"
#include "UI/LayoutFile.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "tests/BlockGame/BoardFixture.h"
#include "tests/support/LayoutFiles.h"

namespace {

using BlockGame::BlockPos;
using BlockGame::TM_COLS;
using BlockGame::TM_ROWS;

// Drives a 5 by 5 block board directly and compares its cells, reports, log lines and effects with
// what the rules call for. A typical test deals a picture, marks or removes blocks, starts a
// resolution or a refill, and then steps time, because several of these actions finish after a
// delay. Pictures are written with row 4 on top and row 0 last. A digit is a block kind, and a dot
// comes back from kinds() as 6, the bomb, which joins no group and so serves as filler. The
// helpers place capsules and boxes through the board's own calls and read which timeline a node
// plays.
class BlockGameBoard : public testkit::BoardFixture {
protected:
    // The timeline a layout node plays now, or the one it played last.
    static std::string timelineOf(engine::Node* node) {
        engine::AnimationManager* manager = LayoutFile::animationManagerOf(node);
        // A node without a manager gives readable text instead of a null dereference, so a failed
        // comparison shows the reason.
        if (!manager) return "<no manager>";
        const char* running = manager->getRunningSequenceName();
        // Once nothing is running, the last completed timeline answers. That lets a test ask after
        // the animation has ended, as the "drop" check after 0.3 s does.
        return running ? running : manager->getLastCompletedSequenceName();
    }

    // Names follow the layer's child order, so comparing whole lists needs either that order or,
    // as in the bomb test, equal names throughout.
    std::vector<std::string> explosionTimelines() const {
        std::vector<std::string> names;
        for (engine::Node* effect : _board->getExplodeLayer()->getChildren()) names.push_back(timelineOf(effect));
        return names;
    }

    // Creates the capsule through the board and then looks it up by cell, so null means that the
    // board kept none there. The cell must hold a block, because the board refuses a capsule
    // without one.
    BlockGameCapsule* putCapsule(BlockPos pos, BlockGame::CapsuleType type = BlockGame::CAPSULE_BLOCK) {
        _board->createCapsule(type, engine::Vec2(), pos, block(pos.row, pos.col));
        return _board->getCapsuleBlock(pos);
    }
    // The cell must hold a block here too; a box for a null block is not registered.
    void putBox(BlockPos pos) { _board->createBox(pos, block(pos.row, pos.col)); }
};

// --- the opening board ----------------------------------------------------------------------------------------

TEST_F(BlockGameBoard, AThousandOpeningBoardsHaveNoVerticalPairNoThreeInARowAndNoGroup) {
    // Opening boards are drawn at random, so a single seed would prove little. The trace names the
    // seed that fails, and that seed is enough to deal the same board again.
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BlockGameRandom::startGame(seed);
        // The board still holds the blocks of the previous seed, so they go before the next deal.
        _board->removeAllBlocks();
        _board->generateBlocks();
        ASSERT_EQ(blockCount(), 25);
        for (int row = 0; row < TM_ROWS; ++row) {
            for (int col = 0; col < TM_COLS; ++col) {
                const BGBlock* cell = block(row, col);
                ASSERT_LT(cell->getType(), BlockGame::kPlainBlockKinds);
                ASSERT_TRUE(cell->getPos() == (BlockPos{row, col}));
                if (row + 1 < TM_ROWS) {
                    // Looking at the row above from rows 0 to 3 covers each vertical pair once;
                    // row 4 has nothing above it.
                    ASSERT_NE(cell->getType(), block(row + 1, col)->getType()) << row << "," << col;
                }
                if (col + 2 < TM_COLS) {
                    // Two alike side by side are allowed and three are not. The limit col + 2 < 5
                    // lets a run of three start in columns 0 to 2.
                    ASSERT_FALSE(cell->getType() == block(row, col + 1)->getType() &&
                                 cell->getType() == block(row, col + 2)->getType())
                        << row << "," << col;
                }
                std::vector<BGBlock*> group;
                // Without a vertical pair or three in a row, no group of three can exist, so this
                // also holds findMatches to the two checks above.
                ASSERT_EQ(_board->findMatches(cell, group), 0);
            }
        }
    }
}

// Deals the same seed twice with ten extra draws in between. The boards agree only if startGame
// resets the generator completely, whatever was drawn since.
TEST_F(BlockGameBoard, OneSeedDealsOneBoardWhateverWasDrawnBefore) {
    BlockGameRandom::startGame(77);
    _board->generateBlocks();
    const std::vector<std::string> first = kinds();
    for (int i = 0; i < 10; ++i) BlockGameRandom::below(5);
    BlockGameRandom::startGame(77);
    _board->removeAllBlocks();
    _board->generateBlocks();
    EXPECT_EQ(kinds(), first);
    EXPECT_TRUE(engineLogContains("block game seed: 77"));
}

// --- groups ---------------------------------------------------------------------------------------------------

TEST_F(BlockGameBoard, GroupsAreAlikePlainBlocksTouchingSideBySideThreeOrMore) {
    // A case searches one picture from one start cell, and groupSize is 0 when fewer than three
    // blocks connect. In the L of three, row 1 has a 1 in column 0 and row 0 has 1s in columns 0
    // and 1, so starting at {0, 0} or {0, 1} finds the same three blocks.
    struct Case {
        const char* name;
        testkit::BoardPicture picture;
        BlockPos start;
        int groupSize;
    };
    const Case cases[] = {
        {"an L of three", {".....", ".....", ".....", "1....", "11..."}, {0, 0}, 3},
        {"the L from its corner's neighbour", {".....", ".....", ".....", "1....", "11..."}, {0, 1}, 3},
        {"two alike", {".....", ".....", ".....", ".....", "11..."}, {0, 0}, 0},
        {"two alike apart", {".....", ".....", ".....", ".....", "1.1.."}, {0, 0}, 0},
        {"a row of five", {".....", ".....", "22222", ".....", "....."}, {2, 4}, 5},
        {"a T of four", {".....", ".....", ".....", ".3...", "333.."}, {1, 1}, 4},
        {"a crane-row column of three", {"....4", "....4", "....4", ".....", "....."}, {4, 4}, 3},
        {"a firecracker never joins alike blocks", {".....", ".....", ".....", "1....", "115.."}, {0, 0}, 3},
        {"a search from a firecracker finds nothing", {".....", ".....", ".....", "1....", "115.."}, {0, 2}, 0},
        {"five firecrackers in a row", {".....", ".....", ".....", ".....", "55555"}, {0, 0}, 0},
        {"bombs everywhere", {".....", ".....", ".....", ".....", "....."}, {2, 2}, 0},
        {"a firecracker between two pairs", {".....", ".....", ".....", ".....", "11511"}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal(c.picture);
        std::vector<BGBlock*> group;
        EXPECT_EQ(_board->findMatches(block(c.start.row, c.start.col), group), c.groupSize);
        // The list must agree with the returned number: a pair returns 0 and leaves the list
        // empty, not holding two blocks.
        EXPECT_EQ(static_cast<int>(group.size()), c.groupSize);
        // With 115 in row 0, this fails if the firecracker beside the two 1s slips into the group.
        for (const BGBlock* member : group) EXPECT_EQ(member->getType(), block(c.start.row, c.start.col)->getType());
    }
}

// The diagonal from {2, 2} to {3, 3} changes both coordinates and a block against itself changes
// none, so neither is a neighbour. A null block is answered with false.
TEST_F(BlockGameBoard, NeighboursDifferByOneInOneCoordinate) {
    deal({".....", ".....", ".....", ".....", "....."});
    EXPECT_TRUE(_board->areNeighbours(block(2, 2), block(3, 2)));
    EXPECT_TRUE(_board->areNeighbours(block(2, 2), block(2, 1)));
    EXPECT_FALSE(_board->areNeighbours(block(2, 2), block(3, 3)));
    EXPECT_FALSE(_board->areNeighbours(block(2, 2), block(2, 2)));
    EXPECT_FALSE(_board->areNeighbours(block(2, 2), nullptr));
}

// --- resolution and its reports -----------------------------------------------------------------------------

TEST_F(BlockGameBoard, AResolutionWithoutGroupsReportsReadyAndEndsTheChain) {
    deal({".....", ".....", ".....", ".....", "11..."});
    // Two alike stay below the three that a group needs, so examining one of them or both finds
    // nothing.
    _board->resolveMatches({block(0, 0)});
    _board->resolveMatches({block(0, 0), block(0, 1)});
    ASSERT_EQ(reports.size(), 0u);
    // An empty list and a list holding a null still count as resolutions. Each ends with a ready
    // report, which makes four together with the two calls above.
    _board->resolveMatches({});
    _board->resolveMatches({nullptr});
    EXPECT_EQ(readyReports, 4);
    // A resolution that finds no group is not a chain step.
    EXPECT_EQ(_board->getChainCount(), 0);
    EXPECT_FALSE(_board->isBusy());
}

TEST_F(BlockGameBoard, AGroupIsReportedRemovedAndRefilledAndEachExaminedMemberCountsItsGroup) {
    deal({".....", ".....", ".....", "1....", "11..."});
    // The first two blocks belong to the same group of three and the bomb at {4, 4} belongs to
    // none, so matchCount is 3 + 3 + 0 = 6.
    _board->resolveMatches({block(0, 0), block(1, 0), block(4, 4)});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].matchCount, 6) << "two examined members of a group of three";
    // A block is listed once however many examined members lead to it, so three blocks stand
    // against a count of six.
    EXPECT_EQ(reports[0].matched.size(), 3u);
    EXPECT_TRUE(reports[0].capsules.empty());
    EXPECT_EQ(_board->getChainCount(), 1);
    // The list starts with row 4, and a dash is an empty cell. The blanks are there as soon as the
    // call returns, while the refill waits.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"66666", "66666", "66666", "-6666", "--666"}));
    EXPECT_EQ(_board->getExplodeLayer()->getChildrenCount(), 3u);

    // Just past the delay the cells are filled again but the board is still busy, so a full board
    // is no sign that the chain is over.
    stepSeconds(0.85);
    EXPECT_TRUE(_board->isBusy());
    EXPECT_EQ(blockCount(), 25) << "the refill follows 0.8 s after the report";
}

TEST_F(BlockGameBoard, TheThirdChainedResolutionPutsACapsuleOnTheNextRefillsFirstBlock) {
    // three groups, each resolved in the same chain before any refill
    deal({".1..3", ".1..3", ".1.23", "...2.", "...2."});
    // Period 1 puts a box on each plain refill block, so a single new block without one must be
    // the capsule's.
    _board->setBoxBlockPer(1);
    _board->resolveMatches({block(4, 1)});
    _board->resolveMatches({block(0, 3)});
    // Two chained resolutions are not enough. The third raises the flag, and the refill that
    // places the capsule lowers it again.
    EXPECT_FALSE(_board->isCapsulePending());
    _board->resolveMatches({block(4, 4)});
    EXPECT_EQ(_board->getChainCount(), 3);
    EXPECT_TRUE(_board->isCapsulePending());

    stepSeconds(0.85);
    ASSERT_EQ(blockCount(), 25);
    EXPECT_FALSE(_board->isCapsulePending());
    // column 1 is the lowest with a blank; its highest new row is 2
    BlockGameCapsule* capsule = _board->getCapsuleBlock({2, 1});
    ASSERT_NE(capsule, nullptr);
    // As a child node of the block, the capsule moves on screen with it.
    EXPECT_EQ(capsule->getParent(), block(2, 1));
    EXPECT_FALSE(_board->isExistBoxBlock({2, 1})) << "a capsule's block never gets a box";
    int capsules = 0;
    // Column 1 lost rows 2 to 4, so its two lower blocks rise and rows 0 to 2 are new. Columns 3
    // and 4 get new blocks in rows 0 to 2 as well. That makes nine: the capsule's at {2, 1} and
    // the eight listed here.
    for (const auto& entry : std::vector<BlockPos>{{0, 1}, {1, 1}, {0, 3}, {1, 3}, {2, 3}, {0, 4}, {1, 4}, {2, 4}}) {
        EXPECT_TRUE(_board->isExistBoxBlock(entry)) << entry.row << "," << entry.col;
        capsules += _board->isExistCapsuleBlock(entry) ? 1 : 0;
    }
    EXPECT_EQ(capsules, 0);
}

TEST_F(BlockGameBoard, BoxesComeOneInThePeriodOnPlainRefillBlocksOnly) {
    struct Case {
        const char* name;
        int period;
        int corndogsForFirecracker;
        int boxes;
    };
    const Case cases[] = {
        {"period 0: none", 0, kUnreachable, 0},
        {"period 1: every plain block", 1, kUnreachable, 5},
        {"period 1, every refill block a firecracker: none", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A need of 0 corndogs makes each draw a firecracker, which gets no box. The unreachable
        // need keeps special kinds out, so the refill brings plain blocks.
        setSpecialConditions(c.corndogsForFirecracker, kUnreachable);
        deal({".....", ".....", ".....", ".....", "....."});
        _board->setBoxBlockPer(c.period);
        // Emptying the top row leaves one blank in each column. The four blocks below rise by one,
        // so the five new blocks stand in row 0, where the boxes are counted.
        for (int col = 0; col < TM_COLS; ++col) _board->removeBlockAt({4, col});
        _board->fillBlanks();
        int boxes = 0;
        for (int col = 0; col < TM_COLS; ++col) boxes += _board->isExistBoxBlock({0, col}) ? 1 : 0;
        EXPECT_EQ(boxes, c.boxes);
        // Clearing the board also cancels what the refill still has pending, so nothing of it runs
        // into the next case.
        _board->removeAllBlocks();
    }
}

TEST_F(BlockGameBoard, TwoBoxesInAGroupOpenAndTheirBlocksStay) {
    deal({".....", ".....", ".....", "1....", "11..."});
    putBox({0, 0});
    putBox({1, 0});
    // The counted reference keeps the box readable after the board has dropped it from its cells
    // and after it has left its parent.
    const engine::RefPtr<BlockGameBox> box = _board->getBoxBlock({0, 0});
    // This mark must be cleared when the box saves the block. If it stayed, a later ordinary
    // removal would show a bomb's explosion.
    block(0, 0)->setExplodeBuffType(BlockGame::BUFF_EXPLODE_BOMB);
    _board->resolveMatches({block(0, 0)});
    ASSERT_EQ(reports.size(), 1u);
    // The last entry is row 0: the boxed block in column 0 stays and the one without a box in
    // column 1 is gone. Entry 3 is row 1, whose boxed block also stays.
    EXPECT_EQ(kinds().back(), "1-666");
    EXPECT_EQ(kinds()[3], "16666");
    EXPECT_FALSE(_board->isExistBoxBlock({0, 0}));
    EXPECT_FALSE(_board->isExistBoxBlock({1, 0}));
    EXPECT_EQ(block(0, 0)->getExplodeBuffType(), BlockGame::BUFF_EXPLODE_NONE);
    // The cell no longer has a box, yet the node remains on the block to play its opening.
    EXPECT_EQ(timelineOf(box.get()), "success");
    EXPECT_EQ(box->getParent(), block(0, 0));
    step(30);
    EXPECT_EQ(box->getParent(), nullptr) << "the box leaves when its opening ends";
}

TEST_F(BlockGameBoard, ThreeBoxesInAGroupOpenAtOnceAndTheWholeGroupGoesWithTheDelayedReport) {
    deal({".....", ".....", ".....", "1....", "111.."});
    putBox({0, 0});
    putBox({1, 0});
    putBox({0, 2});
    // Two boxes in a group report within the call and save their blocks. With three, the boxes
    // open now, while the removal and the report wait: nothing at 0.75 s, both done at 0.85 s.
    _board->resolveMatches({block(0, 0)});
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(_board->isExistBoxBlock({0, 0}));
    EXPECT_FALSE(_board->isExistBoxBlock({0, 2}));
    EXPECT_EQ(blockCount(), 25);
    stepSeconds(0.75);
    EXPECT_TRUE(reports.empty());
    stepSeconds(0.1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].matched.size(), 4u);
    // The group's four blocks leave 25 - 4 = 21. The boxed ones go too, because their boxes are
    // already open and no longer take the removal.
    EXPECT_EQ(blockCount(), 21);
}

TEST_F(BlockGameBoard, AMatchWithACapsuleIsReportedButLeftToTheGameScreen) {
    deal({".....", ".....", ".....", "1....", "11..."});
    putCapsule({1, 0});
    // The examined block is not the one with the capsule. The capsule is found through the group,
    // and its cell is listed in the report.
    _board->resolveMatches({block(0, 1)});
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].capsules.size(), 1u);
    EXPECT_TRUE(reports[0].capsules[0] == (BlockPos{1, 0}));
    // Two seconds is well past the usual 0.8 s, so a removal or refill that was merely postponed
    // would show here.
    stepSeconds(2);
    EXPECT_EQ(blockCount(), 25) << "neither removed nor refilled";
    EXPECT_TRUE(_board->isExistCapsuleBlock({1, 0}));
}

TEST_F(BlockGameBoard, RemovingABlockTakesItsCapsuleAndABoxTakesTheRemoval) {
    deal({".....", ".....", ".....", ".....", "12..."});
    putCapsule({0, 0});
    // Capsule and box share a cell, so one removal meets both: the capsule goes, the box is used
    // up and the block survives.
    putBox({0, 0});
    _board->removeBlockAt({0, 0});
    EXPECT_FALSE(_board->isExistCapsuleBlock({0, 0}));
    EXPECT_FALSE(_board->isExistBoxBlock({0, 0}));
    ASSERT_NE(block(0, 0), nullptr) << "the box took the removal";
    _board->removeBlockAt({0, 0});
    EXPECT_EQ(block(0, 0), nullptr) << "the second removal takes the block";

    putCapsule({0, 1});
    _board->removeBlockAt({0, 1});
    EXPECT_EQ(block(0, 1), nullptr);
    EXPECT_FALSE(_board->isExistCapsuleBlock({0, 1}));

    _board->removeBlockAt({0, 1});  // empty now
    // Cells outside the board are ignored just like the empty one above. Only {0, 0} and {0, 1}
    // have lost their blocks, hence 25 - 2 = 23.
    _board->removeBlockAt({-1, 0});
    _board->removeBlockAt({0, 5});
    EXPECT_EQ(blockCount(), 23);
}

// --- rise and refill ------------------------------------------------------------------------------------------

TEST_F(BlockGameBoard, BlocksRiseOverTheBlanksAndNewOnesEnterFromBelowHighestFirst) {
    // From row 0 up, column 2 holds 4, 3, 2, 1, 0. Removing rows 0 and 2 lets the block of row 1
    // rise to row 2. Rows 3 and 4 have no blank above them and stay, so rows 1 and 0 are left for
    // new blocks.
    deal({"..0..", "..1..", "..2..", "..3..", "..4.."});
    BGBlock* fromRow1 = block(1, 2);
    BGBlock* atRow3 = block(3, 2);
    putCapsule({1, 2});
    putBox({3, 2});
    _board->removeBlockAt({0, 2});
    _board->removeBlockAt({2, 2});
    _board->fillBlanks();
    EXPECT_TRUE(_board->isBusy());
    EXPECT_EQ(block(2, 2), fromRow1);
    // The board's cell and the block's own position record the same place, so a rise has to update
    // both. The capsule keeps a position of its own, which is checked below.
    EXPECT_TRUE(fromRow1->getPos() == (BlockPos{2, 2}));
    EXPECT_EQ(block(3, 2), atRow3);
    EXPECT_EQ(_board->getCapsuleBlock({2, 2})->getPos().row, 2) << "the capsule rises with its block";
    EXPECT_TRUE(_board->isExistBoxBlock({3, 2}));
    BGBlock* newRow1 = block(1, 2);
    BGBlock* newRow0 = block(0, 2);
    ASSERT_TRUE(newRow1 && newRow0);
    // Row 0 rests at 46 / 2 = 23. The new block starts one cell lower, at 23 - 46 = -23, just
    // under the board.
    EXPECT_FLOAT_EQ(newRow0->getPositionY(), -23.f);
    // The x is the middle of column 2 from the start: 2 * 56 + 28 = 140.
    EXPECT_FLOAT_EQ(newRow1->getPositionX(), 2 * 56 + 28.f);
    // An earlier place among the children stands for an earlier creation. The same order, highest
    // blank first, puts a pending capsule on a column's highest new row.
    const auto& children = _board->getChildren();
    EXPECT_LT(std::find(children.begin(), children.end(), newRow1), std::find(children.begin(), children.end(), newRow0))
        << "row 1 is made first";

    // By now the three blocks rest in the middle of their cells, at heights 23, 69 and 115 for
    // rows 0, 1 and 2.
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(newRow0->getPositionY(), 23.f);
    EXPECT_FLOAT_EQ(newRow1->getPositionY(), 46 + 23.f);
    EXPECT_FLOAT_EQ(fromRow1->getPositionY(), 2 * 46 + 23.f);
    EXPECT_EQ(timelineOf(fromRow1), "drop");
}

TEST_F(BlockGameBoard, ARefillWithoutMatchWaitsForItsResolutionAndHoldsBlocksTheChainTakesAway) {
    deal({".....", ".....", ".....", ".....", "....."});
    _board->removeBlockAt({4, 0});
    _board->removeBlockAt({4, 1});
    // This refill fills the cells at once and does not make the board busy, unlike fillBlanks().
    // The caller has to start the resolution itself.
    _board->fillBlanksWithoutMatch();
    EXPECT_FALSE(_board->isBusy());
    EXPECT_EQ(blockCount(), 25);
    stepSeconds(1);
    EXPECT_EQ(readyReports, 0) << "nothing resolves by itself";
    // the pending blocks go before their resolution: it must skip them, not read them
    _board->removeAllBlocks();
    _board->generateBlocks();
    // A generated board holds no group, so this resolution, due after 0.8 s, ends in a single
    // ready report.
    _board->resolveMatchesWithoutBlock(0.8f);
    stepSeconds(0.85);
    EXPECT_EQ(readyReports, 1);
}

TEST_F(BlockGameBoard, RemovingAllBlocksCancelsEveryPendingStep) {
    deal({".....", ".....", ".....", "1....", "11..."});
    _board->resolveMatches({block(0, 0)});
    ASSERT_EQ(reports.size(), 1u);
    const int chain = _board->getChainCount();
    _board->fillBlanksWithoutMatch(0.8f);
    // Three steps are waiting now: the refill that follows the report, a refill without match and
    // a resolution.
    _board->resolveMatchesWithoutBlock(0.8f);
    _board->removeAllBlocks();
    // Three seconds outlast the 0.8 s delays. A refill that was not cancelled would add blocks,
    // and a surviving resolution would raise readyReports.
    stepSeconds(3);
    EXPECT_EQ(blockCount(), 0);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(readyReports, 0);
    EXPECT_FALSE(_board->isBusy());
    // Clearing the blocks ends the busy state but leaves the chain count as it was.
    EXPECT_EQ(_board->getChainCount(), chain);
}

// --- the kinds a refill brings ---------------------------------------------------------------------------------

TEST_F(BlockGameBoard, FirecrackersFollowCorndogRemovalsAndBombsFollowFirecrackers) {
    // The first number is how many corndogs must go before a firecracker comes, the second how
    // many firecrackers must go before a bomb comes.
    setSpecialConditions(3, 2);
    deal({".....", ".....", ".....", "55...", "444.."});
    _board->removeBlockAt({0, 0});
    _board->removeBlockAt({0, 1});
    // A draw below the need leaves the count alone. The two removals still stand, so the next one
    // makes three.
    EXPECT_LT(_board->get_block_type(), BlockGame::BLOCK_FIRECRACKER) << "two corndogs are not enough";
    _board->removeBlockAt({0, 2});
    EXPECT_EQ(_board->getRemoveBlockCnt(BlockGame::BLOCK_CORNDOG), 3);
    // The draw itself spends the count: 3 falls to 0, and the following draw is an ordinary one
    // again.
    EXPECT_EQ(_board->get_block_type(), BlockGame::BLOCK_FIRECRACKER);
    EXPECT_EQ(_board->getRemoveBlockCnt(BlockGame::BLOCK_CORNDOG), 0);
    EXPECT_LT(_board->get_block_type(), BlockGame::BLOCK_FIRECRACKER);
    _board->removeBlockAt({1, 0});
    _board->removeBlockAt({1, 1});
    // Two removed firecrackers meet the second number, and drawing the bomb sets their count back
    // to 0 in the same way.
    EXPECT_EQ(_board->get_block_type(), BlockGame::BLOCK_BOMB);
    EXPECT_EQ(_board->getRemoveBlockCnt(BlockGame::BLOCK_FIRECRACKER), 0);
    EXPECT_EQ(_board->getRemoveBlockCnt(BlockGame::BLOCK_BOMB), 0);
    EXPECT_EQ(_board->getRemoveBlockCnt(BlockGame::BLOCK_PLAIN_1), 0) << "plain kinds are not counted";

    // A need of 0 is met with nothing removed, and setting the count back to 0 does not change
    // that, so five draws in a row give firecrackers.
    setSpecialConditions(0, kUnreachable);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(_board->get_block_type(), BlockGame::BLOCK_FIRECRACKER);
}

// --- explosions -----------------------------------------------------------------------------------------------

TEST_F(BlockGameBoard, EachRemovedBlockLeavesItsExplosionWhichLeavesWhenItEnds) {
    struct Case {
        const char* name;
        BlockGame::BuffExplodeType kind;
        std::string timeline;
        std::string nested;
    };
    const Case cases[] = {
        {"a chain explosion at chain 0", BlockGame::BUFF_EXPLODE_NONE, "explode_lv1", ""},
        {"a firework column", BlockGame::BUFF_EXPLODE_FIREWORK_X, "firework_ef_x", "explode_lv1"},
        {"a firework row", BlockGame::BUFF_EXPLODE_FIREWORK_Y, "firework_ef_y", "explode_lv1"},
        {"a bomb", BlockGame::BUFF_EXPLODE_BOMB, "bomb_ef", ""},
        {"the mega bomb", BlockGame::BUFF_EXPLODE_MEGABOMB, "explode_lv3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal({".....", ".....", "..2..", ".....", "....."});
        // The removal picks its effect from this mark, so the mark has to be set before
        // removeBlockAt is called.
        block(2, 2)->setExplodeBuffType(c.kind);
        _board->removeBlockAt({2, 2});
        engine::Layer* layer = _board->getExplodeLayer();
        // One removal adds one effect to the layer. A firework's chain explosion hangs inside the
        // firework and is not a second child here.
        ASSERT_EQ(layer->getChildrenCount(), 1u);
        engine::Node* effect = layer->getChildren().front();
        EXPECT_EQ(effect->getLocalZOrder(), 2) << "at the depth of its row";
        // This is the middle of cell {2, 2}: 140 across and 115 up.
        EXPECT_EQ(effect->getPosition(), engine::Vec2(2 * 56 + 28, 2 * 46 + 23));
        EXPECT_EQ(timelineOf(effect), c.timeline);
        if (c.nested.empty()) {
            EXPECT_EQ(effect->getChildrenCount(), 4u) << "its own pictures only";
        } else {
            // The chain explosion comes last among the firework's children, after its own
            // pictures.
            EXPECT_EQ(timelineOf(effect->getChildren().back()), c.nested);
        }
        // One second is enough for these timelines to end; an effect that missed its end would
        // still be in the layer.
        stepSeconds(1);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }
}

TEST_F(BlockGameBoard, AnExplosionWithoutItsTimelineLeavesAtOnceAndIsShownAgainLater) {
    struct Case {
        const char* name;
        const char* timelines;  // the layout's
        BlockGame::BuffExplodeType kind;
        std::size_t leftAfterAFrame;
    };
    const Case cases[] = {
        {"a chain explosion, no timelines", "[]", BlockGame::BUFF_EXPLODE_NONE, 0u},
        {"a bomb, no timelines", "[]", BlockGame::BUFF_EXPLODE_BOMB, 0u},
        {"a firework without its sweep", R"([{"name": "explode_lv1", "duration": 0.3}])",
         BlockGame::BUFF_EXPLODE_FIREWORK_X, 0u},
        // the sweep plays on while its chain explosion, which cannot, has gone from it
        {"a firework without its chain", R"([{"name": "firework_ef_y", "duration": 0.3}])",
         BlockGame::BUFF_EXPLODE_FIREWORK_Y, 1u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This replacement layout has no child pictures, so a child found in an effect can only be
        // a nested explosion. The check for 0 children below relies on that.
        testkit::addLayoutFile(BlockGameBlockExplode::kLayoutFile,
                               std::string(R"({"layout": 1, "root": {"kind": "Layer", "class": "BlockGameBlockExplode",
                                   "size": [56, 46]}, "timelines": )") + c.timelines + "}");
        // the board reads its explosions when it is made
        _board->removeFromParent();
        // The fixture's pointer moves to the new board, so the rest of the case works on the board
        // that has read this layout.
        _board = BGBoard::createBoard(BlockGame::TM_ROWS, BlockGame::TM_COLS);
        ASSERT_NE(_board, nullptr);
        scene()->addChild(_board);
        // With the log emptied here, the missing-timeline message checked at the end must come
        // from this case.
        engine::engineLog().clear();
        // Repeating on one board shows that an effect which could not play neither piles up in the
        // layer nor stops a later removal from working.
        for (int round = 0; round < 3; ++round) {
            deal({".....", ".....", "..2..", ".....", "....."});
            block(2, 2)->setExplodeBuffType(c.kind);
            _board->removeBlockAt({2, 2});
            step();
            engine::Layer* layer = _board->getExplodeLayer();
            ASSERT_EQ(layer->getChildrenCount(), c.leftAfterAFrame) << "round " << round;
            if (c.leftAfterAFrame > 0) {
                EXPECT_EQ(layer->getChildren().front()->getChildrenCount(), 0u) << "its chain explosion has gone";
            }
            // The sweep lasts 0.3 s, so the one effect that could play has left by now as well.
            stepSeconds(1);
            EXPECT_EQ(layer->getChildrenCount(), 0u) << "round " << round;
        }
        EXPECT_TRUE(engineLogContains("Assert failed: explosion timeline is missing"));
    }
}

TEST_F(BlockGameBoard, ABombsFourteenCellsAndTheMegaBombsTwentyFiveExplodeAndAreRefilled) {
    struct Case {
        const char* name;
        BlockGame::BuffExplodeType kind;
        std::vector<BlockPos> cells;
        std::string timeline;
    };
    // the bomb taken in column 1: both coordinates even or both odd, and its own crane cell
    std::vector<BlockPos> bomb;
    // Starting at col % 2 and stepping by two takes rows 0, 2 and 4 in the three even columns and
    // rows 1 and 3 in the two odd ones: 3 * 3 + 2 * 2 = 13 cells.
    for (int col = 0; col < TM_COLS; ++col) {
        for (int row = col % 2; row < TM_ROWS; row += 2) bomb.push_back({row, col});
    }
    // Row 4 is even and column 1 odd, so the loops have not added this cell. It brings the list to
    // 14 without a duplicate.
    bomb.push_back({4, 1});
    std::vector<BlockPos> everything;
    for (int row = 0; row < TM_ROWS; ++row) {
        for (int col = 0; col < TM_COLS; ++col) everything.push_back({row, col});
    }
    const Case cases[] = {
        {"the bomb", BlockGame::BUFF_EXPLODE_BOMB, bomb, "bomb_ef"},
        {"the mega bomb", BlockGame::BUFF_EXPLODE_MEGABOMB, everything, "explode_lv3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal({".....", ".....", ".....", ".....", "....."});
        // The whole pattern is marked before anything is removed, since a removal shows the effect
        // that its block is marked with at that moment.
        for (const BlockPos& pos : c.cells) block(pos.row, pos.col)->setExplodeBuffType(c.kind);
        for (const BlockPos& pos : c.cells) _board->removeBlockAt(pos);
        EXPECT_EQ(blockCount(), 25 - static_cast<int>(c.cells.size()));
        EXPECT_EQ(explosionTimelines(), std::vector<std::string>(c.cells.size(), c.timeline));
        // The refill waits 0.8 s, and the explosions have ended by the time it is checked at 0.85
        // s.
        _board->fillBlanks(0.8f);
        stepSeconds(0.85);
        EXPECT_EQ(blockCount(), 25);
        EXPECT_EQ(_board->getExplodeLayer()->getChildrenCount(), 0u) << "no effect is left behind";
        // Drops the chain this refill started, which would otherwise run on into the next case.
        _board->removeAllBlocks();
    }
}

// --- queries and bad input -----------------------------------------------------------------------------------

TEST_F(BlockGameBoard, ThePointUnderTheCraneNamesItsColumnAndOutsideNamesNone) {
    deal({"01234", ".....", ".....", ".....", "....."});
    // Moving the board off the origin shows that points are taken relative to it. It now covers x
    // from 100 to 380 and y from 50 to 280.
    _board->setPosition(100, 50);
    // With craneRow set, y is ignored and the answer comes from row 4. A row of -1 marks a point
    // that must find nothing.
    struct Case {
        const char* name;
        engine::Vec2 point;
        bool craneRow;
        int row;
        int col;
    };
    // Ordered comparisons with a NaN are false, so a range check has to turn it away before it
    // becomes a cell index.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The left edge lies outside and the right edge inside: x = 100 finds nothing, while x = 380
    // finds column 4. For the point inside a cell, 60 / 56 gives column 1 and 93 / 46 gives row 2.
    const Case cases[] = {
        {"just right of the left edge", {100.5f, 0}, true, 4, 0},
        {"the crane row ignores y", {100 + 56 * 3 + 1, -1000}, true, 4, 3},
        {"the right edge", {100 + 280, 60}, true, 4, 4},
        {"a cell by its point", {100 + 60, 50 + 46 * 2 + 1}, false, 2, 1},
        {"exactly on the left edge", {100, 60}, true, -1, -1},
        {"past the right edge", {100 + 281, 60}, true, -1, -1},
        {"below the board", {110, 49}, false, -1, -1},
        {"no number", {nan, nan}, false, -1, -1},
        {"far away", {1e30f, -1e30f}, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::engineLog().clear();
        BGBlock* found = _board->getBlockFromPoint(c.point, c.craneRow);
        if (c.row < 0) {
            EXPECT_EQ(found, nullptr);
            EXPECT_TRUE(engineLogContains("block position is out of range"));
        } else {
            EXPECT_EQ(found, block(c.row, c.col));
        }
    }
    // Row 5 and column -1 are one step outside the board, and getBlock answers null for both.
    EXPECT_EQ(_board->getBlock(5, 0), nullptr);
    EXPECT_EQ(_board->getBlock(0, -1), nullptr);
}

TEST_F(BlockGameBoard, NullBlocksAndMissingLayoutsLeaveCellsEmptyAndNeverCrash) {
    EXPECT_FALSE(_board->checkForMatches(nullptr));
    EXPECT_TRUE(engineLogContains("block is nullptr."));
    std::vector<BGBlock*> group;
    EXPECT_EQ(_board->findMatches(nullptr, group), 0);

    // a block layout whose root is no block, and no explosion layout at all
    testkit::addLayoutFile(BGBlock::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    testkit::addLayoutFile(BlockGameBlockExplode::kLayoutFile, "not a layout");
    // When no block can be made, the deal leaves its cells empty and logs the failure.
    _board->generateBlocks();
    EXPECT_EQ(blockCount(), 0);
    EXPECT_TRUE(engineLogContains("BGBlock load failture."));
    // The refill cannot make blocks either, yet the chain still has to end in a ready report, or a
    // caller waiting for one would wait forever.
    _board->fillBlanks();
    stepSeconds(1);
    EXPECT_EQ(blockCount(), 0);
    EXPECT_EQ(readyReports, 1);
    _board->createCapsule(BlockGame::CAPSULE_REWARD, engine::Vec2(), {0, 0}, nullptr);
    _board->createBox({0, 0}, nullptr);
    EXPECT_FALSE(_board->isExistCapsuleBlock({0, 0})) << "nothing would hold a capsule without its block";
    EXPECT_FALSE(_board->isExistBoxBlock({0, 0}));
    // the board reads its explosions when it is made
    BGBoard* withoutExplosions = BGBoard::createBoard(BlockGame::TM_ROWS, BlockGame::TM_COLS);
    ASSERT_NE(withoutExplosions, nullptr);
    scene()->addChild(withoutExplosions);
    // The fixture's board was made before the layout was replaced. A new board is needed to show
    // that an effect without a layout adds nothing to the layer.
    withoutExplosions->createExplodeEffect(engine::Vec2(), {0, 0}, BlockGame::BUFF_EXPLODE_BOMB, 1);
    EXPECT_EQ(withoutExplosions->getExplodeLayer()->getChildrenCount(), 0u);
}

TEST(BlockGameCellMap, KeepsOneEntryPerCellAndMovesEntriesOverOthers) {
    int first = 1;
    int second = 2;
    BlockGame::MAP_SPECIAL_BLOCK<int*> map;
    EXPECT_EQ(map.Find({0, 0}), nullptr);
    // 1 XOR 2 and 2 XOR 1 are both 3, so these two cells test a collision: row and column must
    // still be compared.
    map.Add({1, 2}, &first);
    map.Add({2, 1}, &second);
    EXPECT_EQ(map.Find({1, 2}), &first) << "row XOR col collides; the cells stay apart";
    EXPECT_EQ(map.Find({2, 1}), &second);
    // After the move {1, 2} is vacant and the map holds a single entry.
    map.ChangeKey({1, 2}, {2, 1});
    EXPECT_FALSE(map.isExist({1, 2}));
    EXPECT_EQ(map.Find({2, 1}), &first) << "the moved entry replaces what the cell held";
    map.ChangeKey({4, 4}, {2, 1});
    EXPECT_EQ(map.Find({2, 1}), &first) << "nothing moves from a cell without an entry";
    map.Add({2, 1}, &second);
    // Adding to an occupied cell replaces its entry, so the size stays 1.
    EXPECT_EQ(map.size(), 1u);
    map.Remove({2, 1});
    // Removing a cell that has no entry does nothing.
    map.Remove({2, 1});
    EXPECT_TRUE(map.empty());
}

TEST_F(BlockGameBoard, TheBoardIsFiveCellsByFiveAnchoredAtItsCorner) {
    // Five cells of 56 by 46 make 280 by 230. With the anchor at 0, 0 the board's position is its
    // lower left corner, which the point test counts on when its left edge is at x = 100.
    EXPECT_EQ(_board->getContentSize(), engine::Size(280, 230));
    EXPECT_EQ(_board->getAnchorPoint(), engine::Vec2(0, 0));
}

}  // namespace
