/*
 * Draws one toy card and turns taps on it into changes of the picker's temporary slots. setToy
 * empties the card, stores the id and draws from the toy's table record; the bonuses come from the
 * block game's own record of the toy. The card keeps no flag for being chosen: runAnimation asks
 * the picker's static slots each time, so it has to run again after a change to them. While the
 * toy rests, the per-frame update rewrites the time left, then switches the look and unschedules
 * itself.
 */
#include "BlockGame/BlockGameLobbySelectToyItem.h"

#include "BlockGame/BlockGameLobbySelectToyUI.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRecords.h"
#include "BlockGame/BlockGameTeam.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

bool BlockGameLobbySelectToyItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_1", _colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_2", _colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_3", _colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_img", _spToyImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_bg", _spToyBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_lv", _lblLv)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_crane", _nodeCrane)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_block", _nodeBlock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_crane_count", _lblCraneCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_block_pnt", _lblBlockPnt)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_block", _iconBlock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade", _spGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_cool_time", _lblCoolTime)) return true;
    return false;
}

engine::SEL_MenuHandler BlockGameLobbySelectToyItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(BlockGameLobbySelectToyItem::onBtn)}});
}

void BlockGameLobbySelectToyItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The laid-out place is saved before anything is drawn, because showBonuses may move the node
    // and clearToy has to put it back.
    if (_nodeBlock) _blockX = _nodeBlock->getPositionX();
}

// --- drawing -----------------------------------------------------------------------------------------------

Toy* BlockGameLobbySelectToyItem::getToy() const {
    return _toyClientActionId == 0 ? nullptr : ToyMgr::instance()->getToyFromClientActionId(_toyClientActionId);
}

void BlockGameLobbySelectToyItem::setToy(int64_t toyClientActionId) {
    // Clearing comes first because it zeroes the id and stops a countdown that belonged to the
    // earlier toy.
    clearToy();
    _toyClientActionId = toyClientActionId;
    const Toy* toy = getToy();
    const TbToy* record = toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr;
    // Without a toy or its table record the card stays cleared, but the id is kept, so
    // getToyClientActionId still returns what was passed in.
    if (!record) return;
    IconUtil::setColorAttributes(_colors, kColorMarkCount, record->getColors(), true);
    CommonUtil::setTexture(_spToyImg, IconUtil::getToyProfileFromResourceCode(record->getResourceCode(), -1));
    CommonUtil::setTexture(_spToyBg, IconUtil::getSocialToyBGImageFromType(record->getGrade()));
    CommonUtil::setString(_lblName, record->getName());
    CommonUtil::setString(_lblLv, make_string::format("Lv.%d", toy->getLevel()));
    CommonUtil::setTexture(_spGrade, IconUtil::getSocialToyGradeIconFromType(record->getGrade()));
    showBonuses();
    CommonUtil::setTexture(_iconBlock, IconUtil::getToyBlockImageFromType(record->getMainColor(), 1, false));
    runAnimation();
}

void BlockGameLobbySelectToyItem::clearToy() {
    // A reused card shows nothing of the toy it held: no rest time, no bonuses, no countdown.
    _toyClientActionId = 0;
    stopCountdown();
    for (engine::Sprite* mark : _colors) CommonUtil::setVisible(mark, false);
    CommonUtil::setString(_lblName, "");
    CommonUtil::setString(_lblLv, "");
    CommonUtil::setString(_lblCoolTime, "");
    CommonUtil::setString(_lblCraneCount, "");
    CommonUtil::setString(_lblBlockPnt, "");
    CommonUtil::setVisible(_nodeCrane, false);
    CommonUtil::setVisible(_nodeBlock, false);
    // Undoes the shift showBonuses made for a toy without a crane bonus.
    if (_nodeBlock) _nodeBlock->setPositionX(_blockX);
}

