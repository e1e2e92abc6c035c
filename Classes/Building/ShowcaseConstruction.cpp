/*
 * Runs a showcase's upgrade scaffold as a small state machine: `runAnimation` maps the asked type
 * to a timeline, and `m_state` remembers the last type it accepted, which decides what the next
 * request may replace. The end of the start timeline leads into work through the completion
 * callback. `hideConstruction` plays the collection, whose own callback hides the scaffold and
 * returns the state to `NONE`.
 */
#include "Building/ShowcaseConstruction.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"

namespace {

const char* timelineOf(ShowcaseConstruction::UpgradeType type) {
    switch (type) {
        case ShowcaseConstruction::UPGRADE_START: return "upgrade_start";
        case ShowcaseConstruction::UPGRADE_WORK:
        case ShowcaseConstruction::UPGRADE_WORK_AFTER_START: return "upgrade_work";
        case ShowcaseConstruction::UPGRADE_DONE: return "upgrade_done";
        case ShowcaseConstruction::NONE: return nullptr;
    }
    GAME_FAILED_CHECK("undefined type.");
    return nullptr;
}

bool isWork(ShowcaseConstruction::UpgradeType type) {
    return type == ShowcaseConstruction::UPGRADE_WORK || type == ShowcaseConstruction::UPGRADE_WORK_AFTER_START;
}

}  // namespace

ShowcaseConstruction* ShowcaseConstruction::createByCCB() {
    auto* scaffold = LayoutFile::read<ShowcaseConstruction>(
        kLayoutFile, {{"ShowcaseConstruction", ShowcaseConstructionLoader::loader()}});
    if (!scaffold) {
        GAME_FAILED_CHECK("ShowcaseConstruction creation failure.");
        return nullptr;
    }
    scaffold->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // As the construction scaffold's: the root draws nothing, and with the window's size a layer starts
    // with, the town's cull would take the showcase for a screenful of drawing.
    scaffold->setContentSize(engine::Size::ZERO);
    return scaffold;
}

void ShowcaseConstruction::runAnimation(UpgradeType type) {
    if (type == NONE) return;
    // A redraw's work request is dropped while the start runs. `UPGRADE_WORK_AFTER_START` passes
    // this test, which is why it is a separate type for the same timeline.
    if (m_state == UPGRADE_START && type == UPGRADE_WORK) return;
    const char* timeline = timelineOf(type);
    if (m_state == UPGRADE_DONE && isWork(type)) return;
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager || !timeline) return;
    setVisible(true);
    runTimeline(timeline);
    if (type == UPGRADE_START)
        manager->setAnimationCompletedCallback(this, callfunc_selector(ShowcaseConstruction::onEndUpgradeStart));
    m_state = type;
}

void ShowcaseConstruction::onEndUpgradeStart() {
    // The new state is not `UPGRADE_START`, so this call registers no callback that the clearing
    // below would remove.
    runAnimation(UPGRADE_WORK_AFTER_START);
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
}

void ShowcaseConstruction::hideConstruction() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    // `m_state` stays as it was until the timeline ends, so after a done upgrade a redraw's work
    // request is still refused during the collection.
    runTimeline("upgrade_complete");
    manager->setAnimationCompletedCallback(this, callfunc_selector(ShowcaseConstruction::onEndUpgradeCompleted));
}

void ShowcaseConstruction::onEndUpgradeCompleted() {
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    setVisible(false);
    m_state = NONE;
}

bool ShowcaseConstruction::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_top", m_topNode)) return true;
    return false;
}
