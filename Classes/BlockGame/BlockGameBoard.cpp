/*
 * Keeps a grid of blocks, finds groups of three or more alike, and runs the chain that removes
 * them and refills the board from below. The chain is a loop of delayed steps: fillBlanks closes
 * gaps and brings in blocks, resolveMatches looks for groups around those that moved, and report
 * removes them and calls fillBlanks again, until no group is left and reportReady ends it. A cell
 * is recorded in _grid, in the block and in the keys of _capsules and _boxes, so a move or removal
 * must update them together.
 */
#include "BlockGame/BlockGameBoard.h"

#include <algorithm>
#include <cmath>

#include "BlockGame/BlockGameBlockExplode.h"
#include "BlockGame/BlockGameBox.h"
#include "BlockGame/BlockGameCapsule.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRandom.h"
#include "Frame/GameLog.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/events/EventDispatcher.h"

using BlockGame::BlockPos;
using BlockGame::BlockType;
using BlockGame::TM_COLS;
using BlockGame::TM_ROWS;

namespace {

// New blocks enter from half a cell below the board.
constexpr float kEntryY = -BlockGame::kCellHeight / 2.f;
constexpr std::size_t kCapsulesPrepared = 2;
constexpr std::size_t kBoxesPrepared = 4;

bool contains(const std::vector<BGBlock*>& blocks, const BGBlock* block) {
    return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
}

// Groups never share a block, so one member names its group.
bool isKnownGroup(const std::vector<std::vector<BGBlock*>>& groups, const std::vector<BGBlock*>& group) {
    // The group must not be empty, since front() is read; resolveMatches tests that before it
    // calls.
    return std::any_of(groups.begin(), groups.end(),
                       [&](const std::vector<BGBlock*>& known) { return contains(known, group.front()); });
}

// The cell index of a coordinate, -1 when it lies outside every cell (or is no number at all).
int cellIndex(float offset, float cellSize, int cells) {
    if (!std::isfinite(offset)) return -1;
    // A point on a border belongs to the lower cell. With cells 100 wide, offset 100 gives index
    // 0, 100.5 gives 1, and 0 gives -1, which is outside. The range is tested as a double, so a
    // huge offset never reaches the cast to int.
    const double index = std::ceil(static_cast<double>(offset) / cellSize) - 1.0;
    return index >= 0.0 && index < cells ? static_cast<int>(index) : -1;
}

}  // namespace

// Each pool gets the function that makes a new node when one is needed. Blocks, capsules and boxes
// are read bare and dressed by their own createByCCB when taken.
BGBoard::BGBoard()
    : _blockPool(&BGBlock::readLayout),
      _explodePool(&BlockGameBlockExplode::createByCCB),
      _capsulePool(&BlockGameCapsule::readLayout),
      _boxPool(&BlockGameBox::readLayout) {}

BGBoard::~BGBoard() = default;

// rows and cols only set the size of the layer; the grid itself is always TM_ROWS by TM_COLS.
BGBoard* BGBoard::createBoard(int rows, int cols) {
    BGBoard* board = create();
    if (!board) {
        GAME_FAILED_CHECK("BGBoard init failture.");
        return nullptr;
    }
    board->setContentSize(engine::Size(cols * BlockGame::kCellWidth, rows * BlockGame::kCellHeight));
    board->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return board;
}

bool BGBoard::init() {
    if (!engine::Layer::init()) return false;
    m_explodeLayer = engine::Layer::create();
    if (!m_explodeLayer) return false;
    addChild(m_explodeLayer, kExplodeLayerZ);
    // a megabomb's sweep leaves one on every cell
    _explodePool.fill(TM_ROWS * TM_COLS);
    // one capsule rides on the board at a time, and its opening copy plays over it
    _capsulePool.fill(kCapsulesPrepared);
    _boxPool.fill(kBoxesPrepared);
    return true;
}

// --- queries ------------------------------------------------------------------------------------------------

bool BGBoard::isInside(int row, int col) { return row >= 0 && row < TM_ROWS && col >= 0 && col < TM_COLS; }

// Row 0 is the bottom row and y grows with the row, so the centre of row 2 lies two and a half
// cell heights above the board's lower edge.
engine::Vec2 BGBoard::cellCentre(int row, int col) {
    return engine::Vec2(col * BlockGame::kCellWidth + BlockGame::kCellWidth / 2.f,
                        row * BlockGame::kCellHeight + BlockGame::kCellHeight / 2.f);
}

