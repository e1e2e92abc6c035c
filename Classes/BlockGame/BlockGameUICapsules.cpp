// Capsules and bonus blocks of the in-game screen: a removal that reaches capsules opens them, a reward
// capsule pays 1000 points and a block of a team colour, a block capsule clears every block of its kind
// afterwards, one kind after another, oldest first.
#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BlockGameCapsule.h"
#include "BlockGame/BlockGameSupportToyArea.h"
#include "BlockGame/BlockGameUI.h"
#include "Frame/GameLog.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int64_t kRewardCapsulePoints = 1000;
constexpr float kBonusBlockSeconds = 0.8f;
constexpr float kNextBonusBlockSeconds = 1.f;
constexpr float kLastRefillSeconds = 0.2f;

}  // namespace

// A drop on one capsule joins the path of board matches: position and block go into the shared
// lists that the overload below works from.
void BlockGameUI::removeCapsuleBlockPackage(BlockGame::BlockPos position, BGBlock* block) {
    m_capsulePositions.push_back(position);
    m_matchBlocks.push_back(block);
    removeCapsuleBlockPackage();
}

// Both lists must be filled before the call. The steps run as an action, in order: the capsules
// open, the blocks are scored and removed, and after a wait the next bonus kind or the board's
// matches follow.
void BlockGameUI::removeCapsuleBlockPackage() {
    // Counted before the sequence starts, because its first step empties m_capsulePositions. With
    // three capsules the wait is three times kSecondsPerCapsule.
    const auto capsules = static_cast<float>(m_capsulePositions.size());
    runAction(engine::Sequence::create(
        engine::CallFunc::create([this] { showCapsuleBonusEffect(m_capsulePositions); }),
        engine::CallFunc::create([this] {
            // The combo rises before the score is worked out, so this removal is paid at the new
            // count.
            addCombo();
            const auto removed = static_cast<int64_t>(m_matchBlocks.size());
            setBonusScore(removed * m_gameInfo.blockMatchingScore, false, false);
            addMissionGauge(static_cast<int>(removed));
            setCraneState(BlockGame::CraneState::NONE);
            removeMatchBlockPackage(m_matchBlocks, false);
        }),
        engine::DelayTime::create(kSecondsPerCapsule * capsules), engine::CallFunc::create([this] { continueAfterCapsules(); })));
}

void BlockGameUI::continueAfterCapsules() {
    if (!m_bonusBlockTypes.empty()) {
        removeCapsuleBonusBlock();
    } else if (m_board) {
        m_board->resolveMatchesWithoutBlock(kRefillSeconds);
    }
}

void BlockGameUI::showCapsuleBonusEffect(std::vector<BlockGame::BlockPos> positions) {
    if (!m_board) return;
    std::vector<BlockGameCapsule*> opened;
    for (const BlockGame::BlockPos& position : positions) {
        BlockGameCapsule* capsule = m_board->getCapsuleBlock(position);
        if (!capsule) continue;
        if (capsule->getType() == BlockGame::CAPSULE_REWARD) {
            if (m_supportToyArea) capsule->setRewardBlockType(m_supportToyArea->getRandomColorBlockType());
            // The first flag keeps the combo out, so a reward capsule pays the same at any combo
            // count.
            setBonusScore(kRewardCapsulePoints, true, false);
        } else {
            // Only noted here. The blocks of this kind go later, when removeCapsuleBonusBlock
            // takes the kind from the front of the queue.
            m_bonusBlockTypes.push_back(capsule->getBlockType());
        }
        opened.push_back(capsule);
        ++m_capsuleCount;
    }
    showCapsuleCutScene(opened);
    m_capsulePositions.clear();
}

void BlockGameUI::removeMatchBlockPackage(std::vector<BGBlock*> blocks, bool withMatch) {
    if (!m_board) return;
    for (BGBlock* block : blocks) {
        // Copied first, since the position is still needed after the capsule on it has been
        // removed.
        const BlockGame::BlockPos position = block->getPos();
        if (m_board->isExistCapsuleBlock(position)) m_board->removeCapsuleBlockAt(position);
        m_board->removeBlockAt(position);
    }
    m_matchBlocks.clear();
    if (withMatch) {
        m_board->fillBlanks(kRefillSeconds);
    } else {
        m_board->fillBlanksWithoutMatch(kRefillSeconds);
    }
}

void BlockGameUI::removeCapsuleBonusBlock() {
    if (!m_board) return;
    // Reached with an empty queue after the last kind was collected without capsules. The gaps are
    // filled first, so that the matches are looked for on a full board.
    if (m_bonusBlockTypes.empty()) {
        m_board->fillBlanksWithoutMatch(kLastRefillSeconds);
        m_board->resolveMatchesWithoutBlock(kLastRefillSeconds);
        return;
    }
    const BlockGame::BlockType type = m_bonusBlockTypes.front();
    m_bonusBlockTypes.pop_front();
    GameLog::info("removeCapsuleBonusBlock postCnt : %d", static_cast<int>(m_bonusBlockTypes.size()));
    // The kind is captured by value, as it has already left the queue when the delay ends.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBonusBlockSeconds),
                                       engine::CallFunc::create([this, type] { collectBonusBlocks(type); })));
}

// Gathers the whole kind before removing anything, so the scan sees an unchanged board. If
// capsules sit on the gathered blocks, the capsule sequence takes over and may queue further
// kinds. Otherwise the blocks go here and the next kind follows after a delay.
void BlockGameUI::collectBonusBlocks(BlockGame::BlockType type) {
    if (!m_board) return;
    for (int column = 0; column < BlockGame::TM_COLS; ++column) {
        for (int row = 0; row < BlockGame::TM_ROWS; ++row) {
            BGBlock* block = m_board->getBlock(row, column);
            if (!block || block->getType() != type) continue;
            m_matchBlocks.push_back(block);
            if (m_board->isExistCapsuleBlock(block->getPos())) m_capsulePositions.push_back(block->getPos());
        }
    }
    if (!m_capsulePositions.empty()) {
        // The filled lists are left as they are, because the sequence reads and empties them. It
        // comes back to the queue through continueAfterCapsules.
        removeCapsuleBlockPackage();
        return;
    }
    const auto removed = static_cast<int64_t>(m_matchBlocks.size());
    for (BGBlock* block : m_matchBlocks) m_board->removeBlockAt(block->getPos());
    addCombo();
    // A kind with no block on the board gives zero points here, which setBonusScore ignores.
    setBonusScore(removed * m_gameInfo.blockMatchingScore, false, false);
    addMissionGauge(static_cast<int>(removed));
    setCraneState(BlockGame::CraneState::NONE);
    m_capsulePositions.clear();
    m_matchBlocks.clear();
    m_board->fillBlanksWithoutMatch(kRefillSeconds);
    runAction(engine::Sequence::create(engine::DelayTime::create(kNextBonusBlockSeconds),
                                       engine::CallFunc::create([this] { removeCapsuleBonusBlock(); })));
}
