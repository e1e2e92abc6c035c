/*
 * Runs a flight in four steps: onStartAni() moves the picture to the centre, onMoveEnd() plays the
 * centre timeline, onNextAni() moves the picture on to the slot, and onAniEnd() tells the screen
 * and closes. setBlockInfo() fills the fields the steps share and then starts the first, so the
 * popup must already be in the node tree. The steps hand over through action callbacks and the
 * animation manager's completion callback. Where a node or timeline is missing, a step calls its
 * follower directly.
 */
#include "Exchanger/BlockExchangerProgress.h"

#include "Data/BlockAssemblyInfo.h"
#include "Data/DataMgr.h"
#include "Exchanger/BlockExchangerUI.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"

namespace {

// The two moves take 0.35 + 0.65 = 1 second together; the centre timeline's own length comes on
// top.
constexpr float kToCentreSeconds = 0.35f;
constexpr float kToCentreEase = 0.5f;
constexpr float kToSlotSeconds = 0.65f;
constexpr float kToSlotEase = 0.8f;
constexpr const char* kCentreEffect = "center_effect";

}  // namespace

BlockExchangerProgress* BlockExchangerProgress::createByCCB() {
    return LayoutScreen::read<BlockExchangerProgress, BlockExchangerProgressLoader>();
}

void BlockExchangerProgress::setBlockInfo(int blockId, int blockLevel, engine::Node* from, engine::Node* to,
                                          BlockExchangerUI* screen) {
    const BlockAssemblyInfo* block = DataMgr::instance()->getBlockAssemblyInfo(blockId);
    if (!block) return;
    CommonUtil::setTexture(_icon, IconUtil::getToyBlockImageFromType(block->color, block->blockLevel, true));
    _blockId = blockId;
    _blockLevel = blockLevel;
    _from = from;
    _to = to;
    _screen = screen;
    // Without a parent there is nothing to convert from, so the flying node then starts where the
    // layout put it.
    if (_mainNode && _from && _from->getParent()) _mainNode->setPosition(placeOf(_from));
    onStartAni();
}

void BlockExchangerProgress::onBg() { onAniEnd(); }

// A node's position counts in its parent's coordinates, so it goes through world space into those
// of the flying node's parent. Both `node`'s parent and _mainNode must exist; the callers check
// this first.
engine::Vec2 BlockExchangerProgress::placeOf(const engine::Node* node) const {
    const engine::Vec2 onScreen = node->getParent()->convertToWorldSpace(node->getPosition());
    const engine::Node* space = _mainNode->getParent();
    return space ? space->convertToNodeSpace(onScreen) : onScreen;
}

void BlockExchangerProgress::onStartAni() {
    runTimeline("open");
    if (!_mainNode) {
        onMoveEnd();
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width / 2, window.height / 2);
    _mainNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.0), engine::EaseIn::create(engine::MoveTo::create(kToCentreSeconds, centre), kToCentreEase),
        engine::DelayTime::create(0.0), engine::CallFunc::create([this] { onMoveEnd(); })));
}

void BlockExchangerProgress::onMoveEnd() {
    engine::AnimationManager* manager = getAnimationManager();
    // Without the centre timeline its completion would never come: the flight goes on at once.
    if (!manager || manager->getSequenceId(kCentreEffect) == engine::Timeline::NO_TIMELINE) {
        onNextAni();
        return;
    }
    runTimeline(kCentreEffect);
    manager->setAnimationCompletedCallback(this, callfunc_selector(BlockExchangerProgress::onNextAni));
}

void BlockExchangerProgress::onNextAni() {
    // Only the centre timeline leads on; "out" completing must not start the flight again.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // _to is null when the answer's level has no slot; the flight then ends at the centre.
    if (!_mainNode || !_to || !_to->getParent()) {
        onAniEnd();
        return;
    }
    runTimeline("out");
    _mainNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.0), engine::EaseIn::create(engine::MoveTo::create(kToSlotSeconds, placeOf(_to)), kToSlotEase),
        engine::DelayTime::create(0.0), engine::CallFunc::create([this] { onAniEnd(); })));
}

void BlockExchangerProgress::onAniEnd() {
    // Stopping the actions first drops a pending callback of the sequence, so a tap in mid-flight
    // does not lead to a second onAniEnd() from there.
    if (_mainNode) _mainNode->stopAllActions();
    if (_screen) _screen->endCombineAni(_blockId, _blockLevel);
    close();
}

bool BlockExchangerProgress::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "main_node", _mainNode)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}
