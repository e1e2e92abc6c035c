/*
 * Walks a node tree and turns on smoothing for its sprites' textures, marking the root only after
 * the walk so that later applyTo calls on it return early.
 */
#include "UI/AntiAliasHelper.h"

#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"

void AntiAliasHelper::applyTo(engine::Node* node) {
    if (!node || node->getTag() == kTreatedTag) return;
    recursiveApply(node);
    node->setTag(kTreatedTag);
}

void AntiAliasHelper::recursiveApply(engine::Node* node) {
    if (!node) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAntiAliasTexParameters();
    for (engine::Node* child : node->getChildren()) recursiveApply(child);
}
