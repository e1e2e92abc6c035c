#pragma once
// The crane game's five-by-five board. It deals an opening board without groups, removes the block the
// crane takes, lets each column's blocks rise towards the crane row and refills from below, finds every
// group of three or more alike blocks touching side by side, reports them ("event.custom.board_have_matches",
// an EventMatchesData valid during the dispatch), removes them and repeats until none is left
// ("event.custom.board_is_ready"). It places capsules and boxes on refill blocks, counts the removals that
// bring firecrackers and bombs, and leaves an explosion where each block went. Every delay is an action on
// the board node, so removeAllBlocks() cancels all that is pending. Its draws come from BlockGameRandom.
// Its blocks, explosions, capsules and boxes are kept for reuse (LayoutNodePool), the explosions of a
// full board read in advance, so that no frame of play reads their layout files or pictures.
// The game screen decides what a match, a capsule or a special block is worth. Main thread only.
#include <functional>
#include <unordered_map>
#include <vector>

#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameCellMap.h"
#include "BlockGame/BlockGameTypes.h"
#include "UI/LayoutNodePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"

class BlockGameBlockExplode;
class BlockGameBox;
class BlockGameCapsule;

class BGBoard : public engine::Layer {
public:
    // The board's own delays.
    static constexpr float kMoveSeconds = 0.25f;
    static constexpr float kSettleSeconds = 0.6f;
    static constexpr float kBoxedReportSeconds = 0.8f;
    // What the board and its callers wait before a refill or the resolution of a refill without match.
    static constexpr float kRefillDelaySeconds = 0.8f;
    // Depths among the board's children.
    static constexpr int kGeneratedBlockZ = 0;
    static constexpr int kRefillBlockZ = 1;
    static constexpr int kExplodeLayerZ = 2;
    static constexpr int kCapsuleOpenEffectZ = 3;
    // Boxes that open a whole group: the report waits for them.
    static constexpr int kBoxesThatOpenAGroup = 3;

    ENGINE_CREATE_FUNC(BGBoard)
    // A board of cols x 56 by rows x 46 points, anchored at (0, 0); null with "BGBoard init failture.".
    // The grid itself is always 5 by 5.
    static BGBoard* createBoard(int rows, int cols);
    bool init() override;

    // --- queries --------------------------------------------------------------------------------------------
    // Null for an empty cell; out of range logs "block position is out of range".
    BGBlock* getBlock(int row, int col) const;
    // The block under a point of the board parent's space: column ceil((x - board x) / 56) - 1, row 4 when
    // craneRow, else ceil((y - board y) / 46) - 1. Called every frame; out of range is null (logged).
    BGBlock* getBlockFromPoint(const engine::Vec2& point, bool craneRow) const;
    // From the start of a refill until the board reports ready.
    bool isBusy() const { return _busy; }
    int getChainCount() const { return _chainCount; }
    bool isCapsulePending() const { return _capsulePending; }
    bool areNeighbours(const BGBlock* a, const BGBlock* b) const;
    BlockGameCapsule* getCapsuleBlock(BlockGame::BlockPos pos) const { return _capsules.Find(pos); }
    bool isExistCapsuleBlock(BlockGame::BlockPos pos) const { return _capsules.isExist(pos); }
    BlockGameBox* getBoxBlock(BlockGame::BlockPos pos) const { return _boxes.Find(pos); }
    bool isExistBoxBlock(BlockGame::BlockPos pos) const { return _boxes.isExist(pos); }
    engine::Layer* getExplodeLayer() const { return m_explodeLayer; }

    // --- a game ---------------------------------------------------------------------------------------------
    // Fills all 25 cells so that no two vertical neighbours and no three in a row are alike.
    void generateBlocks();
    // Cancels every pending step, clears busy and takes every block with its capsule and box away. Chain
    // count, removed counts, capsule pending and the pending list keep their values.
    void removeAllBlocks();

    // --- a drop and its chain -------------------------------------------------------------------------------
    // A capsule goes, a box opens instead of its block (which stays), any other block explodes and goes.
    // A cell out of range or empty is ignored.
    void removeBlockAt(BlockGame::BlockPos pos);
    // Rise and refill after delay, then resolve the moved and new blocks after 0.6 s.
    void fillBlanks(float delay);
    void fillBlanks();
    // Rise and refill after delay without resolving; the moved and new blocks wait in the pending list.
    void fillBlanksWithoutMatch(float delay);
    void fillBlanksWithoutMatch();
    // After delay, resolves the pending list and empties it.
    void resolveMatchesWithoutBlock(float delay);
    // Finds, reports and clears the groups holding any of the blocks; none left: the ready report.
    void resolveMatches(const std::vector<BGBlock*>& blocks);
    // Whether the block would stand in a vertical pair or three in a row of the cells dealt so far.
    bool checkForMatches(const BGBlock* block) const;
    // Appends the group of start (alike blocks touching side by side) to out when it has three or more
    // members; the size of out. Firecrackers and bombs are in no group.
    int findMatches(const BGBlock* start, std::vector<BGBlock*>& out) const;
    // The next refill kind: a firecracker or bomb once enough corndogs or firecrackers went, else plain.
    BlockGame::BlockType get_block_type();

