#pragma once
// Curved, accelerating flights of collected rewards towards their counters. Each builder gives the
// action without running it; the caller runs it on the node.
#include "engine/base/Geometry.h"

namespace engine {
class ActionInterval;
class Node;
}  // namespace engine

class BezierUtil {
public:
    // Control points at the target's height, 60% and 80% of the way from the node's x.
    static engine::ActionInterval* accelBezierTo(engine::Node* node, float duration, const engine::Vec2& target,
                                                 float rate);
    // Control points at the node's height, at 80% and 95% of the target's own x.
    static engine::ActionInterval* accelBezierToGetEffect(engine::Node* node, float duration,
                                                          const engine::Vec2& target, float rate);

private:
    static engine::ActionInterval* easedBezier(float duration, const engine::Vec2& target,
                                               const engine::Vec2& first, const engine::Vec2& second, float rate);
};
