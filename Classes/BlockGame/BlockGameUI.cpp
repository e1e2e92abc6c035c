/*
 * Sets up the game screen from its layout, resets it each time it opens and draws its counters,
 * gauges and flying block icons. onNodeLoaded relies on the layout nodes being bound by then: it
 * builds the board and records the full gauge sizes. open then starts the seeded generator, copies
 * the rules and prepares the mission. Drops left, time and total score live in members, and the
 * labels and gauges are redrawn from them.
 */
#include "BlockGame/BlockGameUI.h"

#include <algorithm>
#include <string>

#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BGCombo.h"
#include "BlockGame/BGCrane.h"
#include "BlockGame/BGCraneBonus.h"
#include "BlockGame/BGCraneBonusEffect.h"
#include "BlockGame/BlockGameBlock.h"
#include "BlockGame/BlockGameBonus.h"
#include "BlockGame/BlockGameClockIcon.h"
#include "BlockGame/BlockGameCapsule.h"
#include "BlockGame/BlockGameCutScene.h"
#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameRandom.h"
#include "BlockGame/BlockGameSupportToy.h"
#include "BlockGame/BlockGameSupportToyArea.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Hud/OutputIcon.h"
#include "TownHall/TownHallTableItem.h"
#include "UI/CountActionLabel.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/BezierUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr int kLowDropsBelow = 6;
const engine::Color3B kLowDropsColor(255, 80, 80);
const engine::Color3B kDropsColor(255, 255, 255);
constexpr float kHurrySeconds = 10.f;
constexpr int kBoardZ = 2147483647;

// Layout names count from one while the arrays count from zero: index 0 with the prefix bonus_
// gives bonus_1.
std::string numbered(const char* prefix, int index) { return prefix + std::to_string(index + 1); }

}  // namespace

BlockGameUI::BlockGameUI() { setCloseOnBackground(false); }

BlockGameUI::~BlockGameUI() { unscheduleGameUpdates(); }

BlockGameUI* BlockGameUI::createByCCB() {
    auto* screen = LayoutScreen::read<BlockGameUI, BlockGameUILoader>(
        {{"TownHallTableItemEffect", TownHallTableItemEffectLoader::loader()},
         {"BGCrane", BGCraneLoader::loader()},
         {"BGCraneBonus", BGCraneBonusLoader::loader()},
         {"BGCraneBonusEffect", BGCraneBonusEffectLoader::loader()},
         {"BGCombo", BGComboLoader::loader()},
         {"BGBonus", BGBonusLoader::loader()},
         {"BlockGameClockIcon", BlockGameClockIconLoader::loader()},
         {"BlockGameSupportToyArea", BlockGameSupportToyAreaLoader::loader()},
         {"BlockGameSupportToy", BlockGameSupportToyLoader::loader()},
         {"CountActionLabel", CountActionLabelLoader::loader()}});
    if (!screen) return nullptr;
    // Nested parts play timelines of their own, so each is handed its own animation manager once
    // the whole layout has been read. Parts that did not bind are still null and are skipped.
    if (screen->m_ccbCrane) screen->m_ccbCrane->setAnimationManager(LayoutFile::animationManagerOf(screen->m_ccbCrane));
    if (screen->m_ccbCombo) screen->m_ccbCombo->setAnimationManager(LayoutFile::animationManagerOf(screen->m_ccbCombo));
    if (BlockGameSupportToyArea* area = screen->m_supportToyArea) {
        area->setAnimationManager(LayoutFile::animationManagerOf(area));
    }
    for (BGBonus* bonus : screen->m_bonus) {
        if (bonus) bonus->setAnimationManager(LayoutFile::animationManagerOf(bonus));
    }
    return screen;
}

bool BlockGameUI::init() {
    if (!UILayerModal::init()) return false;
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    // Tying the listeners to this node makes the dispatcher drop them together with it, which
    // matters because their lambdas capture this.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* ready = engine::EventListenerCustom::create(
        BlockGame::kEventBoardIsReady, [this](engine::EventCustom* event) { onBoardReady(event); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(ready, this);
    auto* matches = engine::EventListenerCustom::create(
        BlockGame::kEventBoardHaveMatches, [this](engine::EventCustom* event) { onBoardHaveMatches(event); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(matches, this);
    return true;
}

// --- layout ----------------------------------------------------------------------------------------------

bool BlockGameUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_crane", m_nodeCrane)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_crane", m_ccbCrane)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_crane_bonus", m_ccbCraneBonus)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_crane_bonus_effect", m_ccbCraneBonusEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_board", m_nodeBoard)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_combo", m_ccbCombo)) return true;
    for (int column = 0; column < kColumns; ++column) {
        const std::string name = numbered("bonus_", column);
        if (UI_BIND_MEMBER(target, memberName, node, name.c_str(), m_bonus[column])) {
            m_bonus[column]->setName(name);
            return true;
        }
    }
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_clock_icon", m_ccbClockIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_time_gauge", m_spTimeGauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_score", m_lblScore)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_left_cnt", m_lblLeftCnt)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_support_toy_area", m_supportToyArea)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_mission_level", m_lblMissionLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_mission_block", m_spMissionBlock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_mission_gauge", m_spMissionGauge)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockGameUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBack", menu_selector(BlockGameUI::onBack)}});
}

void BlockGameUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Rows count from zero with the crane on the top one, so the row count is the crane's row plus
    // one.
    m_board = BGBoard::createBoard(kCraneRow + 1, kColumns);
    if (m_board && m_nodeBoard) {
        const engine::Size& size = m_board->getContentSize();
        // Centres the board on node_board, lifted by 3: a 300 by 300 board goes to (-150, -147).
        m_board->setPosition(engine::Vec2(-size.width * 0.5f, -(size.height * 0.5f - 3.f)));
        m_nodeBoard->addChild(m_board, kBoardZ);
    }
    CommonUtil::setVisible(m_ccbCombo, false);
    CommonUtil::setString(m_lblScore, "0");
    // The full sizes must be read before anything resizes the gauges, because updateTimeGauge
    // overwrites the node's width and setMissionGaugeHeight its height. The time gauge's later
    // widths are computed from the one kept here.
    if (m_spTimeGauge) m_timeGaugeWidth = m_spTimeGauge->getPreferredSize().width;
    if (m_spMissionGauge) m_missionGaugeHeight = m_spMissionGauge->getPreferredSize().height;
    CommonUtil::setVisible(m_ccbCraneBonus, false);
    CommonUtil::setVisible(m_ccbCraneBonusEffect, false);
}

// --- open and close --------------------------------------------------------------------------------------

bool BlockGameUI::open() {
    if (!UILayer::open()) return false;
    runTimeline("open");
    // Every draw of the game from here on comes from this seed: the seed and the taps replay it.
    BlockGameRandom::startGame();
    // The rules are copied, so the drop count and time limit stay as they are now for this game.
    // They must be in place before the drop count and resetRemainTime read them below.
    m_gameInfo = *BlockGameMgr::instance()->getBlockGameInfo();
    m_gameRecord.clear();
    m_curScore.clear();
    if (m_supportToyArea) m_supportToyArea->initUI();
    if (m_nodeCrane) m_nodeCrane->setPositionX(0.f);
    setCraneState(BlockGame::CraneState::IDLE);
    m_leftCount = m_gameInfo.defaultCount;
    setLeftCount(m_leftCount);
    resetRemainTime();
    // The cut scene is made once and reused by later openings, hidden until something plays. If it
    // cannot be made the pointer stays null, scenes are skipped and the next opening tries again.
    if (!m_cutScene) {
        m_cutScene = BlockGameCutScene::createByCCB();
        if (m_cutScene) {
            if (m_nodeBoard) m_cutScene->setPosition(m_nodeBoard->getPosition());
            m_cutScene->setVisible(false);
            addChild(m_cutScene);
        }
    }
    initMissionArea();
    return true;
}

bool BlockGameUI::close() {
    auto* layer = dynamic_cast<BlockGameLayer*>(getParent());
    return layer && layer->closeGameUI();
}

void BlockGameUI::onBack(engine::Ref*) {
    // Back is ignored once the last drop is spent, while touches are locked and after the game has
    // ended. Otherwise the layer asks the player to confirm; nothing is closed here.
    if (m_leftCount <= 0 || m_isTouchLocked || m_isGameOver) return;
    if (auto* layer = dynamic_cast<BlockGameLayer*>(getParent())) layer->openConfirmMsgBox();
}

// --- displays --------------------------------------------------------------------------------------------

void BlockGameUI::setLeftCount(int count) {
    if (!m_lblLeftCnt) return;
    // Only the label changes here: m_leftCount is the real count, and open sets it separately.
    m_lblLeftCnt->setString(make_string::formatNumber(count));
    m_lblLeftCnt->setColor(count < kLowDropsBelow ? kLowDropsColor : kDropsColor);
}

void BlockGameUI::rollScore(int64_t points) {
    // The old total is kept as the start of the count-up: with 300 on the label, 200 points roll
    // it from 300 to 500. The total grows even when there is no label.
    m_prevScore = m_totalScore;
    m_totalScore += points;
    if (m_lblScore) m_lblScore->setActionInfo(m_prevScore, m_totalScore, 5);
}

void BlockGameUI::showColumnScore(int64_t points) {
    if (m_craneColumn < 0 || m_craneColumn >= kColumns || !m_bonus[m_craneColumn]) return;
    // The display takes an int while scores are 64-bit, so larger values are capped at INT32_MAX
    // instead of wrapping in the cast.
    m_bonus[m_craneColumn]->showScore(static_cast<int>(std::min<int64_t>(points, INT32_MAX)));
}

void BlockGameUI::updateTimeGauge() {
    const float limit = static_cast<float>(m_gameInfo.limit);
    if (m_spTimeGauge) {
        // The width is the share of time left: a full width of 200 with 5 of 20 seconds left gives
        // 50. A limit of zero gives an empty gauge instead of a division by zero, and a clock that
        // has run below zero is clamped on the next line.
        const float width = limit > 0.f ? m_timeGaugeWidth * m_remainTime / limit : 0.f;
        m_spTimeGauge->setPreferredSize(engine::Size(std::max(width, 0.f), m_spTimeGauge->getPreferredSize().height));
    }
    if (m_ccbClockIcon) {
        m_ccbClockIcon->play(m_remainTime > kHurrySeconds ? BlockGameClockIcon::ANIM_IDLE : BlockGameClockIcon::ANIM_HURRY);
    }
}