BGBlock* BGBoard::getBlock(int row, int col) const {
    if (!isInside(row, col)) {
        GAME_FAILED_CHECK("block position is out of range");
        return nullptr;
    }
    return _grid[row][col];
}

// With craneRow set, the height of the point is ignored and the block in the crane's row of that
// column is looked up. Null means either a point outside the board or an empty cell.
BGBlock* BGBoard::getBlockFromPoint(const engine::Vec2& point, bool craneRow) const {
    const int col = cellIndex(point.x - getPositionX(), BlockGame::kCellWidth, TM_COLS);
    const int row = craneRow ? BlockGame::kCraneRow : cellIndex(point.y - getPositionY(), BlockGame::kCellHeight, TM_ROWS);
    if (!isInside(row, col)) {
        // asked every frame: the screen log would fill with it
        GameLog::failedCheck("block position is out of range", __FILE__, __func__, __LINE__, false);
        return nullptr;
    }
    return _grid[row][col];
}

bool BGBoard::areNeighbours(const BGBlock* a, const BGBlock* b) const {
    if (!a || !b) return false;
    const int rows = std::abs(a->getPos().row - b->getPos().row);
    const int cols = std::abs(a->getPos().col - b->getPos().col);
    // Only blocks sharing an edge have a distance of 1: a diagonal pair gives 2, and a block
    // compared with itself gives 0.
    return rows + cols == 1;
}

bool BGBoard::isOnBoard(const BGBlock* block) const {
    if (!block) return false;
    const BlockPos pos = block->getPos();
    // Compares the pointer, not just the cell: a removed block still remembers its position, but
    // that cell is now empty or holds another block.
    return isInside(pos.row, pos.col) && _grid[pos.row][pos.col] == block;
}

// --- a game -------------------------------------------------------------------------------------------------

void BGBoard::generateBlocks() {
    for (int row = 0; row < TM_ROWS; ++row) {
        for (int col = 0; col < TM_COLS; ++col) {
            if (_grid[row][col]) clearCell(row, col);
            const auto kind = static_cast<BlockType>(BlockGameRandom::below(BlockGame::kPlainBlockKinds));
            BGBlock* block = BGBlock::createByCCB(_blockPool, kind, {row, col});
            // A block that cannot be made leaves its cell empty, and the other methods have to
            // cope with null cells.
            if (!block) continue;
            // the cell is filled only after the test: it sees the rows below and the cells to the left
            while (checkForMatches(block)) {
                block->setType(static_cast<BlockType>(BlockGameRandom::below(BlockGame::kPlainBlockKinds)));
            }
            block->setAnchorPoint(engine::Vec2(0.f, 0.f));
            block->setPosition(cellCentre(row, col));
            addChild(block, kGeneratedBlockZ);
            _grid[row][col] = block;
        }
    }
}

void BGBoard::removeAllBlocks() {
    // Delayed steps are actions of the board, so this cancels a refill or resolution that would
    // otherwise run on the emptied grid. The cancelled step can no longer reach reportReady, which
    // is why _busy is reset by hand.
    stopAllActions();
    _busy = false;
    for (int row = 0; row < TM_ROWS; ++row) {
        for (int col = 0; col < TM_COLS; ++col) {
            if (_grid[row][col]) clearCell(row, col);
        }
    }
}

// The cell must hold a block; both callers test that first. The capsule and box go before it
// because their maps are keyed by cell, and an entry left behind would be taken for one riding on
// the next block there.
void BGBoard::clearCell(int row, int col) {
    const BlockPos pos{row, col};
    if (isExistCapsuleBlock(pos)) removeCapsuleBlockAt(pos);
    if (isExistBoxBlock(pos)) removeBoxBlockAt(pos);
    BGBlock* block = _grid[row][col];
    _grid[row][col] = nullptr;
    block->stopAllActions();
    block->removeFromParentAndCleanup(true);
}

// --- removal ------------------------------------------------------------------------------------------------

