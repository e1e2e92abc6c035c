/*
 * Takes a locked plot from the tap that selects it to its removal. onTouched() opens the price
 * panel, and stopBling() closes it again unless a purchase is under way. deleteObject() lets the
 * panel pay; itemDrop(), excavators() and removeEnd() then follow one another through a timeline
 * callback and a delayed action, with the stage's touches locked until removeEnd(). The plot with
 * the notice bubble sits in a static list, shared by the plots, of at most one entry; selecting a
 * plot hides that bubble and deselecting brings it back.
 */
#include "TownObject/MapExpand.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbObject.h"
#include "Data/TbSocialRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/MapExpandUI.h"
#include "TownObject/MapObjectRewardBonus.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "UI/UnlockInfoUI.h"
#include "Util/GameReset.h"
#include "Util/SequenceUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

constexpr const char* kGuideTutorial = "GUIDE_POPUP";
constexpr int kGuideTutorialId = 10001;
constexpr float kMinimumReach = 3.f;

}  // namespace

engine::Vector<MapExpand*> MapExpand::m_expandableIconObject;

MapExpand* MapExpand::getExpandableIconObject() {
    return m_expandableIconObject.empty() ? nullptr : m_expandableIconObject.front();
}

void MapExpand::forgetExpandableIconObject() { m_expandableIconObject.clear(); }

// --- the node ----------------------------------------------------------------------------------------------

void MapExpand::onExit() {
    if (getExpandableIconObject() == this) {
        // Keeps the plot alive while the list lets go of its entry.
        engine::RefPtr<MapExpand> self(this);
        forgetExpandableIconObject();
    }
    Obstacle::onExit();
}

bool MapExpand::isSelected(const engine::Vec2&) {
    if (!m_topNode || !isVisible()) return false;
    engine::Vec2 touched;
    // isTouchedTileNear() fills `touched`, so it has to run before the cell test reads it.
    return isTouchedTileNear(kMinimumReach, touched) && isCellOf(m_cells, touched);
}

void MapExpand::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    Obstacle::onNodeLoaded(node, loader);
    if (m_batchNode && m_batchNode->getTexture()) m_batchNode->getTexture()->setAliasTexParameters();
}

void MapExpand::onTouched(engine::Touch* touch) {
    SoundMgr::instance()->playEff(kTouchSound, false);
    TutorialMgr* tutorial = TutorialMgr::instance();
    // The guide starts once the opening is completed and as long as it is not cleared; the tap is
    // handled further either way.
    if (tutorial->isOpeningCompleted() && !tutorial->isClear(kGuideTutorial, kGuideTutorialId)) {
        tutorial->excuteTutorial(kGuideTutorial, kGuideTutorialId, [] {});
    }
    if (m_removeState != 0) {
        GAME_FAILED_CHECK("MapExpand status check.");
        return;
    }
    if (!m_tbObject) {
        GAME_FAILED_CHECK("getTbObject() is nullptr.");
        return;
    }
    if (!DataMgr::instance()->getMapExpandPriceInfo(m_tbObject->getId())) {
        GAME_FAILED_CHECK("MapExpand price is nullptr.");
        return;
    }
    const int level = InventoryMgr::instance()->getLevel();
    // With a range of 3, a level 8 player can select plots up to unlock level 11; a plot of level
    // 12 shows the message at the tapped point instead.
    if (m_tbObject->getUnlockLevel() > level + DataMgr::instance()->getExpandVisibieLevelRange()) {
        const engine::Vec2 at = touch ? convertToNodeSpace(touch->getLocation()) : engine::Vec2();
        UnlockInfoUI::show(STR::getUIText("EXPAND_UNABLE"), this, at);
        return;
    }
    m_inMovable = true;
    startBling();
    runSequence(this, m_animationManager.get(), "select", false, m_flipped);
    showExpandItemUI();
    if (StageTown* stage = StageTown::instance()) stage->showMapObjectDeleteUI(this);
    // Hides the bubble but leaves its plot in the list, so stopBling() knows where to bring it
    // back.
    if (MapExpand* shown = getExpandableIconObject()) shown->hideExpandableIcon();
}

void MapExpand::stopBling() {
    // During the removal the panel has to stay: itemDrop() plays a timeline on it, and
    // excavators() hides it later.
    if (m_removeState != 1) hideExpandItemUI();
    m_inMovable = false;
    if (MapExpand* shown = getExpandableIconObject()) shown->showExpandableIcon();
    runSequence(this, m_animationManager.get(), "idle", false, m_flipped);
    Obstacle::stopBling();
}

// --- panel and bubble --------------------------------------------------------------------------------------

void MapExpand::showExpandItemUI() {
    if (!m_itemNode || m_expandUI) return;
    MapExpandUI* panel = MapExpandUI::createByCCB();
    if (!panel) return;
    // Prices come first, as open() picks its timeline from the shortages found there.
    panel->setExpandPrices(this);
    m_itemNode->addChild(panel);
    panel->open();
    m_expandUI = panel;
}

void MapExpand::hideExpandItemUI() {
    if (!m_expandUI) return;
    m_expandUI->setVisible(false);
    // excavators() can get here from the panel's own completion callback, so taking the panel off
    // waits for an action, and the reference keeps it alive until then. Clearing m_expandUI at
    // once lets a new panel open meanwhile.
    engine::RefPtr<MapExpandUI> panel(m_expandUI);
    runAction(engine::CallFunc::create([panel] { panel->removeFromParent(); }));
    m_expandUI = nullptr;
}

