#include "Town/TownMapLayer.h"

#include "Town/MapObject.h"

bool TownMapLayer::init() {
    if (!Layer::init()) return false;
    _mapNode = engine::Node::create();
    addChild(_mapNode);
    return true;
}

bool TownMapLayer::quonTouchBegan(engine::Touch*) { return true; }

bool TownMapLayer::quonTouchMoved(engine::Touch*) { return true; }

bool TownMapLayer::quonTouchEnded(engine::Touch*) { return true; }

bool TownMapLayer::quonTouchCancelled(engine::Touch*) { return true; }

bool TownMapLayer::isSelected(const engine::Vec2&) { return true; }

void TownMapLayer::addMapObject(MapObject* object) {
    if (object) _mapNode->addChild(object);
}

MapObject* TownMapLayer::getMapObject(int64_t clientActionId) const {
    for (engine::Node* child : _mapNode->getChildren()) {
        auto* object = dynamic_cast<MapObject*>(child);
        if (object && object->getClientActionId() == clientActionId) return object;
    }
    return nullptr;
}

std::vector<MapObject*> TownMapLayer::getMapObjects() const {
    std::vector<MapObject*> objects;
    for (engine::Node* child : _mapNode->getChildren()) {
        if (auto* object = dynamic_cast<MapObject*>(child)) objects.push_back(object);
    }
    return objects;
}

void TownMapLayer::removeAllMapObjects() {
    for (MapObject* object : getMapObjects()) object->removeFromParent();
}
