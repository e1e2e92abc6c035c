// The buff blocks of the in-game screen: the firecracker's column and the bomb's checkerboard, the synergy
// when a sweep catches another special block, the megabomb, their bonus points and their cut scenes.
#include <algorithm>

#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BlockGameCutScene.h"
#include "BlockGame/BlockGameUI.h"
#include "engine/actions/Actions.h"

namespace {

using BlockGame::BlockPos;

// How long progressBuffBlock holds back the removal after starting a cut scene. The wait is fixed
// and not tied to the scene's end, so a scene of another length needs a matching change here.
constexpr float kSynergySeconds = 1.1f;
constexpr float kMegaBombSeconds = 2.5f;
constexpr float kCapsuleRemovalSeconds = 0.8f;

std::vector<BlockPos> firecrackerCells(int column) {
    std::vector<BlockPos> cells;
    for (int row = BlockGame::kCraneRow; row >= 0; --row) cells.push_back({row, column});
    return cells;
}

std::vector<BlockPos> rowCells(int row) {
    std::vector<BlockPos> cells;
    for (int column = BlockGame::TM_COLS - 1; column >= 0; --column) cells.push_back({row, column});
    return cells;
}

// Rows and columns both even or both odd, column by column; and the crane cell when the crane is over an
// odd column.
std::vector<BlockPos> bombCells(int craneColumn) {
    // On five by five the even pass gives 9 cells and the odd pass 4, 13 in all.
    std::vector<BlockPos> cells;
    for (int parity = 0; parity < 2; ++parity) {
        for (int column = parity; column < BlockGame::TM_COLS; column += 2) {
            for (int row = parity; row < BlockGame::TM_ROWS; row += 2) cells.push_back({row, column});
        }
    }
    // The crane row is 4, so an even crane column is in the pattern already. An odd one, such as
    // column 1, needs its cell {4, 1} added so that the block just taken is swept too.
    if (craneColumn % 2 == 1) cells.push_back({BlockGame::kCraneRow, craneColumn});
    return cells;
}

bool contains(const std::vector<BGBlock*>& blocks, const BGBlock* block) {
    return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
}

// Anything but a bomb counts as a firecracker, so only special blocks should be passed; a new
// special type would be treated as a firecracker unless it is added here.
BlockGame::BuffType buffOf(BlockGame::BlockType type) {
    return type == BlockGame::BLOCK_BOMB ? BlockGame::BUFF_BOMB : BlockGame::BUFF_FIRECRACKER;
}

}  // namespace

void BlockGameUI::addMarked(BGBlock* block, BlockGame::BuffExplodeType explode, std::vector<BGBlock*>& blocks,
                            std::vector<BlockPos>& capsules) {
    // A capsule block goes into both lists: its position for the capsule scenes, the block itself
    // for removal and scoring. The callers have already checked m_board.
    if (m_board->isExistCapsuleBlock(block->getPos())) capsules.push_back(block->getPos());
    block->setExplodeBuffType(explode);
    blocks.push_back(block);
}

void BlockGameUI::setBuffEffectBlocks(BlockGame::BuffType buff, BlockGame::BuffSynergyType& synergy,
                                      std::vector<BGBlock*>& blocks, std::vector<BlockPos>& capsules) {
    if (!m_board) return;
    const bool firecracker = buff == BlockGame::BUFF_FIRECRACKER;
    const BlockPos taken{BlockGame::kCraneRow, m_craneColumn};
    std::vector<BGBlock*> others;
    for (const BlockPos& cell : firecracker ? firecrackerCells(m_craneColumn) : bombCells(m_craneColumn)) {
        BGBlock* block = m_board->getBlock(cell.row, cell.col);
        if (!block) continue;
        // The taken block is swept and scored like the rest but is not a catch; otherwise a buff
        // would find itself and start a synergy.
        if (BlockGame::isSpecialBlock(block->getType()) && cell != taken) others.push_back(block);
        addMarked(block, firecracker ? BlockGame::BUFF_EXPLODE_FIREWORK_X : BlockGame::BUFF_EXPLODE_BOMB, blocks,
                  capsules);
    }
    // For a firecracker in column 2, a bomb at {1, 2} alone leads to the pair synergy; a second
    // special block at {0, 2} makes it the megabomb, which refills the lists with the whole board.
    // With none caught, synergy keeps the caller's value.
    if (others.size() >= 2) {
        getMegabombBlocks(blocks, capsules);
        synergy = BlockGame::BUFF_SYNERGY_MEGABOMB;
    } else if (others.size() == 1) {
        synergy = setBuffEffectBlocksSynergy(buff, buffOf(others.front()->getType()), others.front()->getPos(), blocks,
                                             capsules);
    }
}

