#pragma once
// Turning a node about a pivot.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class RotateUtil {
public:
    // Moves the node's position about the pivot by the angle (degrees, clockwise as the engine turns)
    // and sets its rotation to that angle. Nothing for a null node.
    static void rotateAroundPoint(engine::Node* node, const engine::Vec2& pivot, float angle);
};
