/*
 * Hit test for vehicles, made against the bound node's box.
 */
#include "TownObject/Vehicle.h"

#include "Util/NodeUtil.h"

bool Vehicle::isSelected(const engine::Vec2& location) {
    engine::Node* bound = getBoundNode();
    return bound && NodeUtil::boxHolds(bound, location);
}
