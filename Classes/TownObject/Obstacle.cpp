/*
 * Carries an obstacle from the tap to its removal. onTouched opens the removal panel and starts
 * the glow, and resetEdit ends that state. deleteObject sends the removal, adjusts the local
 * counts and hands over to onRemoveEnd for the animation; onDragRemove reaches it without the
 * panel. m_removeState goes from 0 to 1 on the way, after which a tap no longer opens the panel
 * and isDeletable is false.
 */
#include "TownObject/Obstacle.h"

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "Util/SequenceUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/layout/AnimationManager.h"

namespace {

constexpr char kGuideTutorial[] = "GUIDE_POPUP";
constexpr int kObstacleGuide = 10002;
constexpr char kRemoveTimeline[] = "remove";

}  // namespace

void Obstacle::onTouched(engine::Touch*) {
    TutorialMgr* tutorials = TutorialMgr::instance();
    // The guide comes before the state check, so even a tap on an obstacle that is already being
    // removed can start it.
    if (tutorials->isOpeningCompleted() && !tutorials->isClear(kGuideTutorial, kObstacleGuide)) {
        tutorials->excuteTutorial(kGuideTutorial, kObstacleGuide, nullptr);
    }
    if (m_removeState != 0) return;
    m_inMovable = true;
    if (StageTown* stage = StageTown::instance()) stage->showMapObjectDeleteUI(this);
    startBling();
}

bool Obstacle::isSelected(const engine::Vec2& point) {
    if (!MapObject::isSelected(point)) return false;
    TownMapLayer* map = getMapLayer();
    if (!map) return true;
    for (MapObject* other : map->getAllMapObject(m_tilePos, true)) {
        // An expansion area is an obstacle too, so without the test against this it would find
        // itself on the tile and refuse its own touches.
        if (other != this && other->getTbObject() && other->getTbObject()->getType() == TbObject::EXPAND) return false;
    }
    return true;
}

bool Obstacle::isMovable() { return EnvMgr::instance()->isEditMode(); }

bool Obstacle::deleteObject(bool cost) {
    if (!m_tbObject) {
        GAME_FAILED_CHECK("m_tbObject is nullptr.");
        return false;
    }
    // Leaving the map may drop the last reference before the reports below.
    engine::RefPtr<Obstacle> self(this);
    const Comm::ObjectPairList removal{{m_clientActionId, m_tbObject->getId()}};
    // The flag only chooses the message; the count, the mission and the animation are handled the
    // same way for both.
    if (cost) {
        Comm::instance()->tbObjectDeleteCost(removal);
    } else {
        Comm::instance()->tbObjectDelete(removal);
    }
    InventoryMgr::instance()->adjustObjectCount(m_tbObject->getId(), -1, 0, 0);
    StageTown* stage = StageTown::instance();
    if (stage && stage->getTownMapLayer()) stage->getTownMapLayer()->removeMapExpandChildObstacleFromList(this);
    // Set before the animation starts, so that a tap or a drag while it plays finds the obstacle
    // no longer deletable.
    m_removeState = 1;
    onRemoveEnd();
    MissionMgr::instance()->onUpdateMission(MissionInfo::REMOVE_OBSTACLE_COUNT, 1, 0, false);
    const std::vector<Price>& prices = m_tbObject->getDeletePrices();
    if (!prices.empty()) {
        // Only the first delete price is reported, and an obstacle without prices is not tracked.
        TDManager::instance()->trackObstacleRemove(m_tbObject->getId(), m_tbObject->getName(), prices.front().value,
                                                   m_tilePos);
    }
    return true;
}

void Obstacle::onRemoveEnd() {
    if (!m_animationManager || !SequenceUtil::existSequence(m_animationManager->getSequences(), kRemoveTimeline)) {
        // Without its removal timeline nothing would ever take the obstacle away.
        GameLog::error("Obstacle %lld has no \"%s\" timeline: it leaves at once.",
                       static_cast<long long>(m_clientActionId), kRemoveTimeline);
        removeFromParent();
        return;
    }
    runSequence(this, m_animationManager.get(), kRemoveTimeline, true, isFlipped());
}

bool Obstacle::onDragRemove(engine::Touch* touch, Item*) {
    // isDeletable turns away an obstacle whose removal is under way; deleteObject does not test
    // that state itself.
    if (!touch || !isSelected(touch->getLocation()) || !isDeletable()) return false;
    if (StageTown* stage = StageTown::instance()) stage->closeModaless();
    deleteObject(false);
    return true;
}

void Obstacle::resetEdit() {
    m_inMovable = false;
    stopBling();
}