void BGBoard::removeBlockAt(BlockPos pos) {
    // An empty or outside cell is a quiet no-op, so callers need not check whether the block has
    // already gone.
    if (!isInside(pos.row, pos.col) || !_grid[pos.row][pos.col]) return;
    BGBlock* block = _grid[pos.row][pos.col];
    // The capsule goes even when a box below saves the block.
    if (BlockGameCapsule* capsule = _capsules.Find(pos)) {
        _capsules.Remove(pos);
        capsule->removeFromParentAndCleanup(true);
    }
    if (BlockGameBox* box = _boxes.Find(pos)) {
        // the box takes this removal; the block stays
        _boxes.Remove(pos);
        box->success();
        // The block survives, so the explosion planned for this removal must not show when it is
        // removed later.
        block->setExplodeBuffType(BlockGame::BUFF_EXPLODE_NONE);
        return;
    }
    // The kind, position and explosion are read while the block is still held by its parent; after
    // the removal below it may no longer exist.
    addRemoveBlockCnt(block->getType());
    createExplodeEffect(block->getPosition(), pos, block->getExplodeBuffType(), _chainCount);
    _grid[pos.row][pos.col] = nullptr;
    block->removeFromParentAndCleanup(true);
}

void BGBoard::createExplodeEffect(const engine::Vec2& position, BlockPos pos, BlockGame::BuffExplodeType kind, int level) {
    // Refused before an effect is taken: with an unknown kind it would play nothing and so never
    // remove itself.
    if (kind < BlockGame::BUFF_EXPLODE_NONE || kind > BlockGame::BUFF_EXPLODE_MEGABOMB) {
        GAME_FAILED_CHECK("unknown explosion kind");
        return;
    }
    if (!m_explodeLayer) {
        GAME_FAILED_CHECK("m_explodeLayer was nullptr");
        return;
    }
    BlockGameBlockExplode* effect = _explodePool.take();
    if (!effect) return;
    effect->setPosition(position);
    // In place before they play: one that cannot play leaves its parent at once.
    m_explodeLayer->addChild(effect, pos.row);
    // A firework shows its sweep and the chain explosion together. The second effect is a child of
    // the first, so it appears at the same place; bombs play just their own timeline.
    BlockGameBlockExplode* chain = nullptr;
    if (kind == BlockGame::BUFF_EXPLODE_FIREWORK_X || kind == BlockGame::BUFF_EXPLODE_FIREWORK_Y) {
        chain = _explodePool.take();
        if (chain) effect->addChild(chain);
    }
    if (kind == BlockGame::BUFF_EXPLODE_NONE) effect->explode(level);
    else effect->explodeBuff(kind);
    if (chain) chain->explode(level);
}

// --- rise and refill ----------------------------------------------------------------------------------------

void BGBoard::runAfter(float delay, const std::function<void()>& step) {
    // The step belongs to the board's own actions, so stopAllActions() drops it along with
    // everything else still waiting.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(step), nullptr));
}

void BGBoard::fillBlanks(float delay) {
    runAfter(delay, [this] { fillBlanks(); });
}

void BGBoard::fillBlanks() {
    // Stays set across the whole chain, through all its delays, until reportReady clears it.
    _busy = true;
    HeldBlocks touched;
    refill(Refill::WithMatch, touched);
    // The lambda holds its own references to the touched blocks, so they stay valid during the
    // wait even if they are taken off the board.
    runAfter(kSettleSeconds, [this, touched] { resolveHeld(touched); });
}

void BGBoard::fillBlanksWithoutMatch(float delay) {
    runAfter(delay, [this] { fillBlanksWithoutMatch(); });
}

void BGBoard::fillBlanksWithoutMatch() {
    _busy = true;
    // The touched blocks pile up in _pendingBlocks over any number of such refills; no group is
    // looked for until resolveMatchesWithoutBlock runs.
    refill(Refill::WithoutMatch, _pendingBlocks);
    _busy = false;
}

void BGBoard::resolveMatchesWithoutBlock(float delay) {
    runAfter(delay, [this] {
        // The list is emptied before the resolution, whose events may lead to another refill:
        // blocks that refill adds then start a new list. The clear() is needed because a
        // moved-from container promises nothing about its content.
        const HeldBlocks pending = std::move(_pendingBlocks);
        _pendingBlocks.clear();
        resolveHeld(pending);
    });
}