void BlockGameLobbySelectToyItem::showBonuses() {
    const BlockGame::BlockToy* blockToy = BlockGameMgr::instance()->getBlockToy(_toyClientActionId);
    // A toy without a block game record shows no bonuses and starts no countdown; its name, level
    // and pictures are drawn all the same.
    if (!blockToy) return;
    CommonUtil::setVisible(_nodeCrane, blockToy->bonusCount > 0);
    CommonUtil::setVisible(_nodeBlock, blockToy->bonusGauge > 0);
    CommonUtil::setString(_lblCraneCount, make_string::format("%d", blockToy->bonusCount));
    // The doubled percent sign prints one: a bonusGauge of 15 reads "15%".
    CommonUtil::setString(_lblBlockPnt, make_string::format("%d%%", blockToy->bonusGauge));
    // Only a rest that is still running fills the time label and schedules updates; for 0 the
    // label stays as clearToy left it, empty.
    if (const int64_t left = restLeft()) {
        CommonUtil::setString(_lblCoolTime, TimeUtil::toSimpleString(left));
        startCountdown();
    }
    // With no crane bonus the block bonus takes the crane's place, so no gap is left. For
    // bonusCount 0 and bonusGauge 15 the crane node is hidden and the block node moves to the
    // crane's x; with both above 0 it stands at _blockX. The visibility set above decides this, so
    // the line has to come after it.
    if (_nodeBlock && _nodeCrane) _nodeBlock->setPositionX(_nodeCrane->isVisible() ? _blockX : _nodeCrane->getPositionX());
}

int64_t BlockGameLobbySelectToyItem::restLeft() const { return BlockGameTeam::restLeft(_toyClientActionId); }

void BlockGameLobbySelectToyItem::runAnimation() {
    const Toy* toy = getToy();
    if (!toy) return;
    // The order of the tests is the priority: the toy box wins over resting, and resting over the
    // choice. A toy that sits in a temporary slot but is resting therefore shows "cooldown", not
    // "toy_select".
    if (BlockGameTeam::isKeptInToyBox(*toy)) {
        runTimeline("break time");
    } else if (restLeft() > 0) {
        runTimeline("cooldown");
    } else {
        runTimeline(BlockGameLobbySelectToyUI::isTempSelectedToy(_toyClientActionId) ? "toy_select" : "toy_default");
    }
}

void BlockGameLobbySelectToyItem::update(float) {
    // The time is asked for anew each frame instead of being counted down with dt, so the label
    // cannot drift from what restLeft reports.
    if (const int64_t left = restLeft()) {
        CommonUtil::setString(_lblCoolTime, TimeUtil::toSimpleString(left));
        return;
    }
    // The rest is over: restLeft now gives 0, so runAnimation leaves "cooldown" for the look that
    // applies, and the update is unscheduled so that this happens once.
    runAnimation();
    stopCountdown();
}

// A card is drawn again at every scroll of the list: only a card that counts down asks the scheduler.
void BlockGameLobbySelectToyItem::startCountdown() {
    if (_countingDown) return;
    scheduleUpdate();
    _countingDown = true;
}

void BlockGameLobbySelectToyItem::stopCountdown() {
    // The flag pairs each unschedule with an earlier schedule, so clearToy can call this on a card
    // that never counted.
    if (!_countingDown) return;
    unscheduleUpdate();
    _countingDown = false;
}

// --- handlers ----------------------------------------------------------------------------------------------

void BlockGameLobbySelectToyItem::onBtn(engine::Ref*) {
    const Toy* toy = getToy();
    if (!BlockGameTeam::canJoin(toy)) return;
    const bool chosen = BlockGameLobbySelectToyUI::isTempSelectedToy(_toyClientActionId);
    // The full check applies only to a toy not yet chosen; otherwise nothing could be released
    // once all slots are taken.
    if (!chosen && BlockGameLobbySelectToyUI::isTempCompletedSelect()) {
        if (StageTown* stage = StageTown::instance()) {
            stage->showMessage(STR::getUIText("UNSELECTABLE_POPUP_TEXT"), 0, STR::getUIText("UNSELECTABLE_POPUP_TITLE"), 0.f);
        }
        return;
    }
    // Releasing empties the slot that holds this id, choosing takes the first empty one. The check
    // above has made sure that one is free.
    if (chosen) {
        BlockGameLobbySelectToyUI::resetTempSlotToyActionId(_toyClientActionId);
    } else {
        BlockGameLobbySelectToyUI::setTempSlotToyActionId(_toyClientActionId);
    }
    // The slots have changed, so the look is picked again; the other cards keep theirs, as their
    // toys' choice is untouched.
    runAnimation();
    if (StageTown* stage = StageTown::instance()) {
        // The stage is told after every change, released toys included, because a release can make
        // a complete choice incomplete again.
        stage->enableOkBtnBlockGameLobbySelectToyUI(BlockGameLobbySelectToyUI::isTempCompletedSelect());
    }
}
