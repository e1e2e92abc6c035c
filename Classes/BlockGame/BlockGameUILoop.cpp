// The crane and the game loop of the in-game screen: the crane's slide, the drop, the clock, the scoring of
// the board's matches, combos, the mission gauge, the crane level, the end, the continue and the record.
#include <algorithm>
#include <memory>

#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BGCombo.h"
#include "BlockGame/BGCrane.h"
#include "BlockGame/BGCraneBonus.h"
#include "BlockGame/BGCraneBonusEffect.h"
#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameBonus.h"
#include "BlockGame/BlockGameClockIcon.h"
#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameSupportToyArea.h"
#include "BlockGame/BlockGameUI.h"
#include "Data/DataMgr.h"
#include "Data/GameCycleLobbyInfo.h"
#include "Frame/GameLog.h"
#include "UI/IconUtil.h"
#include "Util/CommonUtil.h"
#include "engine/core/TimeSource.h"
#include "engine/events/EventCustom.h"

namespace {

constexpr float kSettleSeconds = 0.5f;
// A third tap over the same column does nothing until the crane has reached a block of another
// column.
constexpr int kDropsPerColumnVisit = 2;

int64_t nowMicros() { return engine::TimeSource::getInstance()->getMonotonicMicros(); }

// Whole milliseconds, to the nearest: a replay whose clock started elsewhere in a millisecond counts the same.
int64_t millisSince(int64_t startMicros) { return (nowMicros() - startMicros + 500) / 1000; }

}  // namespace

void BlockGameUI::scheduleGameUpdates() {
    schedule(schedule_selector(BlockGameUI::update_crane_move));
    schedule(schedule_selector(BlockGameUI::update_remain_time));
}

void BlockGameUI::unscheduleGameUpdates() {
    unschedule(schedule_selector(BlockGameUI::update_crane_move));
    unschedule(schedule_selector(BlockGameUI::update_remain_time));
}

void BlockGameUI::newGame() {
    if (!m_board) {
        GAME_FAILED_CHECK("board is nullptr.");
        return;
    }
    m_board->removeAllBlocks();
    m_board->generateBlocks();
    m_startMicros = m_touchBaseMicros = nowMicros();
    setCraneState(BlockGame::CraneState::MOVE_RIGHT);
    scheduleGameUpdates();
}

// Only the two directions are stored in m_craneState. HOLD and RELEASE just switch m_isCraneHold,
// so a released crane goes on in the direction it had before. NONE changes nothing.
void BlockGameUI::setCraneState(BlockGame::CraneState state) {
    if (!m_nodeCrane || !m_ccbCrane) return;
    switch (state) {
        case BlockGame::CraneState::MOVE_LEFT:
        case BlockGame::CraneState::MOVE_RIGHT:
            m_ccbCrane->play(m_craneLevel, BlockGame::CRANE_ANIM_IDLE);
            m_craneState = state;
            // The end of the slide in this direction, where update_crane_move puts the crane
            // before it turns.
            m_craneTurnX = state == BlockGame::CraneState::MOVE_LEFT ? 0.f : kCraneMaxX;
            break;
        case BlockGame::CraneState::HOLD:
            m_ccbCrane->play(m_craneLevel, BlockGame::CRANE_ANIM_SUCCESS);
            m_isCraneHold = true;
            break;
        case BlockGame::CraneState::RELEASE:
            m_ccbCrane->play(m_craneLevel, BlockGame::CRANE_ANIM_IDLE);
            m_isCraneHold = false;
            break;
        case BlockGame::CraneState::IDLE:
            m_ccbCrane->play(m_craneLevel, BlockGame::CRANE_ANIM_IDLE);
            break;
        case BlockGame::CraneState::NONE:
            break;
    }
}