void BGBoard::refill(Refill mode, HeldBlocks& touched) {
    for (int col = 0; col < TM_COLS; ++col) {
        // After the rise the gaps of the column are exactly rows 0 to blanks - 1, which
        // enterColumn fills.
        const int blanks = riseColumn(col, mode, touched);
        enterColumn(col, blanks, mode, touched);
    }
}

// Goes down from the crane's row and lifts each block by the gaps counted above it, so a target
// cell has already been vacated. With the crane at row 5 and blocks in rows 5, 3 and 0, the first
// stays, row 3 rises to 4, row 0 rises to 3, and 3 is returned.
int BGBoard::riseColumn(int col, Refill mode, HeldBlocks& touched) {
    int blanks = 0;
    for (int row = BlockGame::kCraneRow; row >= 0; --row) {
        BGBlock* block = _grid[row][col];
        if (!block) {
            ++blanks;
            continue;
        }
        if (blanks == 0) continue;
        const int newRow = row + blanks;
        if (newRow >= TM_ROWS) {
            GAME_FAILED_CHECK("new row is over TM_ROWS.");
            continue;
        }
        // The target is a fixed cell height, not an offset, so a block still on its way from an
        // earlier move ends in the right place.
        moveBlock(block, engine::Vec2(block->getPositionX(), cellCentre(newRow, col).y), mode);
        const BlockPos from{row, col};
        const BlockPos to{newRow, col};
        _grid[newRow][col] = block;
        block->setPos(to);
        _grid[row][col] = nullptr;
        // The target key is free, because whatever rode in that cell has already moved up with its
        // own block.
        changeCapsuleBlockPos(from, to);
        changeBoxBlockPos(from, to);
        // Only blocks that moved or entered can have formed a new group, so they are the starting
        // points of the next search.
        touched.emplace_back(block);
    }
    return blanks;
}

void BGBoard::enterColumn(int col, int blanks, Refill mode, HeldBlocks& touched) {
    // the highest new row first
    for (int row = blanks - 1; row >= 0; --row) {
        const BlockPos pos{row, col};
        BGBlock* block = BGBlock::createByCCB(_blockPool, get_block_type(), pos);
        if (!block) continue;
        block->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // All new blocks of a column start at the same height and take the same time, so those
        // bound for higher rows move faster.
        block->setPosition(engine::Vec2(cellCentre(row, col).x, kEntryY));
        moveBlock(block, cellCentre(row, col), mode);
        addChild(block, kRefillBlockZ);
        _grid[row][col] = block;
        touched.emplace_back(block);
        // Refills without matching bring no capsule or box; a pending capsule waits for the next
        // refill with matching.
        if (mode == Refill::WithMatch) dressNewBlock(block, pos);
    }
}

void BGBoard::moveBlock(BGBlock* block, const engine::Vec2& target, Refill mode) {
    auto* move = engine::MoveTo::create(kMoveSeconds, target);
    if (mode == Refill::WithMatch) {
        // The raw pointer is fine here: the sequence runs on the block itself, so it cannot fire
        // without the block.
        block->runAction(engine::Sequence::create(move, engine::CallFunc::create([block] { block->drop(); }), nullptr));
        return;
    }
    // These refills can follow each other before the blocks have settled; two moves at once would
    // pull the block towards different targets.
    block->stopAllActions();
    block->runAction(engine::EaseBounceOut::create(move));
}

void BGBoard::dressNewBlock(BGBlock* block, BlockPos pos) {
    if (_capsulePending) {
        // Cleared by the first new block, so one request gives at most one capsule. Columns are
        // filled from the left and from the highest new row, so it rides on the top new block of
        // the leftmost column with gaps.
        _capsulePending = false;
        const auto type = BlockGameRandom::odd() ? BlockGame::CAPSULE_REWARD : BlockGame::CAPSULE_BLOCK;
        createCapsule(type, cellCentre(pos.row, pos.col), pos, block);
    }
    // A period below 1 turns boxes off and is tested first, so below() is not asked for an empty
    // range. Special blocks and the block carrying a capsule get no box.
    if (_boxPeriod >= 1 && BlockGameRandom::below(_boxPeriod) == 0 && !BlockGame::isSpecialBlock(block->getType()) &&
        !isExistCapsuleBlock(pos)) {
        createBox(pos, block);
    }
}

