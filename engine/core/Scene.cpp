/*
 * Sizes a scene to the window and holds one camera reference from init to destruction.
 */
#include "engine/core/Scene.h"

#include "engine/core/Camera.h"
#include "engine/core/Director.h"

namespace engine {

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setIgnoreAnchorPointForPosition(true);
    _defaultCamera = Camera::create();
    if (!_defaultCamera) return false;
    _defaultCamera->retain();
    return true;
}

Scene::~Scene() {
    // Still null if init failed before or while creating the camera.
    if (_defaultCamera) _defaultCamera->release();
}

}  // namespace engine
