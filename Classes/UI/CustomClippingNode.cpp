/*
 * Turns a child sprite of the layout into the stencil once the node has loaded. The child serves
 * as a template for texture and placement, and each missing piece ends the setup early.
 */
#include "UI/CustomClippingNode.h"

#include "engine/sprites/Sprite.h"
#include "Frame/GameLog.h"

void CustomClippingNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    auto* shape = dynamic_cast<engine::Sprite*>(getChildByTag(kStencilSpriteTag));
    if (!shape) {
        GAME_FAILED_CHECK("Failed to get sprite for stencil.");
        return;
    }
    // Hidden before the later checks, so the shape is not drawn as a picture even when they fail.
    shape->setVisible(false);
    engine::Texture2D* texture = shape->getTexture();
    if (!texture) {
        GAME_FAILED_CHECK("Failed to get texture for stencil.");
        return;
    }
    engine::Sprite* stencil = engine::Sprite::createWithTexture(texture);
    if (!stencil) {
        GAME_FAILED_CHECK("Failed to create stencil sprite.");
        return;
    }
    // A new sprite starts with default placement, so it takes over the child's.
    stencil->setAnchorPoint(shape->getAnchorPoint());
    stencil->setScale(shape->getScaleX(), shape->getScaleY());
    stencil->setPosition(shape->getPosition());
    setStencil(stencil);
    setAlphaThreshold(kAlphaThreshold);
}