// Gives at most one special block per call, the firecracker first: when both conditions are met,
// this block is a firecracker and the next can be the bomb. The count goes back to 0 instead of
// dropping by the condition, so with a condition of 10 and 13 removed, the 3 extra are lost.
BlockType BGBoard::get_block_type() {
    const BlockGame::SpecialItem& rules = BlockGameMgr::instance()->getBlockGameInfo()->specialItem;
    if (getRemoveBlockCnt(BlockGame::BLOCK_CORNDOG) >= rules.firecrackerCondition) {
        resetRemoveBlockCnt(BlockGame::BLOCK_CORNDOG);
        return BlockGame::BLOCK_FIRECRACKER;
    }
    if (getRemoveBlockCnt(BlockGame::BLOCK_FIRECRACKER) >= rules.bombCondition) {
        resetRemoveBlockCnt(BlockGame::BLOCK_FIRECRACKER);
        return BlockGame::BLOCK_BOMB;
    }
    return static_cast<BlockType>(BlockGameRandom::below(BlockGame::kPlainBlockKinds));
}

// --- groups -------------------------------------------------------------------------------------------------

bool BGBoard::checkForMatches(const BGBlock* block) const {
    if (!block) {
        GAME_FAILED_CHECK("block is nullptr.");
        return false;
    }
    const BlockPos pos = block->getPos();
    const BlockType kind = block->getType();
    const auto alike = [&](int row, int col) {
        return isInside(row, col) && _grid[row][col] && _grid[row][col]->getType() == kind;
    };
    // one alike block below already counts as three: no vertical pair at all
    int vertical = 2;
    for (int row = pos.row - 1; alike(row, pos.col); --row) ++vertical;
    for (int row = pos.row + 1; alike(row, pos.col); ++row) ++vertical;
    // Without vertical pairs and with rows limited to two alike, no group can exceed two blocks.
    // If vertical pairs were allowed, an L of three would pass this test and still be a group for
    // findMatches.
    if (vertical >= 3) return true;
    int horizontal = 1;
    for (int col = pos.col - 1; alike(pos.row, col); --col) ++horizontal;
    for (int col = pos.col + 1; alike(pos.row, col); ++col) ++horizontal;
    return horizontal >= 3;
}

// A group is any three or more alike blocks joined by edges, so an L counts as well as a line. The
// return value is the full size of out, which equals the group's size only when out comes in
// empty.
int BGBoard::findMatches(const BGBlock* start, std::vector<BGBlock*>& out) const {
    if (!start) return 0;
    bool visited[TM_ROWS][TM_COLS] = {};
    std::vector<BGBlock*> group;
    visitGroup(start->getPos().row, start->getPos().col, start->getType(), visited, group);
    if (group.size() > 2) out.insert(out.end(), group.begin(), group.end());
    return static_cast<int>(out.size());
}

void BGBoard::visitGroup(int row, int col, BlockType kind, bool (&visited)[TM_ROWS][TM_COLS],
                         std::vector<BGBlock*>& group) const {
    // The visited marks end the recursion, which goes no deeper than the number of cells. Special
    // kinds stop here at once and so never form a group.
    if (!isInside(row, col) || visited[row][col] || BlockGame::isSpecialBlock(kind)) return;
    BGBlock* block = _grid[row][col];
    if (!block || block->getType() != kind) return;
    visited[row][col] = true;
    group.push_back(block);
    visitGroup(row - 1, col, kind, visited, group);
    visitGroup(row + 1, col, kind, visited, group);
    visitGroup(row, col - 1, kind, visited, group);
    visitGroup(row, col + 1, kind, visited, group);
}

// --- resolution ---------------------------------------------------------------------------------------------

void BGBoard::resolveHeld(const HeldBlocks& blocks) {
    std::vector<BGBlock*> raw;
    raw.reserve(blocks.size());
    // The raw pointers rely on the caller's references, which must last until resolveMatches
    // returns.
    for (const engine::RefPtr<BGBlock>& block : blocks) raw.push_back(block.get());
    resolveMatches(raw);
}

