/*
 * Shows a toy's look before and after a level-up side by side in one short scene. setToy must run
 * before open, because open and callback_open animate the figures it places. The "open" timeline
 * leads to "ing", whose length sets when the scene closes itself. m_opened marks that the scene
 * still has to take down the stage's wait layer, whether it ends through close or by leaving the
 * tree.
 */
#include "ToyBuilding/ToyBuildingToyStyleUpCutScene.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/StageInterface.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "engine/layout/Timeline.h"

namespace {

constexpr const char* kOpenTimeline = "open";
constexpr const char* kIngTimeline = "ing";

Toy* figureIn(engine::Node* holder, int tag) { return holder ? dynamic_cast<Toy*>(holder->getChildByTag(tag)) : nullptr; }

}  // namespace

ToyBuildingToyStyleUpCutScene* ToyBuildingToyStyleUpCutScene::createByCCB() {
    return LayoutScreen::read<ToyBuildingToyStyleUpCutScene, ToyBuildingToyStyleUpCutSceneLoader>();
}

bool ToyBuildingToyStyleUpCutScene::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_after_toy", m_nodeAfterToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_before_toy", m_nodeBeforeToy)) return true;
    return false;
}

void ToyBuildingToyStyleUpCutScene::setToy(Toy* toy) {
    const TbToy* record = toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr;
    if (!record) return;
    addToy(m_nodeAfterToy, toy, toy->getLevel(), kAfterToyTag);
    // The toy has already risen when this runs: at level 10 the figures show 10 and 9. The lower
    // bound keeps level 1 from asking for level 0.
    addToy(m_nodeBeforeToy, toy, std::max(1, toy->getLevel() - 1), kBeforeToyTag);
}

void ToyBuildingToyStyleUpCutScene::addToy(engine::Node* holder, Toy* toy, int level, int tag) {
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    if (!holder || !record) return;
    if (Toy* figure = ToyFigure::create(*record, level, ToyFigure::Pose::Still)) holder->addChild(figure, 0, tag);
}

bool ToyBuildingToyStyleUpCutScene::open() {
    if (!UILayerModaless::open()) return false;
    // Set only after the base class has opened. After a failed open the flag stays false, so
    // onExit leaves the wait layer to the caller, which hides it itself.
    m_opened = true;
    engine::AnimationManager* manager = getAnimationManager();
    if (manager && manager->getSequenceId(kOpenTimeline) != engine::Timeline::NO_TIMELINE) {
        manager->setAnimationCompletedCallback(this, callfunc_selector(ToyBuildingToyStyleUpCutScene::onOpenTimelineEnd));
        runTimeline(kOpenTimeline);
    } else {
        // without its opening the scene still shows the new look and ends
        callback_open();
    }
    if (Toy* before = figureIn(m_nodeBeforeToy, kBeforeToyTag)) before->animateClickToIdle();
    return true;
}

void ToyBuildingToyStyleUpCutScene::onOpenTimelineEnd() {
    engine::AnimationManager* manager = getAnimationManager();
    // Only the end of "open" counts. The callback is then cleared, so the end of "ing" does not
    // come back here.
    if (!manager || manager->getLastCompletedSequenceName() != kOpenTimeline) return;
    manager->clearAnimationCompletedCallback();
    callback_open();
}

void ToyBuildingToyStyleUpCutScene::callback_open() {
    if (Toy* after = figureIn(m_nodeAfterToy, kAfterToyTag)) after->animateClickToIdle();
    engine::AnimationManager* manager = getAnimationManager();
    float length = 0.f;
    if (manager) {
        length = static_cast<float>(manager->getSequenceDuration(kIngTimeline));
        runTimeline(kIngTimeline);
    }
    // Without a manager the length stays 0, and the close still goes through the scheduler instead
    // of running inside open().
    scheduleOnce(schedule_selector(ToyBuildingToyStyleUpCutScene::onClose), length);
}

void ToyBuildingToyStyleUpCutScene::onClose(float) { close(); }

bool ToyBuildingToyStyleUpCutScene::close() {
    // Cleared first, so an onExit that follows does not hide the wait layer a second time.
    m_opened = false;
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    unschedule(schedule_selector(ToyBuildingToyStyleUpCutScene::onClose));
    return UILayerModaless::close();
}

// The popup under the scene may close first: the wait layer must not outlive the scene.
void ToyBuildingToyStyleUpCutScene::onExit() {
    if (m_opened) {
        m_opened = false;
        if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    }
    UILayerModaless::onExit();
}
