#pragma once
// The screen the crane block game is played on: the five-by-five board with the crane sliding over its top
// row, the clock of each drop, the drops left, the score, the combo counter, the mission gauge, the crane
// level, the support toys and the cut scenes. A tap drops the crane on the block under it; the board's
// events then score the matches and chain the combos, until it settles and the crane moves on. When no drop
// is left the game ends and its record goes to the manager. Every draw comes from the game's generator, so
// that a seed and the taps replay a game. Main thread.
#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameTypes.h"
#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Geometry.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class EventCustom;
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class BGBlock;
class BGBoard;
class BGBonus;
class BGCombo;
class BGCrane;
class BGCraneBonus;
class BGCraneBonusEffect;
class BlockGameCapsule;
class BlockGameClockIcon;
class BlockGameCutScene;
class BlockGameSupportToyArea;
class CountActionLabel;

namespace BlockGame {

// What the crane does next.
enum class CraneState : int {
    MOVE_LEFT = 0,
    MOVE_RIGHT = 1,
    HOLD = 2,     // stands still, playing its take animation
    RELEASE = 3,  // goes on in its last direction
    IDLE = 4,     // its idle animation only
    NONE = 5,
};

}  // namespace BlockGame

class BlockGameUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_game_ingame_board.ccbi";
    static constexpr const char* kClassName = "BlockGameUI";
    static constexpr int kColumns = BlockGame::TM_COLS;
    static constexpr int kCraneRow = BlockGame::kCraneRow;
    // The crane runs over four block widths.
    static constexpr float kCraneMaxX = 224.f;
    static constexpr float kCraneSpeed = 100.f;
    // The board refills this long after a removal; an opened capsule's scene takes this long.
    static constexpr float kRefillSeconds = 0.8f;
    static constexpr float kSecondsPerCapsule = 2.f;

    ENGINE_CREATE_FUNC(BlockGameUI)
    bool init() override;
    ~BlockGameUI() override;

    // Not yet opened; null (a failed check) when the layout yields no BlockGameUI.
    static BlockGameUI* createByCCB();

    // --- open and close ------------------------------------------------------------------------------------
    // Takes the manager's rules, clears the record, sets up the support toys, the crane and the mission;
    // the crane and the clock wait for newGame.
    bool open() override;
    // The game layer removes the screen; false without one.
    bool close() override;
    void refresh() override {}

    // --- the game --------------------------------------------------------------------------------------------
    void newGame();
    void continueGame();
    void setTimePause(bool paused);
    void endGame();
    void saveRecord();
    void setCraneState(BlockGame::CraneState state);
    void update_crane_move(float dt);
    void update_remain_time(float dt);
    // The tap; also called with two nulls when the clock runs out. Whether the touch is claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onBoardHaveMatches(engine::EventCustom* event);
    void onBoardReady(engine::EventCustom* event);
    void delay_on_board_Ready(float dt);
    void setRemoveScore();
    void setBonusScore(int64_t points, bool noCombo, bool noPopup);
    void addCombo();
    void addMissionGauge(int blocks);
    void takeMissionReward();
    void lockTouches(float seconds);
    void unlockTouches(float dt);

    // --- buff blocks -----------------------------------------------------------------------------------------
    void progressBuffBlock(BlockGame::BuffType buff);
    void setBuffEffectBlocks(BlockGame::BuffType buff, BlockGame::BuffSynergyType& synergy,
                             std::vector<BGBlock*>& blocks, std::vector<BlockGame::BlockPos>& capsules);
    BlockGame::BuffSynergyType setBuffEffectBlocksSynergy(BlockGame::BuffType taken, BlockGame::BuffType caught,
                                                          BlockGame::BlockPos position, std::vector<BGBlock*>& blocks,
                                                          std::vector<BlockGame::BlockPos>& capsules);
    void getMegabombBlocks(std::vector<BGBlock*>& blocks, std::vector<BlockGame::BlockPos>& capsules);
    void addBuffBonusScore(BlockGame::BuffType buff, BlockGame::BuffSynergyType synergy);
    void showBuffCutScene(const BlockGame::BuffSynergyType& synergy);

    // --- capsules and bonus blocks -----------------------------------------------------------------------------
    void removeCapsuleBlockPackage(BlockGame::BlockPos position, BGBlock* block);
    void removeCapsuleBlockPackage();
    void showCapsuleBonusEffect(std::vector<BlockGame::BlockPos> positions);
    void removeCapsuleBonusBlock();
    void removeMatchBlockPackage(std::vector<BGBlock*> blocks, bool withMatch);

    // --- displays ----------------------------------------------------------------------------------------------
    void setLeftCount(int count);
    void resetRemainTime();
    void initMissionArea();
    void addMissionBlock(COLOR_TYPE color, int count);
    void showGetBlockEffect(const engine::Vec2& position, COLOR_TYPE color, float delay);
    void showCapsuleCutScene(const std::vector<BlockGameCapsule*>& capsules);

    // --- handlers ----------------------------------------------------------------------------------------------
    void onBack(engine::Ref* sender);

    // --- what the game shows and keeps -------------------------------------------------------------------------
    BGBoard* getGameBoard() const { return m_board; }
    BlockGameSupportToyArea* getSupportToyArea() const { return m_supportToyArea; }
    const BlockGame::BlockGameRecord& getGameRecord() const { return m_gameRecord; }
    int64_t getTotalScore() const { return m_totalScore; }
    int getLeftCount() const { return m_leftCount; }
    float getRemainTime() const { return m_remainTime; }
    int getComboCount() const { return m_comboCount; }
    int getCapsuleCount() const { return m_capsuleCount; }
    int getCraneLevel() const { return m_craneLevel; }
    int getCraneColumn() const { return m_craneColumn; }
    int getMissionLevel() const { return m_missionLevel; }
    float getMissionGauge() const { return m_missionGauge; }
    COLOR_TYPE getMissionColor() const { return m_missionColor; }
    int getTakeBlockCount(COLOR_TYPE color) const;
    bool isTouchLocked() const { return m_isTouchLocked; }
    bool isGameOver() const { return m_isGameOver; }
    engine::Node* getCraneNode() const { return m_nodeCrane; }

    // --- layout ------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameUI();

