/*
 * Records a node tree as a flat list, parents before children, and later writes the records back
 * over the same nodes. The constructor walks the tree once; restore first silences the root, then
 * goes through the records in order, dropping a node's added children before setting its values.
 * No node is created or read from the file again.
 */
#include "UI/LayoutNodeState.h"

#include <algorithm>

#include "UI/LayoutFile.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"

LayoutNodeState::LayoutNodeState(engine::Node* root) {
    if (root) record(root);
}

void LayoutNodeState::record(engine::Node* node) {
    Saved saved;
    saved.node = node;
    saved.visible = node->isVisible();
    saved.position = node->getPosition();
    saved.scaleX = node->getScaleX();
    saved.scaleY = node->getScaleY();
    saved.rotation = node->getRotation();
    saved.color = node->getColor();
    saved.opacity = node->getOpacity();
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) saved.picture = sprite->getSpriteFrame();
    saved.children = node->getChildren();
    _nodes.push_back(std::move(saved));
    // Going down after the push keeps the root at the front, where restore looks for it. The
    // references held on these children also keep the plain pointers in saved.children valid.
    for (engine::Node* child : node->getChildren()) record(child);
}

void LayoutNodeState::restore() const {
    if (_nodes.empty()) return;
    engine::Node* root = _nodes.front().node.get();
    // Actions and the timeline end first; still running, they could change the nodes again after
    // their values are put back.
    root->cleanup();
    if (engine::AnimationManager* manager = LayoutFile::animationManagerOf(root)) {
        manager->stopRunningSequence();
        manager->clearAnimationCompletedCallback();
    }
    for (const Saved& saved : _nodes) {
        dropAddedChildren(saved);
        engine::Node* node = saved.node.get();
        node->setVisible(saved.visible);
        node->setPosition(saved.position);
        node->setScale(saved.scaleX, saved.scaleY);
        node->setRotation(saved.rotation);
        node->setColor(saved.color);
        node->setOpacity(saved.opacity);
        auto* sprite = saved.picture ? dynamic_cast<engine::Sprite*>(node) : nullptr;
        if (sprite && !sprite->isFrameDisplayed(saved.picture.get())) sprite->setSpriteFrame(saved.picture.get());
    }
}

void LayoutNodeState::dropAddedChildren(const Saved& saved) {
    if (saved.node->getChildren() == saved.children) return;
    // copied: removing a child changes the list
    const std::vector<engine::Node*> children = saved.node->getChildren();
    for (engine::Node* child : children) {
        if (std::find(saved.children.begin(), saved.children.end(), child) == saved.children.end()) {
            child->removeFromParentAndCleanup(true);
        }
    }
}