void BGBoard::resolveMatches(const std::vector<BGBlock*>& blocks) {
    BlockGame::EventMatchesData data;
    std::vector<std::vector<BGBlock*>> groups;
    for (BGBlock* block : blocks) {
        // a block the chain already took away is no start of a group
        if (!isOnBoard(block)) continue;
        std::vector<BGBlock*> group;
        data.matchCount += findMatches(block, group);
        for (BGBlock* member : group) {
            // Several touched blocks can lie in one group and find it again; this keeps each
            // member and its capsule from being listed twice.
            if (contains(data.matchedBlocks, member)) continue;
            data.matchedBlocks.push_back(member);
            if (isExistCapsuleBlock(member->getPos())) data.capsulePositions.push_back(member->getPos());
        }
        if (!group.empty() && !isKnownGroup(groups, group)) groups.push_back(group);
    }
    // Nothing left to remove: this is where every chain ends.
    if (groups.empty()) {
        reportReady();
        return;
    }
    ++_chainCount;
    // The third, sixth and every further third step of a chain asks for a capsule, which the next
    // refill with matching puts on a new block.
    if (_chainCount % 3 == 0) _capsulePending = true;
    if (openBoxedGroups(groups)) {
        // held until the report: nothing may free them in between
        const HeldBlocks held(data.matchedBlocks.begin(), data.matchedBlocks.end());
        runAfter(kBoxedReportSeconds, [this, data, held] { report(data); });
    } else {
        report(data);
    }
}

// Opens all boxes of a group that has enough of them. With their entries gone, removeBlockAt finds
// no box and the blocks leave in the same step; in a group with too few, each box takes the
// removal and its block stays. Every group is tested, and one opened is enough to delay the
// report.
bool BGBoard::openBoxedGroups(const std::vector<std::vector<BGBlock*>>& groups) {
    bool opened = false;
    for (const std::vector<BGBlock*>& group : groups) {
        const auto boxed = std::count_if(group.begin(), group.end(),
                                         [this](const BGBlock* block) { return isExistBoxBlock(block->getPos()); });
        if (boxed < kBoxesThatOpenAGroup) continue;
        for (const BGBlock* block : group) {
            const BlockPos pos = block->getPos();
            if (BlockGameBox* box = _boxes.Find(pos)) {
                _boxes.Remove(pos);
                box->success();
            }
        }
        opened = true;
    }
    return opened;
}

void BGBoard::report(const BlockGame::EventMatchesData& data) {
    // the listeners may take blocks, or the board itself, away during the dispatch: all stay valid to the end
    const engine::RefPtr<BGBoard> self(this);
    const HeldBlocks held(data.matchedBlocks.begin(), data.matchedBlocks.end());
    // The listeners get a pointer to this copy, so whatever they change in it does not affect the
    // removal below.
    BlockGame::EventMatchesData sent = data;
    getEventDispatcher()->dispatchCustomEvent(BlockGame::kEventBoardHaveMatches, &sent);
    // With a capsule in the match the board removes nothing and starts no refill: the chain rests,
    // still busy, until another call on the board carries it on.
    if (!data.capsulePositions.empty()) return;
    for (const engine::RefPtr<BGBlock>& block : held) {
        // A listener may already have removed some of the blocks; their cells are left alone.
        if (isOnBoard(block.get())) removeBlockAt(block->getPos());
    }
    fillBlanks(kRefillDelaySeconds);
}

void BGBoard::reportReady() {
    // The listeners of the ready event find the chain count already at 0 but the board still busy,
    // since _busy is cleared only after the dispatch.
    _chainCount = 0;
    getEventDispatcher()->dispatchCustomEvent(BlockGame::kEventBoardIsReady);
    _busy = false;
}

// --- removed counts -----------------------------------------------------------------------------------------

namespace {

bool isCountedKind(BlockType kind) {
    return kind == BlockGame::BLOCK_CORNDOG || kind == BlockGame::BLOCK_FIRECRACKER || kind == BlockGame::BLOCK_BOMB;
}

}  // namespace

void BGBoard::addRemoveBlockCnt(BlockType kind) {
    if (isCountedKind(kind)) ++_removedCounts[kind];
}

int BGBoard::getRemoveBlockCnt(BlockType kind) const {
    // A kind that was never removed has no entry and counts as 0.
    auto found = _removedCounts.find(kind);
    return found == _removedCounts.end() ? 0 : found->second;
}