void BlockGameUI::resetRemainTime() {
    m_remainTime = static_cast<float>(m_gameInfo.limit);
    // The icon goes idle whatever the limit; with a limit of 10 seconds or less the next
    // updateTimeGauge turns it to hurry.
    if (m_ccbClockIcon) m_ccbClockIcon->play(BlockGameClockIcon::ANIM_IDLE);
    if (m_spTimeGauge) {
        const float width = m_gameInfo.limit > 0 ? m_timeGaugeWidth : 0.f;
        m_spTimeGauge->setPreferredSize(engine::Size(width, m_spTimeGauge->getPreferredSize().height));
    }
}

void BlockGameUI::initMissionArea() {
    m_missionLevel = 1;
    m_missionGauge = 0.f;
    CommonUtil::setString(m_lblMissionLevel,
                          make_string::format(STR::getUIText("BLOCK_GAME_CENTER_CRANE_MISSION"), m_missionLevel));
    if (m_supportToyArea) {
        // The colour is drawn first because both the toys' bonus effect and the block picture
        // below depend on it. Without the area no draw is made and m_missionColor keeps its value.
        m_missionColor = drawTeamColor();
        m_supportToyArea->setActiveSupportToyBonusEffect(m_missionColor);
    }
    if (m_missionColor != COLOR_ALL) {
        CommonUtil::setTexture(m_spMissionBlock, IconUtil::getToyBlockImageFromType(m_missionColor, 1, false));
    }
    setMissionGaugeHeight(0.f);
}

void BlockGameUI::showMissionLevel() {
    CommonUtil::setString(m_lblMissionLevel, "MISSION." + std::to_string(m_missionLevel));
}

void BlockGameUI::setMissionGaugeHeight(float height) {
    if (!m_spMissionGauge) return;
    m_spMissionGauge->setPreferredSize(engine::Size(m_spMissionGauge->getPreferredSize().width, height));
}

int BlockGameUI::getTakeBlockCount(COLOR_TYPE color) const {
    return color >= COLOR_RED && color <= COLOR_VIOLET ? m_takeBlockCounts[color] : 0;
}

void BlockGameUI::addMissionBlock(COLOR_TYPE color, int count) {
    if (color < COLOR_RED || color > COLOR_VIOLET) return;
    m_takeBlockCounts[color] += count;
    // The area is given the running total, not the increase: with 3 red blocks taken, 1 more sends
    // 4.
    if (m_supportToyArea) m_supportToyArea->setTakeBlockCnt(color, m_takeBlockCounts[color]);
}

void BlockGameUI::showGetBlockEffect(const engine::Vec2& position, COLOR_TYPE color, float delay) {
    OutputIcon* icon = OutputIcon::createByCCB();
    if (!icon) return;
    const std::string picture = IconUtil::getToyBlockImageFromType(color, 1, false);
    icon->setInfo(picture.c_str(), 1);
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    icon->setPosition(position);
    icon->setVisible(false);
    addChild(icon, 1);
    const engine::Vec2 target = m_supportToyArea ? m_supportToyArea->getBlockWorldPos(color) : engine::Vec2(0.f, 0.f);
    // This draw comes from the game's generator although it only shapes the flight. Adding,
    // dropping or moving it shifts the draws after it, so the same seed would play out
    // differently.
    const int k = BlockGameRandom::below(5);
    const engine::Vec2 middle = position + engine::Vec2(static_cast<float>((k + 1) * 3), 30.f);
    // After the delay the icon hops for 0.22 seconds, rests 0.4 and flies 0.5 to its target, so
    // the block counts about 1.12 seconds after the icon appears, not when this is called.
    // RemoveSelf has to come last, and the 1.25 seconds before it keep the icon on the screen
    // after turnOff.
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(), BezierUtil::accelBezierTo(icon, 0.22f, middle, 1.5f),
        engine::DelayTime::create(0.4f), BezierUtil::accelBezierTo(icon, 0.5f, target, 1.5f),
        engine::CallFunc::create([this, color] { addMissionBlock(color, 1); }),
        engine::CallFunc::create([icon] { icon->turnOff(); }), engine::DelayTime::create(1.25f),
        engine::RemoveSelf::create()));
}

void BlockGameUI::showCapsuleCutScene(const std::vector<BlockGameCapsule*>& capsules) {
    if (!m_cutScene || capsules.empty()) return;
    m_cutScene->setVisible(true);
    m_cutScene->playCapsule(capsules);
}

COLOR_TYPE BlockGameUI::drawTeamColor() {
    // COLOR_ALL stands for no team colour when there is no area to draw from.
    return m_supportToyArea ? m_supportToyArea->getRandomColorBlockType() : COLOR_ALL;
}