private:
    void scheduleGameUpdates();
    void unscheduleGameUpdates();
    void rollScore(int64_t points);
    void showColumnScore(int64_t points);
    void updateTimeGauge();
    void showMissionLevel();
    void setMissionGaugeHeight(float height);
    void levelUpCrane(int level);
    // The removal of a buff's marked blocks, after its cut scene.
    void removeBuffBlocks(BlockGame::BuffType buff, BlockGame::BuffSynergyType synergy);
    void collectBonusBlocks(BlockGame::BlockType type);
    // After the capsules' scenes: the bonus blocks they left, else the board resolves what its refill moved.
    void continueAfterCapsules();
    void addMarked(BGBlock* block, BlockGame::BuffExplodeType explode, std::vector<BGBlock*>& blocks,
                   std::vector<BlockGame::BlockPos>& capsules);
    COLOR_TYPE drawTeamColor();

    // layout members, in layout order
    engine::Node* m_nodeCrane = nullptr;
    BGCrane* m_ccbCrane = nullptr;
    BGCraneBonus* m_ccbCraneBonus = nullptr;
    BGCraneBonusEffect* m_ccbCraneBonusEffect = nullptr;
    engine::Node* m_nodeBoard = nullptr;
    BGCombo* m_ccbCombo = nullptr;
    std::array<BGBonus*, kColumns> m_bonus{};
    BlockGameClockIcon* m_ccbClockIcon = nullptr;
    engine::Scale9Sprite* m_spTimeGauge = nullptr;
    CountActionLabel* m_lblScore = nullptr;
    engine::Label* m_lblLeftCnt = nullptr;
    BlockGameSupportToyArea* m_supportToyArea = nullptr;
    engine::Label* m_lblMissionLevel = nullptr;
    engine::Sprite* m_spMissionBlock = nullptr;
    engine::Scale9Sprite* m_spMissionGauge = nullptr;

    // made by the screen
    BGBoard* m_board = nullptr;
    BlockGameCutScene* m_cutScene = nullptr;

    // one game
    BlockGame::BlockGameInfo m_gameInfo;
    BlockGame::BlockGameRecord m_gameRecord;
    BlockGame::BlockGameRecord::Score m_curScore;
    bool m_isTouchLocked = false;
    bool m_isTimePaused = false;
    bool m_isGameOver = false;
    int m_missionLevel = 1;
    float m_missionGauge = 0.f;
    float m_missionGaugeHeight = 0.f;
    COLOR_TYPE m_missionColor = COLOR_ALL;
    std::array<int, 7> m_takeBlockCounts{};
    int64_t m_totalScore = 0;
    int64_t m_prevScore = 0;
    int m_leftCount = 0;
    float m_timeGaugeWidth = 0.f;
    float m_remainTime = 0.f;
    int m_comboCount = 0;
    int m_capsuleCount = 0;
    int m_craneLevel = 0;
    BlockGame::CraneState m_craneState = BlockGame::CraneState::IDLE;
    float m_craneTurnX = 0.f;
    bool m_isCraneHold = false;
    int m_craneColumn = -1;
    int m_columnDropCount = 0;
    int64_t m_startMicros = 0;  // monotonic clock
    int64_t m_touchBaseMicros = 0;
    std::list<BlockGame::BlockType> m_bonusBlockTypes;
    std::vector<BlockGame::BlockPos> m_capsulePositions;
    std::vector<BGBlock*> m_matchBlocks;
};

// Makes the layout class "BlockGameUI".
using BlockGameUILoader = LayoutLoader<BlockGameUI, UILayerLoader>;
