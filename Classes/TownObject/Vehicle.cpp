#include "TownObject/Vehicle.h"

bool Vehicle::isSelected(const engine::Vec2& location) {
    engine::Node* bound = getBoundNode();
    if (!bound) return false;
    const engine::Vec2 local = bound->convertToNodeSpace(location);
    engine::Size size = bound->getBoundingBox().size;
    if (bound->getScaleX() != 0.f) size.width /= bound->getScaleX();
    if (bound->getScaleY() != 0.f) size.height /= bound->getScaleY();
    return engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local);
}
