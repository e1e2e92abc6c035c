#include "GamePot/Classes/LoginTouchLock.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {
constexpr int kLockZOrder = 10000;
}  // namespace

void LoginTouchLock::add() {
    if (_count++ == 0) raise();
}

void LoginTouchLock::remove() {
    if (_count == 0) return;
    if (--_count == 0) drop();
}

void LoginTouchLock::raise() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Layer* layer = engine::Layer::create();
    layer->setName(kLayerName);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    scene->addChild(layer, kLockZOrder);
    _layer = layer;
}

void LoginTouchLock::drop() {
    if (!_layer) return;
    _layer->removeFromParent();
    _layer = nullptr;
}
