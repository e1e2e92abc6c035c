/*
 * Runs the lobby screen where the team is put together and the game is started. The team itself
 * lives in BlockGameMgr's lobby slots: open() clears them and lets autoSelectTeam() fill them, and
 * refresh() derives the cards, the bonus boxes and the play button from them, so whoever changes a
 * slot must call refresh() afterwards. The auto-team switch is read from a small file on opening
 * and written back at each tap. Box positions are saved at load, because the visible bonus boxes
 * are later moved together.
 */
#include "BlockGame/BlockGameLobbyUI.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "BlockGame/BlockGameLobbyTable.h"
#include "BlockGame/BlockGameLobbyTableItem.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRecords.h"
#include "BlockGame/BlockGameTeam.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/FileMgr.h"
#include "Frame/SoundMgr.h"
#include "Hud/HudIcon.h"
#include "Hud/StageTownMoneyHud.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kSwitchSound = "ui_tab_touch.mp3";
// Main colours index the totals array directly, so this is its length; a colour beyond
// COLOR_VIOLET is not summed.
constexpr int kColorCount = COLOR_VIOLET + 1;

}  // namespace

BlockGameLobbyUI* BlockGameLobbyUI::createByCCB() {
    return LayoutScreen::read<BlockGameLobbyUI, BlockGameLobbyUILoader>(
        {{"BlockGameLobbyTable", BlockGameLobbyTableLoader::loader()},
         {"BlockGameLobbyTableItem", BlockGameLobbyTableItemLoader::loader()},
         {"hud_icon", HudIconLoader::loader()}});
}

bool BlockGameLobbyUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kBoxNames[kBonusBoxCount] = {"node_bonus_1", "node_bonus_2", "node_bonus_3", "node_bonus_4"};
    static const char* const kIconNames[kBonusBoxCount] = {"icon_bonus_1", "icon_bonus_2", "icon_bonus_3", "icon_bonus_4"};
    static const char* const kLabelNames[kBonusBoxCount] = {"lbl_bonus_1", "lbl_bonus_2", "lbl_bonus_3", "lbl_bonus_4"};
    if (UI_BIND_MEMBER(target, memberName, node, "table_boxes", _tableBoxes)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_energy_price", _lblEnergyPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_team_bonus", _nodeTeamBonus)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_select_team", _lblSelectTeam)) return true;
    // Layout names count from 1 and the arrays from 0: "node_bonus_1" lands in _nodeBonus[0], the
    // box refreshTeamBonus() keeps for the crane total.
    for (int n = 0; n < kBonusBoxCount; ++n) {
        if (UI_BIND_MEMBER(target, memberName, node, kBoxNames[n], _nodeBonus[n])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, kIconNames[n], _iconBonus[n])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, kLabelNames[n], _lblBonus[n])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "img_energy_time", _imgEnergyTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_autoteam_on", _btnAutoTeamOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_autoteam_off", _btnAutoTeamOff)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_play", _btnPlay)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockGameLobbyUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // Both switch buttons lead to onAutoTeam, which tells them apart by their tag.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onPlay", menu_selector(BlockGameLobbyUI::onPlay)},
                                                         {"onAutoTeamOn", menu_selector(BlockGameLobbyUI::onAutoTeam)},
                                                         {"onAutoTeamOff", menu_selector(BlockGameLobbyUI::onAutoTeam)},
                                                         {"onClose", menu_selector(BlockGameLobbyUI::onClose)},
                                                         {"onInfo", menu_selector(BlockGameLobbyUI::onTip)}});
}

void BlockGameLobbyUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // These are the places packBonusBoxes() deals out; they must be read before it moves a box for
    // the first time.
    for (int n = 0; n < kBonusBoxCount; ++n)
        if (_nodeBonus[n]) _bonusBoxX[n] = _nodeBonus[n]->getPositionX();
}

// --- the team --------------------------------------------------------------------------------------------------

bool BlockGameLobbyUI::compare_blocktoy_order(const Toy* a, const Toy* b) {
    if (!a) return false;
    if (!b) return true;
    const TbToy* recordA = DataMgr::instance()->getTbToy(a->getId());
    const TbToy* recordB = DataMgr::instance()->getTbToy(b->getId());
    if (!recordA) return false;
    if (!recordB) return true;
    if (recordA->getGrade() != recordB->getGrade()) return recordA->getGrade() > recordB->getGrade();
    if (a->getLevel() != b->getLevel()) return a->getLevel() > b->getLevel();
    if (a->getId() != b->getId()) return a->getId() < b->getId();
    return a->getClientActionId() < b->getClientActionId();
}

void BlockGameLobbyUI::autoSelectTeam() {
    BlockGameMgr* manager = BlockGameMgr::instance();
    // Cleared before the switch is checked, so turning auto-team off leaves an empty team.
    manager->clearLobbySlotToyActionId();
    if (!_autoTeam) return;
    // A copy, so sorting it does not reorder the registry's own list.
    std::vector<Toy*> toys = ToyMgr::instance()->getToys();
    std::sort(toys.begin(), toys.end(), compare_blocktoy_order);
    int slot = 0;
    for (const Toy* toy : toys) {
        if (slot >= BlockGameMgr::kLobbySlotCount) break;
        // The slot moves on only when a toy may join, so the team fills from slot 0 without gaps;
        // with too few such toys the remaining slots stay empty.
        if (BlockGameTeam::canJoin(toy)) manager->setLobbySlotToyActionId(slot++, toy->getClientActionId());
    }
}

// --- open, refresh ---------------------------------------------------------------------------------------------