BlockGame::BuffSynergyType BlockGameUI::setBuffEffectBlocksSynergy(BlockGame::BuffType taken,
                                                                   BlockGame::BuffType caught, BlockPos position,
                                                                   std::vector<BGBlock*>& blocks,
                                                                   std::vector<BlockPos>& capsules) {
    if (!m_board || (caught != BlockGame::BUFF_FIRECRACKER && caught != BlockGame::BUFF_BOMB)) {
        return BlockGame::BUFF_SYNERGY_NONE;
    }
    if (taken == BlockGame::BUFF_BOMB && caught == BlockGame::BUFF_BOMB) {
        getMegabombBlocks(blocks, capsules);
        return BlockGame::BUFF_SYNERGY_MEGABOMB;
    }
    // The starting values are for two firecrackers, which also clear the caught one's row; the
    // branches below replace all three together. A bomb that catches a firecracker clears the
    // caught one's column instead.
    BlockGame::BuffSynergyType synergy = BlockGame::BUFF_SYNERGY_FIRECRACKER_FIRECRACKER;
    BlockGame::BuffExplodeType explode = BlockGame::BUFF_EXPLODE_FIREWORK_Y;
    std::vector<BlockPos> cells = rowCells(position.row);
    if (taken == BlockGame::BUFF_BOMB) {
        synergy = BlockGame::BUFF_SYNERGY_BOMB_FIRECRACKER;
        explode = BlockGame::BUFF_EXPLODE_FIREWORK_X;
        cells = firecrackerCells(position.col);
    } else if (caught == BlockGame::BUFF_BOMB) {
        synergy = BlockGame::BUFF_SYNERGY_FIRECRACKER_BOMB;
        explode = BlockGame::BUFF_EXPLODE_BOMB;
        // The bomb pattern is the same wherever the caught bomb lies; the crane column only
        // decides the extra crane cell.
        cells = bombCells(m_craneColumn);
    }
    for (const BlockPos& cell : cells) {
        BGBlock* block = m_board->getBlock(cell.row, cell.col);
        if (!block) continue;
        // Blocks from the first sweep, the caught one included, are skipped, since a second entry
        // would score them twice. When a bomb caught a firecracker, those in its column still
        // switch to the firecracker's explosion. The special test below therefore meets only newly
        // reached blocks.
        if (contains(blocks, block)) {
            if (synergy == BlockGame::BUFF_SYNERGY_BOMB_FIRECRACKER) block->setExplodeBuffType(explode);
            continue;
        }
        // A third special block turns the pair into the megabomb: two firecrackers, the caught one
        // in row 1, do this when a bomb lies at {1, 4}.
        if (BlockGame::isSpecialBlock(block->getType())) {
            getMegabombBlocks(blocks, capsules);
            return BlockGame::BUFF_SYNERGY_MEGABOMB;
        }
        addMarked(block, explode, blocks, capsules);
    }
    return synergy;
}

void BlockGameUI::getMegabombBlocks(std::vector<BGBlock*>& blocks, std::vector<BlockPos>& capsules) {
    blocks.clear();
    capsules.clear();
    for (int row = 0; row < BlockGame::TM_ROWS; ++row) {
        for (int column = 0; column < BlockGame::TM_COLS; ++column) {
            if (BGBlock* block = m_board->getBlock(row, column)) {
                addMarked(block, BlockGame::BUFF_EXPLODE_MEGABOMB, blocks, capsules);
            }
        }
    }
}

