/*
 * Swings a node round a pivot by rotating its offset from that point.
 */
#include "Util/RotateUtil.h"

#include <cmath>

#include "engine/core/Node.h"

void RotateUtil::rotateAroundPoint(engine::Node* node, const engine::Vec2& pivot, float angle) {
    if (!node) return;
    // The engine turns clockwise, the maths anticlockwise.
    const float radians = -angle * 0.017453292f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const engine::Vec2 offset = node->getPosition() - pivot;
    // Pivot (0, 0), position (10, 0) and angle 90 give c = 0, s = -1 and the new position (0,
    // -10).
    node->setPosition(engine::Vec2(c * offset.x - s * offset.y + pivot.x, s * offset.x + c * offset.y + pivot.y));
    node->setRotation(angle);
}