bool BlockGameLobbyUI::open() {
    if (!UILayerModal::open()) return false;
    addMoneyHud();
    // Must come before autoSelectTeam(), which acts on the switch, and refresh() must follow both
    // to show the result.
    readAutoTeam();
    BlockGameMgr::instance()->clearLobbySlotToyActionId();
    autoSelectTeam();
    refresh();
    return true;
}

void BlockGameLobbyUI::addMoneyHud() {
    // One HUD per screen: a second opening keeps the child added by the first.
    if (_moneyHud) return;
    _moneyHud = StageTownMoneyHud::createByCCB();
    if (!_moneyHud) return;
    _moneyHud->showView(StageTownMoneyHud::BLOCK_GAME_SELECT);
    _moneyHud->setEnableMenu(false);
    addChild(_moneyHud);
}

void BlockGameLobbyUI::readAutoTeam() {
    std::string kept;
    // Without a readable file the switch keeps its present value; any content other than "1" turns
    // it off.
    if (FileMgr::loadFile(kTeamSelectFile, kept)) _autoTeam = kept == "1";
}

void BlockGameLobbyUI::refresh() {
    if (_moneyHud) _moneyHud->refresh(false);
    if (_tableBoxes) _tableBoxes->reload();
    // A full team shows its bonuses and can play; otherwise the prompt takes their place and the
    // play button is disabled.
    const bool complete = BlockGameMgr::instance()->isCompletedSelect();
    CommonUtil::setVisible(_nodeTeamBonus, complete);
    CommonUtil::setVisible(_lblSelectTeam, !complete);
    if (complete) refreshTeamBonus();
    CommonUtil::setVisible(_btnAutoTeamOn, _autoTeam);
    CommonUtil::setVisible(_btnAutoTeamOff, !_autoTeam);
    CommonUtil::setEnableButton(_btnPlay, complete);
}

// Adds up the team's bonuses, one box for the crane total and one for each main colour. Toys with
// bonusCount 1, 0 and 2 give "+3" in box 0. If the first two share a colour with gauges 10 and 5
// and the third has 8 in another, the colour boxes read "+15%" and "+8%", ordered by colour value
// and not by slot.
void BlockGameLobbyUI::refreshTeamBonus() {
    for (engine::Node* box : _nodeBonus) CommonUtil::setVisible(box, false);
    int craneTotal = 0;
    std::array<int, kColorCount> colorTotals{};
    for (int slot = 0; slot < BlockGameMgr::kLobbySlotCount; ++slot) {
        const BlockGame::BlockToy* blockToy = BlockGameMgr::instance()->getLobbySlotBlockToy(slot);
        if (!blockToy) continue;
        craneTotal += blockToy->bonusCount;
        const TbToy* record = DataMgr::instance()->getTbToy(blockToy->toyId);
        const COLOR_TYPE color = record ? record->getMainColor() : COLOR_ALL;
        // The range check keeps a colour that has no place in the array from being used as an
        // index.
        if (color >= 0 && color < kColorCount) colorTotals[static_cast<std::size_t>(color)] += blockToy->bonusGauge;
    }
    CommonUtil::setVisible(_nodeBonus[0], craneTotal > 0);
    CommonUtil::setString(_lblBonus[0], make_string::format("+%d", craneTotal));
    int box = 1;
    // Box 0 is taken, so colours start at box 1 and stop when the boxes run out; colours with no
    // bonus use up no box.
    for (int color = 0; color < kColorCount && box < kBonusBoxCount; ++color) {
        const int total = colorTotals[static_cast<std::size_t>(color)];
        if (total == 0) continue;
        CommonUtil::setVisible(_nodeBonus[box], true);
        CommonUtil::setString(_lblBonus[box], make_string::format("+%d%%", total));
        CommonUtil::setTexture(_iconBonus[box], IconUtil::getToyBlockImageFromType(static_cast<COLOR_TYPE>(color), 1, false));
        ++box;
    }
    // Comes last, since packing goes by which boxes were made visible above.
    packBonusBoxes();
}

// Moves the visible boxes to the leading laid-out places. With no crane bonus and two colours,
// boxes 1 and 2 take the places of boxes 0 and 1. The saved positions are used, so an earlier
// packing has no effect on this one.
void BlockGameLobbyUI::packBonusBoxes() {
    int place = 0;
    for (engine::Node* box : _nodeBonus) {
        if (!box || !box->isVisible()) continue;
        box->setPositionX(_bonusBoxX[place++]);
    }
}

// --- handlers --------------------------------------------------------------------------------------------------

void BlockGameLobbyUI::onPlay(engine::Ref*) {
    // Checked here as well as on the button, so a game cannot start from this handler with an
    // incomplete team.
    if (!BlockGameMgr::instance()->isCompletedSelect()) return;
    BlockGameMgr::instance()->playGame();
    if (_moneyHud) _moneyHud->refresh(false);
}

void BlockGameLobbyUI::onAutoTeam(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    SoundMgr::instance()->playEff(kSwitchSound, false);
    // The tag is the state to switch to, not the present one: 0 turns auto-team off, anything else
    // turns it on.
    _autoTeam = button->getTag() != 0;
    // Either way the present team is dropped, toys picked by hand included.
    autoSelectTeam();
    refresh();
    const std::string kept = make_string::formatNumber(button->getTag());
    // One character is written, the first of the tag's text. readAutoTeam() takes just "1" as on,
    // so the button that turns the switch on needs tag 1 for the choice to last.
    FileMgr::saveFile(kTeamSelectFile, kept.data(), 1);
}

void BlockGameLobbyUI::onClose(engine::Ref*) { close(); }

void BlockGameLobbyUI::onTip(engine::Ref*) { CommonGuidePopup::openOverTown(kGuideFile); }