void BlockGameUI::update_crane_move(float dt) {
    if (!m_nodeCrane || m_isCraneHold) return;
    const engine::Vec2 position = m_nodeCrane->getPosition();
    const float speed = m_craneState == BlockGame::CraneState::MOVE_LEFT ? -kCraneSpeed : kCraneSpeed;
    m_nodeCrane->setPositionX(position.x + speed * dt);
    // Tests the position read before this step, so an overshoot is seen on the next call. The
    // comparisons are strict, so a crane set exactly on an end does not turn again at once.
    if (position.x < 0.f || position.x > kCraneMaxX) {
        // Must come before setCraneState, which overwrites m_craneTurnX with the opposite end.
        m_nodeCrane->setPositionX(m_craneTurnX);
        setCraneState(m_craneState == BlockGame::CraneState::MOVE_LEFT ? BlockGame::CraneState::MOVE_RIGHT
                                                                        : BlockGame::CraneState::MOVE_LEFT);
    }
    if (!m_nodeBoard || !m_board) return;
    // The crane's position is made relative to the board. Where no block is found, the last column
    // stays the current one.
    BGBlock* under = m_board->getBlockFromPoint(position - m_nodeBoard->getPosition(), true);
    if (under && under->getPos().col != m_craneColumn) {
        m_columnDropCount = 0;
        m_craneColumn = under->getPos().col;
        under->activeBox();
    }
}

void BlockGameUI::update_remain_time(float dt) {
    if (m_isTouchLocked || m_isTimePaused || m_isGameOver) return;
    m_remainTime -= dt;
    if (m_remainTime <= 0.f) {
        // Time running out plays a drop for the player. While that drop is refused, for example by
        // a busy board, the time stays at or below zero and the next call tries again.
        onTouchBegan(nullptr, nullptr);
        return;
    }
    updateTimeGauge();
}

// Also called by the clock with null arguments, which is why both go unused. A tap that is merely
// ignored still returns true; false means there is no board or no block in the crane's row.
bool BlockGameUI::onTouchBegan(engine::Touch*, engine::Event*) {
    if (!m_board) {
        GAME_FAILED_CHECK("board is nullptr.");
        return false;
    }
    if (m_isTouchLocked || m_board->isBusy() || m_leftCount < 1 || m_isGameOver || m_craneColumn == -1) return true;
    BGBlock* block = m_board->getBlock(kCraneRow, m_craneColumn);
    if (!block || block->getPos().row != kCraneRow) return false;
    if (m_columnDropCount >= kDropsPerColumnVisit) return true;

    // Held until the board has settled and delay_on_board_Ready lifts it. The lock also stops the
    // clock in update_remain_time.
    m_isTouchLocked = true;
    ++m_columnDropCount;
    ++m_gameRecord.totalCraneCount;
    // Spent before the drop is played out. The last drop still scores fully, and the end is
    // decided in delay_on_board_Ready.
    --m_leftCount;
    setCraneState(BlockGame::CraneState::HOLD);
    m_board->setCapsuleBlockPause(true);
    setLeftCount(m_leftCount);

    // Position and kind are copied, since the branches below may remove the block.
    const BlockGame::BlockPos position = block->getPos();
    const BlockGame::BlockType type = block->getType();
    // Firecracker and bomb are tested before the capsule, so on such a block their effect wins.
    if (type == BlockGame::BLOCK_FIRECRACKER) {
        progressBuffBlock(BlockGame::BUFF_FIRECRACKER);
    } else if (type == BlockGame::BLOCK_BOMB) {
        progressBuffBlock(BlockGame::BUFF_BOMB);
    } else if (m_board->isExistCapsuleBlock(position)) {
        removeCapsuleBlockPackage(position, block);
    } else {
        m_board->removeBlockAt(position);
        setRemoveScore();
        addMissionGauge(1);
        m_board->fillBlanks(kRefillSeconds);
    }
    m_curScore.touchInterval = millisSince(m_touchBaseMicros);
    return true;
}

void BlockGameUI::onBoardHaveMatches(engine::EventCustom* event) {
    const auto* data = event ? static_cast<const BlockGame::EventMatchesData*>(event->getUserData()) : nullptr;
    if (!data) return;
    // The board frees its report when the dispatch returns.
    const auto report = std::make_shared<BlockGame::EventMatchesData>(*data);
    m_capsulePositions = report->capsulePositions;
    m_matchBlocks = report->matchedBlocks;
    // With capsules, scoring and removal are left to the sequence, which still needs
    // m_matchBlocks; hence the return before the list is cleared.
    if (!m_capsulePositions.empty()) {
        removeCapsuleBlockPackage();
        return;
    }
    // A report without matches leaves the combo as it is. With five blocks and the combo going
    // from 1 to 2, the score is five times blockMatchingScore plus getComboScore(2).
    if (report->matchCount > 0) addCombo();
    const auto matched = static_cast<int64_t>(m_matchBlocks.size());
    setBonusScore(matched * m_gameInfo.blockMatchingScore, false, false);
    addMissionGauge(static_cast<int>(matched));
    setCraneState(BlockGame::CraneState::NONE);
    m_matchBlocks.clear();
}

