/*
 * Lets an overlay claim touches above the town while the town stage reacts to them. Entering
 * registers the listener if the overlay swallows touches, and exiting turns touch off. In between,
 * each phase looks the stage up again, so no pointer to it is kept during a gesture. The hit test
 * and the contents rectangle work on the overlay's own node tree, whatever the swallow flag says.
 */
#include "UI/UILayerModaless.h"

#include "Frame/GameServices.h"
#include "UI/LayerTouchDispatcher.h"
#include "UI/LayerTouchListener.h"
#include "Util/NodeUtil.h"

void UILayerModaless::onEnter() {
    UILayer::onEnter();
    if (_swallow) LayerTouchListener::listenWithFixedPriority(this, kTouchPriority);
}

void UILayerModaless::onExit() {
    UILayer::onExit();
    setTouchEnabled(false);
}

// --- touches: the stage routes what the overlay takes ---------------------------------------------------

bool UILayerModaless::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisible() || !isSwallowTouch(touch)) return false;
    LayerTouchDispatcher* town = GameServices::townStage();
    return town && town->onTouchBegan(touch, event);
}

void UILayerModaless::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (LayerTouchDispatcher* town = GameServices::townStage()) town->onTouchMoved(touch, event);
}

void UILayerModaless::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (LayerTouchDispatcher* town = GameServices::townStage()) town->onTouchEnded(touch, event);
}

void UILayerModaless::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (LayerTouchDispatcher* town = GameServices::townStage()) town->onTouchCancelled(touch, event);
}

bool UILayerModaless::isSwallowTouch(engine::Touch*) { return _swallow; }

bool UILayerModaless::isTouched(engine::Touch* touch) { return isTouched(this, touch); }

bool UILayerModaless::isTouched(engine::Node* node, engine::Touch* touch) {
    if (!node || !touch) return false;
    const engine::Vec2 local = node->convertToNodeSpace(touch->getLocation());
    engine::Size size = node->getBoundingBox().size;
    // The touch is in the node's unscaled space but the bounding box is in its parent's, so the
    // scale is divided out: a box 200 wide at scale 2 is tested as 100. Scale 0 cannot divide and
    // is skipped.
    if (node->getScaleX() != 1.f && node->getScaleX() != 0.f) size.width /= node->getScaleX();
    if (node->getScaleY() != 1.f && node->getScaleY() != 0.f) size.height /= node->getScaleY();
    if (engine::Rect(engine::Vec2(0.f, 0.f), size).containsPoint(local)) return true;
    // A child may reach outside its parent's box, so a miss here still searches the children.
    for (engine::Node* child : node->getChildren()) {
        if (isTouched(child, touch)) return true;
    }
    return false;
}

void UILayerModaless::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::Rect contents;
    NodeUtil::getNodeContentsRect(this, contents, false, -1);
    setContentsRect(contents);
}