    // --- removed counts (kinds 4, 5 and 6 only) -------------------------------------------------------------
    void addRemoveBlockCnt(BlockGame::BlockType kind);
    int getRemoveBlockCnt(BlockGame::BlockType kind) const;
    void resetRemoveBlockCnt(BlockGame::BlockType kind);

    // --- effects, capsules, boxes ---------------------------------------------------------------------------
    // At position in the explosion layer: a chain explosion of level for kind -1, else that sweep (a
    // firework nests a chain explosion of level).
    void createExplodeEffect(const engine::Vec2& position, BlockGame::BlockPos pos, BlockGame::BuffExplodeType kind,
                             int level);
    void createCapsule(BlockGame::CapsuleType type, const engine::Vec2& target, BlockGame::BlockPos pos, BGBlock* block);
    void createBox(BlockGame::BlockPos pos, BGBlock* block);
    void removeCapsuleBlockAt(BlockGame::BlockPos pos);
    void removeBoxBlockAt(BlockGame::BlockPos pos);
    void changeCapsuleBlockPos(BlockGame::BlockPos from, BlockGame::BlockPos to);
    void changeBoxBlockPos(BlockGame::BlockPos from, BlockGame::BlockPos to);
    // New capsules start paused while set; applied to every capsule on the board.
    void setCapsuleBlockPause(bool paused);
    bool isCapsuleBlockPause() const { return _capsulePause; }
    // 0: no boxes; N: each plain refill block without a capsule gets a box with the chance 1 in N.
    void setBoxBlockPer(int period) { _boxPeriod = period; }
    int getBoxBlockPer() const { return _boxPeriod; }
    // An opening copy of the capsule over its block, played once.
    void createCapsuleOpenEffect(BlockGameCapsule* capsule);

protected:
    BGBoard();
    ~BGBoard() override;

private:
    enum class Refill { WithMatch, WithoutMatch };
    // The moved and new blocks of a refill, held until they are resolved: the chain may take some of
    // them away in between.
    using HeldBlocks = std::vector<engine::RefPtr<BGBlock>>;

    static bool isInside(int row, int col);
    static engine::Vec2 cellCentre(int row, int col);
    // Runs the step after delay as an action on the board node.
    void runAfter(float delay, const std::function<void()>& step);
    void refill(Refill mode, HeldBlocks& touched);
    // Moves the column's blocks up over its blanks; the number of blanks.
    int riseColumn(int col, Refill mode, HeldBlocks& touched);
    void enterColumn(int col, int blanks, Refill mode, HeldBlocks& touched);
    void moveBlock(BGBlock* block, const engine::Vec2& target, Refill mode);
    void dressNewBlock(BGBlock* block, BlockGame::BlockPos pos);
    // Whether the block is the one its cell holds.
    bool isOnBoard(const BGBlock* block) const;
    void resolveHeld(const HeldBlocks& blocks);
    void visitGroup(int row, int col, BlockGame::BlockType kind, bool (&visited)[BlockGame::TM_ROWS][BlockGame::TM_COLS],
                    std::vector<BGBlock*>& group) const;
    // Opens the boxes of every group holding three or more of them; whether any did.
    bool openBoxedGroups(const std::vector<std::vector<BGBlock*>>& groups);
    // The match report, then the removal and refill unless a capsule was matched.
    void report(const BlockGame::EventMatchesData& data);
    void reportReady();
    // Takes the block, its capsule and its box out of the tree and empties its cell.
    void clearCell(int row, int col);

    bool _busy = false;
    int _boxPeriod = 0;
    int _chainCount = 0;
    bool _capsulePending = false;
    bool _capsulePause = false;
    BGBlock* _grid[BlockGame::TM_ROWS][BlockGame::TM_COLS] = {};
    BlockGame::MAP_SPECIAL_BLOCK<BlockGameCapsule*> _capsules;
    BlockGame::MAP_SPECIAL_BLOCK<BlockGameBox*> _boxes;
    std::unordered_map<int, int> _removedCounts;
    HeldBlocks _pendingBlocks;
    engine::Layer* m_explodeLayer = nullptr;
    LayoutNodePool<BGBlock> _blockPool;
    LayoutNodePool<BlockGameBlockExplode> _explodePool;
    LayoutNodePool<BlockGameCapsule> _capsulePool;
    LayoutNodePool<BlockGameBox> _boxPool;
};