void BlockGameUI::addCombo() {
    ++m_comboCount;
    ++m_gameRecord.totalComboCount;
    if (m_comboCount > 0 && m_ccbCombo) m_ccbCombo->showCount(m_comboCount);
}

// The combo's share starts at the second combo and is booked apart from the points, while the
// rolling total and the popup get the sum. Points of zero or less end the call, so no combo is
// paid on them either.
void BlockGameUI::setBonusScore(int64_t points, bool noCombo, bool noPopup) {
    if (points <= 0) return;
    int64_t combo = 0;
    if (!noCombo && m_comboCount > 1) {
        combo = m_gameInfo.getComboScore(m_comboCount);
        m_gameRecord.totalComboScore += combo;
    }
    rollScore(points + combo);
    m_gameRecord.totalBonusScore += points;
    m_curScore.comboScore += combo;
    m_curScore.bonusScore += points;
    if (!noPopup) showColumnScore(points + combo);
}

// The score of a plain drop. It goes to craneScore and takes no combo.
void BlockGameUI::setRemoveScore() {
    const int64_t points = m_gameInfo.defaultScore;
    rollScore(points);
    m_curScore.craneScore += points;
    showColumnScore(points);
}

// Adds the gain and completes the mission when the gauge is full, carrying the rest over. With a
// total of 100, a gauge of 90 and a gain of 30, the reward is paid, the level rises and 20 remain.
// The call with zero blocks then measures those 20 against the next mission, so one large gain can
// complete several.
void BlockGameUI::addMissionGauge(int blocks) {
    const BlockGame::Mission* mission = m_gameInfo.getMissionData(m_missionLevel);
    if (!mission) return;
    float gain = static_cast<float>(blocks) * static_cast<float>(m_gameInfo.missionGaugeScore);
    // The bonus is used as a fraction: 0.2 turns a gain of 30 into 36.
    if (m_supportToyArea) gain += gain * m_supportToyArea->getMissionBonusPercent(m_missionColor);
    m_missionGauge += gain;
    const auto total = static_cast<float>(mission->totalExp);
    if (m_missionGauge >= total) {
        setMissionGaugeHeight(m_missionGaugeHeight);
        // Must run before the level rises, because it looks up its mission by m_missionLevel.
        takeMissionReward();
        m_missionGauge -= total;
        ++m_missionLevel;
        showMissionLevel();
        // A mission of no points would complete for ever.
        if (total > 0.f) addMissionGauge(0);
        return;
    }
    setMissionGaugeHeight(total > 0.f ? m_missionGaugeHeight * m_missionGauge / total : 0.f);
}

void BlockGameUI::takeMissionReward() {
    const BlockGame::Mission* mission = m_gameInfo.getMissionData(m_missionLevel);
    if (!mission || !m_supportToyArea) return;
    // Paid in the colour the mission was played for; only then is the next colour drawn.
    addMissionBlock(m_missionColor, mission->blockCount);
    m_missionColor = drawTeamColor();
    m_supportToyArea->setActiveSupportToyBonusEffect(m_missionColor);
    if (m_missionColor != COLOR_ALL) {
        CommonUtil::setTexture(m_spMissionBlock, IconUtil::getToyBlockImageFromType(m_missionColor, 1, false));
    }
}

void BlockGameUI::onBoardReady(engine::EventCustom*) {
    if (!m_board) {
        GAME_FAILED_CHECK("board is nullptr.");
        return;
    }
    // Cleared before a level-up, so the crane's score bonus carries no combo.
    m_comboCount = 0;
    const int level = m_gameInfo.getCraneLevel(m_capsuleCount);
    // The level never falls. A jump over several levels pays only the bonus of the level reached.
    if (level > m_craneLevel) levelUpCrane(level);
    scheduleOnce(schedule_selector(BlockGameUI::delay_on_board_Ready), kSettleSeconds);
    // Stored after the level-up, so its score bonus belongs to the round that earned it.
    m_gameRecord.scoreList.push_back(m_curScore);
    m_curScore.clear();
}

