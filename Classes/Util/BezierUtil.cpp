/*
 * Builds Bezier moves that differ only in where their control points lie, then wraps them in the
 * same ease-in. The node is read for its current place and not changed, so it must already stand
 * at its starting point when a builder is called. Without a node the result is null.
 */
#include "Util/BezierUtil.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"

engine::ActionInterval* BezierUtil::accelBezierTo(engine::Node* node, float duration, const engine::Vec2& target,
                                                  float rate) {
    if (!node) {
        engine::log("BezierUtil::accelBezierTo: no node to move");
        return nullptr;
    }
    const float x0 = node->getPositionX();
    const float distance = target.x - x0;
    // From x 100 to x 600 the control points lie at 400 and 500, so the path reaches the target's
    // height early and arrives level.
    return easedBezier(duration, target, engine::Vec2(x0 + distance * 0.6f, target.y),
                       engine::Vec2(x0 + distance * 0.8f, target.y), rate);
}

engine::ActionInterval* BezierUtil::accelBezierToGetEffect(engine::Node* node, float duration,
                                                           const engine::Vec2& target, float rate) {
    if (!node) {
        engine::log("BezierUtil::accelBezierToGetEffect: no node to move");
        return nullptr;
    }
    const float y0 = node->getPositionY();
    // For a target at x 500 the control points lie at 400 and 475, at the starting height: the
    // path leaves level and bends late.
    return easedBezier(duration, target, engine::Vec2(target.x * 0.8f, y0), engine::Vec2(target.x * 0.95f, y0),
                       rate);
}

engine::ActionInterval* BezierUtil::easedBezier(float duration, const engine::Vec2& target,
                                                const engine::Vec2& first, const engine::Vec2& second, float rate) {
    engine::BezierConfig config;
    config.endPosition = target;
    config.controlPoint_1 = first;
    config.controlPoint_2 = second;
    // A rate above 1 starts slowly and speeds up; a rate of 1 keeps the pace even.
    return engine::EaseIn::create(engine::BezierTo::create(duration, config), rate);
}