void BlockGameUI::progressBuffBlock(BlockGame::BuffType buff) {
    BlockGame::BuffSynergyType synergy = BlockGame::BUFF_SYNERGY_NONE;
    // These lists are added to, so entries left from an earlier drop could be removed and scored
    // again.
    setBuffEffectBlocks(buff, synergy, m_matchBlocks, m_capsulePositions);
    float delay = 0.f;
    if (synergy == BlockGame::BUFF_SYNERGY_MEGABOMB) {
        delay = kMegaBombSeconds;
    } else if (synergy != BlockGame::BUFF_SYNERGY_NONE) {
        delay = kSynergySeconds;
    }
    if (synergy != BlockGame::BUFF_SYNERGY_NONE) showBuffCutScene(synergy);
    // Even with a delay of 0 the removal runs from the action, after this method has returned.
    // m_matchBlocks holds plain pointers meanwhile, so the board must keep those blocks until
    // then.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this, buff, synergy] { removeBuffBlocks(buff, synergy); })));
}

void BlockGameUI::removeBuffBlocks(BlockGame::BuffType buff, BlockGame::BuffSynergyType synergy) {
    if (!m_board) return;
    const auto swept = static_cast<int64_t>(m_matchBlocks.size());
    if (m_capsulePositions.empty()) {
        // Each block scores alike, the taken one included: 5 swept at 100 each give 500, and
        // addBuffBonusScore adds its own points afterwards.
        setBonusScore(swept * m_gameInfo.defaultScore, false, false);
        addMissionGauge(static_cast<int>(swept));
        removeMatchBlockPackage(m_matchBlocks, true);
        addBuffBonusScore(buff, synergy);
        return;
    }
    // The waits are fixed here: 2 capsules mean 0.8 seconds, then scoring and removal, then 4
    // seconds of scenes before continueAfterCapsules, 4.8 in all.
    const auto capsules = static_cast<float>(m_capsulePositions.size());
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kCapsuleRemovalSeconds), engine::CallFunc::create([this, buff, synergy] {
            const auto removed = static_cast<int64_t>(m_matchBlocks.size());
            setBonusScore(removed * m_gameInfo.defaultScore, false, false);
            addMissionGauge(static_cast<int>(removed));
            setCraneState(BlockGame::CraneState::NONE);
            showCapsuleBonusEffect(m_capsulePositions);
            removeMatchBlockPackage(m_matchBlocks, false);
            addBuffBonusScore(buff, synergy);
        }),
        engine::DelayTime::create(kSecondsPerCapsule * capsules), engine::CallFunc::create([this] { continueAfterCapsules(); })));
}

void BlockGameUI::addBuffBonusScore(BlockGame::BuffType buff, BlockGame::BuffSynergyType synergy) {
    const BlockGame::SpecialItem& items = m_gameInfo.specialItem;
    int64_t points = 0;
    switch (synergy) {
        case BlockGame::BUFF_SYNERGY_NONE:
            if (buff == BlockGame::BUFF_FIRECRACKER) points = items.firecrackerBonusScore;
            if (buff == BlockGame::BUFF_BOMB) points = items.bombBonusScore;
            break;
        case BlockGame::BUFF_SYNERGY_FIRECRACKER_FIRECRACKER:
            // Widening one factor first keeps the product in 64 bits, where an int product could
            // overflow; the sum below does the same.
            points = 2 * static_cast<int64_t>(items.firecrackerBonusScore);
            break;
        case BlockGame::BUFF_SYNERGY_FIRECRACKER_BOMB:
        case BlockGame::BUFF_SYNERGY_BOMB_FIRECRACKER:
            points = static_cast<int64_t>(items.firecrackerBonusScore) + items.bombBonusScore;
            break;
        case BlockGame::BUFF_SYNERGY_MEGABOMB:
            points = items.megaBombBonusScore;
            break;
    }
    setBonusScore(points, false, false);
}

void BlockGameUI::showBuffCutScene(const BlockGame::BuffSynergyType& synergy) {
    if (!m_cutScene) return;
    m_cutScene->setVisible(true);
    if (synergy == BlockGame::BUFF_SYNERGY_MEGABOMB) {
        m_cutScene->playMegaBomb();
    } else {
        m_cutScene->playBuffSynergy(synergy);
    }
}