void BGBoard::resetRemoveBlockCnt(BlockType kind) {
    auto found = _removedCounts.find(kind);
    if (isCountedKind(kind) && found != _removedCounts.end()) found->second = 0;
}

// --- capsules and boxes -------------------------------------------------------------------------------------

// A capsule or box lives as its block's child: without a block nothing would hold it.
void BGBoard::createCapsule(BlockGame::CapsuleType type, const engine::Vec2& /*target*/, BlockPos pos, BGBlock* block) {
    if (!block) return;
    BlockGameCapsule* capsule = BlockGameCapsule::createByCCB(_capsulePool, type, pos);
    if (!capsule) return;
    // A capsule made while the board's capsules are paused starts out paused like the others.
    capsule->setPause(_capsulePause);
    capsule->idle();
    block->addChild(capsule);
    _capsules.Add(pos, capsule);
    GameLog::info("create capsule : row : %d, col : %d", pos.row, pos.col);
}

// Follows createCapsule, but boxes have no pause state. If the pool gives no box, the block simply
// goes without.
void BGBoard::createBox(BlockPos pos, BGBlock* block) {
    if (!block) return;
    BlockGameBox* box = BlockGameBox::createByCCB(_boxPool, pos);
    if (!box) return;
    box->idle();
    block->addChild(box);
    _boxes.Add(pos, box);
    GameLog::info("create box : row : %d, col : %d", pos.row, pos.col);
}

void BGBoard::removeCapsuleBlockAt(BlockPos pos) {
    GameLog::info("removeCapsuleBlockAt : row : %d, col : %d", pos.row, pos.col);
    BlockGameCapsule* capsule = _capsules.Find(pos);
    if (!capsule) return;
    // The entry goes first: leaving the parent may free the capsule, and the map must not be left
    // with a pointer to it.
    _capsules.Remove(pos);
    capsule->removeFromParentAndCleanup(true);
}

void BGBoard::removeBoxBlockAt(BlockPos pos) {
    GameLog::info("removeBoxBlockAt : row : %d, col : %d", pos.row, pos.col);
    BlockGameBox* box = _boxes.Find(pos);
    if (!box) return;
    _boxes.Remove(pos);
    box->removeFromParentAndCleanup(true);
}

void BGBoard::changeCapsuleBlockPos(BlockPos from, BlockPos to) {
    BlockGameCapsule* capsule = _capsules.Find(from);
    if (!capsule) return;
    // The capsule keeps its own copy of the cell, which has to match its key. For a block without
    // a capsule the method does nothing, so riseColumn can call it for each block it moves.
    capsule->setPos(to);
    _capsules.ChangeKey(from, to);
    GameLog::info("changeCapsuleBlockPos : oldKey : %d, %d, newKey : %d, %d", from.row, from.col, to.row, to.col);
}

void BGBoard::changeBoxBlockPos(BlockPos from, BlockPos to) {
    BlockGameBox* box = _boxes.Find(from);
    if (!box) return;
    box->setPos(to);
    _boxes.ChangeKey(from, to);
    GameLog::info("changeBoxBlockPos : oldKey : %d, %d, newKey : %d, %d", from.row, from.col, to.row, to.col);
}

void BGBoard::setCapsuleBlockPause(bool paused) {
    // Remembered for capsules created later; the loop reaches only those riding now.
    _capsulePause = paused;
    for (const auto& entry : _capsules) entry.second->setPause(paused);
}

// The opening is played by a second capsule that is a child of the board, so it is not lost when
// the original goes with its block. It is not entered in _capsules, so pausing, moving and
// clearing cells do not reach it.
void BGBoard::createCapsuleOpenEffect(BlockGameCapsule* capsule) {
    if (!capsule) return;
    BlockGameCapsule* opening = BlockGameCapsule::createByCCB(_capsulePool, capsule->getType(), capsule->getPos());
    if (!opening) return;
    opening->setPosition(capsule->getBlockPosition());
    // The copy needs both block kinds before open() is called, as well as the type and cell it was
    // created with.
    opening->setBlockType(capsule->getBlockType());
    opening->setRewardBlockType(capsule->getRewardBlockType());
    opening->open();
    addChild(opening, kCapsuleOpenEffectZ);
    GameLog::info("createCapsuleOpenEffect : row : %d, col : %d", capsule->getPos().row, capsule->getPos().col);
}
