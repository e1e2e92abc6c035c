/*
 * Keeps a screen's open flag and visibility in step: open() and close() both go through
 * setVisible, which writes the two together. Touch handling here consists of defaults for
 * subclasses to override.
 */
#include "UI/UILayer.h"

#include "Frame/GameServices.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

void purgeUnusedTextures() {
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    if (engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache()) {
        textures->removeUnusedTextures();
    }
}

}  // namespace

// Calls Node's version directly; _open already starts false.
UILayer::UILayer() { Node::setVisible(false); }

UILayer::~UILayer() = default;

void UILayer::setVisible(bool visible) {
    LayerTouch::setVisible(visible);
    _open = visible;
}

bool UILayer::quonTouchBegan(engine::Touch*) { return false; }

bool UILayer::quonTouchMoved(engine::Touch*) { return true; }

bool UILayer::quonTouchEnded(engine::Touch*) { return false; }

bool UILayer::quonTouchCancelled(engine::Touch*) { return false; }

bool UILayer::isDispatchable() { return isOpen() && _dispatchable; }

bool UILayer::open() {
    if (isOpen()) return false;
    if (!_keepTextures) purgeUnusedTextures();
    // Shown before refresh(), so a refresh that finds nothing to show can call close() and have it
    // take effect.
    setVisible(true);
    refresh();
    return true;
}

bool UILayer::close() {
    if (!isOpen()) return false;
    auto* stage = dynamic_cast<GameStage*>(getParent());
    // The stage is told while the layer still counts as open and visible.
    if (stage) stage->onCloseUI(this);
    setVisible(false);
    return true;
}