void MapExpand::showExpandableIcon() {
    if (EnvMgr::instance()->amINeighborHome()) return;
    if (getChildByTag(kNoticeTag) || m_removeState == 1) return;
    MapExpand* shown = getExpandableIconObject();
    // Another plot in the list keeps its claim, even while its bubble is hidden by a selection.
    if (shown && shown != this) return;
    auto* bubble = MapObjectRewardBonus::createByCCB<MapObjectRewardBonus>(kNoticeLoader, kNoticeFile);
    if (!bubble) return;
    bubble->showReward();
    addChild(bubble, 0, kNoticeTag);
    forgetExpandableIconObject();
    m_expandableIconObject.pushBack(this);
    // The list is static and would outlive a game reset, so it is emptied then.
    GameReset::atReset(forgetExpandableIconObject);
}

void MapExpand::hideExpandableIcon() {
    if (engine::Node* bubble = getChildByTag(kNoticeTag)) bubble->removeFromParentAndCleanup(true);
}

// --- opening -----------------------------------------------------------------------------------------------

bool MapExpand::checkUnlockable(bool* levelReached) {
    // Cleared first, so the early returns report the level as not reached; a shortage of currency
    // or items further down leaves it true.
    if (levelReached) *levelReached = false;
    if (!m_tbObject) {
        GAME_FAILED_CHECK("getTbObject() is nullptr.");
        return false;
    }
    const MapExpandPrice* price = DataMgr::instance()->getMapExpandPriceInfo(m_tbObject->getId());
    if (!price) {
        GAME_FAILED_CHECK("MapExpandPrice is nullptr.");
        return false;
    }
    InventoryMgr* inventory = InventoryMgr::instance();
    if (inventory->getLevel() < m_tbObject->getUnlockLevel()) return false;
    if (levelReached) *levelReached = true;
    for (const MapExpandPrice::Price& line : price->prices) {
        if (line.type == MapExpandPrice::Price::kCurrency) {
            if (inventory->getCurrency(static_cast<CURRENCY_TYPE>(line.typeId)) < line.value) return false;
        } else if (line.type == MapExpandPrice::Price::kItem) {
            // Missing items count as not payable here, although the panel can buy them for
            // currency: 3 owned of 5 gives false.
            if (inventory->getItemCount(line.typeId) < line.value) return false;
        } else {
            GAME_FAILED_CHECK("Unknown price type.");
        }
    }
    return true;
}

bool MapExpand::deleteObject() {
    if (!m_expandUI || !m_expandUI->mapExpanded()) return false;
    // Set before the animation starts, once the panel has paid: state 1 refuses new taps, makes
    // stopBling() leave the panel open and keeps the bubble from coming back.
    m_removeState = 1;
    if (StageTown* stage = StageTown::instance()) stage->lockAllTouch();
    itemDrop();
    return true;
}

// A panel layout without the drop timeline goes on at once: its completion would never come, and the
// stage's touches would stay locked.
void MapExpand::itemDrop() {
    engine::AnimationManager* manager = m_expandUI ? m_expandUI->getAnimationManager() : nullptr;
    if (!manager || !SequenceUtil::existSequence(manager->getSequences(), MapExpandUI::kItemDropTimeline)) {
        excavators();
        return;
    }
    runSequence(m_expandUI, manager, MapExpandUI::kItemDropTimeline, false, false);
    manager->setAnimationCompletedCallback(this, callfunc_selector(MapExpand::excavators));
}

void MapExpand::excavators() {
    // The callback points at this plot and has to be cleared before hideExpandItemUI() forgets the
    // panel.
    if (m_expandUI && m_expandUI->getAnimationManager()) m_expandUI->getAnimationManager()->clearAnimationCompletedCallback();
    hideExpandItemUI();
    complete();
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelaySeconds),
                                       engine::CallFunc::create(this, callfunc_selector(MapExpand::removeEnd))));
}

void MapExpand::complete() {
    StageTown* stage = StageTown::instance();
    if (stage && stage->getTownMapLayer()) stage->showFullScreenEffect(kFullScreenEffect, "default", engine::Vec2(0.f, 0.f));
}

void MapExpand::removeEnd() {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // removeFromParent() may release the last other reference, yet the plot is still used below.
    engine::RefPtr<MapExpand> self(this);
    TownMapLayer* map = stage->getTownMapLayer();
    if (map) map->showObstacleObject(m_clientActionId);
    stage->unlockAllTouch();
    removeFromParent();
    if (map) map->removeMapExpandFromList(this);
    stage->hideExpandUnlockButton();
    showCompleteMessage();
    // Comes after the plot has left the scene and the map's list, so the bubble's place is free if
    // this plot held it.
    if (map) map->checkExpandables();
    MissionMgr::instance()->onUpdateMission(MissionInfo::EXPAND_NEW_AREA_COUNT, 1, 0, false);
}

void MapExpand::showCompleteMessage() {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("EXPAND_COMPLETE"), MsgBox::TYPE_OK);
    StageTown* stage = StageTown::instance();
    if (!box || !stage) return;
    stage->addScreen(box, ZLayer::kPopup);
    // The delay runs on the box, since the plot has just been taken off the map.
    box->runAction(engine::Sequence::create(engine::DelayTime::create(kCompleteMessageDelaySeconds),
                                            engine::CallFunc::create([box] { box->open(); })));
}
