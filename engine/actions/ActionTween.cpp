/*
 * Moves a node's position, scale, rotation or opacity between two values captured or computed when
 * the run starts. startWithTarget reads the node's current value and settles the end; update(t)
 * then sets the property from those two and t alone, without reading the node again. The "To"
 * variants let their "By" base do the start and afterwards replace the relative end with the
 * absolute one, so the base call has to come first.
 */
#include "engine/actions/ActionTween.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/ActionCreate.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

// Exact at both ends, so a finished tween lands on its end value.
template <class T>
T lerp(const T& from, const T& to, float t) {
    // Weights both ends instead of adding (to - from) * t, whose rounded difference could miss
    // `to` at t = 1.
    return from * (1.f - t) + to * t;
}

Vec2 scaleOf(const Node* node) { return {node->getScaleX(), node->getScaleY()}; }

}  // namespace

// --- move ---------------------------------------------------------------------------------------------------

MoveBy* MoveBy::create(double duration, const Vec2& delta) {
    return detail::autoreleased(new (std::nothrow) MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = target->getPosition();
    // _amount stays unchanged, so running the action again moves on by the same delta from
    // wherever the node is then.
    _end = _start + _amount;
}

Vec2 pointOfMove(const Vec2& from, const Vec2& to, float t) { return lerp(from, to, t); }

void MoveBy::update(float t) {
    // Sets an absolute point, so a position set by other code between two steps is overwritten.
    if (_target) _target->setPosition(pointOfMove(_start, _end, t));
}

MoveTo* MoveTo::create(double duration, const Vec2& position) {
    return detail::autoreleased(new (std::nothrow) MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // _amount is a point here, not a delta: from x = 10 with amount 50, the base computes 60 and
    // this line makes it 50.
    _end = _amount;
}

// --- scale --------------------------------------------------------------------------------------------------

ScaleBy* ScaleBy::create(double duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(double duration, float factorX, float factorY) {
    return detail::autoreleased(new (std::nothrow) ScaleBy(duration, Vec2(factorX, factorY)));
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = scaleOf(target);
    // Multiplied per axis: a scale of 2 with factor 1.5 ends at 3, and a scale of 0 stays 0.
    _end = Vec2(_start.x * _amount.x, _start.y * _amount.y);
}

void ScaleBy::update(float t) {
    if (!_target) return;
    const Vec2 scale = lerp(_start, _end, t);
    _target->setScale(scale.x, scale.y);
}

ScaleTo* ScaleTo::create(double duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
    return detail::autoreleased(new (std::nothrow) ScaleTo(duration, Vec2(scaleX, scaleY)));
}

void ScaleTo::startWithTarget(Node* target) {
    ScaleBy::startWithTarget(target);
    _end = _amount;
}

// --- rotate -------------------------------------------------------------------------------------------------

RotateBy* RotateBy::create(double duration, float deltaAngle) {
    return detail::autoreleased(new (std::nothrow) RotateBy(duration, deltaAngle));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = target->getRotation();
    // Not wrapped to one turn, so a delta of 720 makes two full turns.
    _end = _start + _amount;
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(lerp(_start, _end, t));
}

RotateTo* RotateTo::create(double duration, float angle) {
    return detail::autoreleased(new (std::nothrow) RotateTo(duration, angle));
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Same heading as the current angle, at most half a turn from the end.
    _end = _amount;
    // Shifts the start by whole turns rather than the end, so the node finishes on exactly the
    // angle given. From 350 to 10, the difference of -340 has remainder 20, so the start becomes
    // -10 and the node turns 20 degrees forward instead of 340 back.
    _start = _end - std::remainder(_end - _start, 360.f);
}

// --- Bezier -------------------------------------------------------------------------------------------------

BezierTo* BezierTo::create(double duration, const BezierConfig& config) {
    return detail::autoreleased(new (std::nothrow) BezierTo(duration, config));
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void BezierTo::update(float t) {
    if (!_target) return;
    const float u = 1.f - t;
    // The four weights add up to 1: at t = 0 only the start counts, at t = 1 only the end, and at
    // 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const Vec2 point = _start * (u * u * u) + _config.controlPoint_1 * (3.f * u * u * t) +
                       _config.controlPoint_2 * (3.f * u * t * t) + _config.endPosition * (t * t * t);
    _target->setPosition(point);
}

// --- fade ---------------------------------------------------------------------------------------------------

FadeTo* FadeTo::create(double duration, uint8_t opacity) {
    return detail::autoreleased(new (std::nothrow) FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    // Overshooting eases may leave 0..255.
    const float opacity = std::clamp(lerp<float>(_start, _end, t), 0.f, 255.f);
    _target->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
}

// Fades from the node's current opacity, not from 0: a node already at 255 shows no change.
FadeIn* FadeIn::create(double duration) { return detail::autoreleased(new (std::nothrow) FadeIn(duration, 255)); }

FadeOut* FadeOut::create(double duration) { return detail::autoreleased(new (std::nothrow) FadeOut(duration, 0)); }

}  // namespace engine