// Relies on the caller having checked m_board.
void BlockGameUI::levelUpCrane(int level) {
    m_craneLevel = level;
    const BlockGame::Crane crane = m_gameInfo.getCraneData(level);
    GameLog::info("craneLevel : %d, capsuleCnt : %d", m_craneLevel, m_capsuleCount);
    m_board->setBoxBlockPer(crane.doubleHitBlockProbability);
    m_leftCount += crane.craneBonus;
    setLeftCount(m_leftCount);
    setBonusScore(crane.scoreBonus, false, true);
    if (m_ccbCraneBonus) m_ccbCraneBonus->play(crane);
    if (m_ccbCraneBonusEffect) m_ccbCraneBonusEffect->play();
    if (m_supportToyArea) m_supportToyArea->setCraneBuffBonus(crane.buffBonus);
}

void BlockGameUI::delay_on_board_Ready(float) {
    m_isTouchLocked = false;
    if (m_board) m_board->setCapsuleBlockPause(false);
    if (m_leftCount > 0) {
        resetRemainTime();
        setCraneState(BlockGame::CraneState::RELEASE);
    } else {
        endGame();
    }
}

void BlockGameUI::lockTouches(float seconds) {
    m_isTouchLocked = true;
    // Drops an unlock still pending from an earlier call, so the latest call decides when touches
    // return.
    unschedule(schedule_selector(BlockGameUI::unlockTouches));
    scheduleOnce(schedule_selector(BlockGameUI::unlockTouches), seconds);
}

void BlockGameUI::unlockTouches(float) { m_isTouchLocked = false; }

void BlockGameUI::endGame() {
    if (m_isGameOver) return;
    m_isGameOver = true;
    unscheduleGameUpdates();
    if (m_ccbClockIcon) m_ccbClockIcon->play(BlockGameClockIcon::ANIM_END);
    if (auto* layer = dynamic_cast<BlockGameLayer*>(getParent())) layer->openClapperBoard(false);
}

void BlockGameUI::continueGame() {
    // Must be cleared first: endGame returns at once while it is set, and the check below may need
    // to end the game again.
    m_isGameOver = false;
    if (const GameCycleLobbyInfo* machine =
            DataMgr::instance()->getGameCycleLobbyInfoByType(GameCycleLobbyInfo::GC_BLOCK_MACHINE)) {
        m_leftCount += machine->gameRetryBonus;
        setLeftCount(m_leftCount);
    }
    resetRemainTime();
    if (m_leftCount < 1) {
        endGame();
        return;
    }
    setCraneState(BlockGame::CraneState::RELEASE);
    scheduleGameUpdates();
}

void BlockGameUI::setTimePause(bool paused) {
    m_isTimePaused = paused;
    // Besides the clock, this stops the crane, since update_crane_move does nothing while the
    // crane is held.
    setCraneState(paused ? BlockGame::CraneState::HOLD : BlockGame::CraneState::RELEASE);
}

void BlockGameUI::saveRecord() {
    m_gameRecord.totalScore = m_totalScore;
    m_gameRecord.totalPlayTime = millisSince(m_startMicros);
    // The current mission is not finished yet: at level 4, three are counted.
    m_gameRecord.missionCount = m_missionLevel - 1;
    m_gameRecord.totalCapsuleCount = m_capsuleCount;
    m_gameRecord.craneType = BlockGame::craneTypeName(m_craneLevel);
    // Emptied first, so a second save does not list the same colours twice.
    m_gameRecord.blockList.clear();
    for (int color = COLOR_RED; color <= COLOR_VIOLET; ++color) {
        if (m_takeBlockCounts[color] <= 0) continue;
        BlockGame::RewardBlock block;
        block.blockType = CommonUtil::getColorStringFromType(static_cast<COLOR_TYPE>(color));
        block.count = m_takeBlockCounts[color];
        m_gameRecord.blockList.push_back(block);
    }
    BlockGameMgr::instance()->setGameRecord(m_gameRecord);
}
