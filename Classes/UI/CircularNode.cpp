/*
 * Clips its content with a stencil polygon that is replaced on each scheduled step. start() resets
 * the elapsed time and schedules onSweepStep(), which adds the frame time, turns it into whole
 * degrees and draws a fan of that size. pause() and resume() only take the step off the schedule
 * and put it back, so the elapsed time carries over.
 */
#include "UI/CircularNode.h"

#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/draw/DrawNode.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr float kStencilLineWidth = 2.f;
constexpr float kSectorBorderWidth = 1.f;
constexpr engine::Color4F kSectorColor(0.f, 1.f, 0.f, 1.f);

}  // namespace

CircularNode* CircularNode::create(float radius) {
    auto* node = new (std::nothrow) CircularNode();
    if (node && node->init(radius)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

CircularNode* CircularNode::create(float radius, engine::Node* content) {
    CircularNode* node = create(radius);
    if (node) node->setClipNode(content);
    return node;
}

bool CircularNode::init(float radius) {
    if (!engine::ClippingNode::init()) {
        engine::log("CircularNode parent init failed!");
        return false;
    }
    _radius = radius;
    setStencil(newStencil());
    return true;
}

void CircularNode::setClipNode(engine::Node* content) {
    _clipNode = content;
    if (content && content->getParent() != this) addChild(content);
}

void CircularNode::start(float totalTime, bool reverse, engine::CallFunc* onEnd) {
    unschedule(schedule_selector(CircularNode::onSweepStep));
    _elapsed = 0.f;
    _totalTime = totalTime;
    _reverse = reverse;
    _endCallback = onEnd;
    schedule(schedule_selector(CircularNode::onSweepStep), kStepInterval);
}

void CircularNode::pause() {
    if (sweepUnfinishedForward()) unschedule(schedule_selector(CircularNode::onSweepStep));
}

void CircularNode::resume() {
    // A finished sweep has _elapsed equal to _totalTime, so it is not scheduled again.
    if (sweepUnfinishedForward()) schedule(schedule_selector(CircularNode::onSweepStep), kStepInterval);
}

void CircularNode::onSweepStep(float dt) {
    // the end callback may remove the node
    engine::RefPtr<CircularNode> self(this);
    _elapsed += dt;
    if (_elapsed >= _totalTime) {
        // A long frame can overshoot; the clamp makes the last sector exactly 360 degrees, or 0 in
        // reverse.
        _elapsed = _totalTime;
        unschedule(schedule_selector(CircularNode::onSweepStep));
        // taken first: the callback may start a new sweep with its own callback
        engine::RefPtr<engine::CallFunc> callback = std::move(_endCallback);
        if (callback) callback->execute();
    }
    // Drawn after the callback, so a sweep restarted there shows its own start and not the end of
    // the old one.
    drawSector(sweptDegrees());
}

int CircularNode::sweptDegrees() const {
    // Avoids a division by zero by treating a sweep without length as finished.
    if (_totalTime == 0.f) return _reverse ? 0 : 360;
    const float swept = _reverse ? _totalTime - _elapsed : _elapsed;
    // Fractions of a degree are dropped. With 2.5 of 10 seconds elapsed this gives 90 forward and
    // 270 in reverse.
    return static_cast<int>(swept * 360.f / _totalTime);
}

void CircularNode::drawSector(int degrees) {
    engine::DrawNode* stencil = newStencil();
    if (!stencil) return;
    // nothing swept is an empty stencil: a polygon of the centre alone would be no shape at all
    if (degrees > 0) {
        std::vector<engine::Vec2> points(2, engine::Vec2(0.f, 0.f));
        points.reserve(static_cast<std::size_t>(degrees) + 2);
        for (int i = 0; i < degrees; ++i) {
            // Angles start at 90, twelve o'clock, and fall by one per point, which turns
            // clockwise. For 90 degrees the rim runs from 90 down to 1, and with the two centre
            // points the list holds 92.
            const double theta = (90 - i) * kRadiansPerDegree;
            points.emplace_back(static_cast<float>(std::cos(theta) * _radius),
                                static_cast<float>(std::sin(theta) * _radius));
        }
        stencil->drawPolygon(points.data(), static_cast<int>(points.size()), kSectorColor, kSectorBorderWidth,
                             kSectorColor);
    }
    setStencil(stencil);
}

engine::DrawNode* CircularNode::newStencil() {
    engine::DrawNode* stencil = engine::DrawNode::create();
    if (stencil) stencil->setLineWidth(kStencilLineWidth);
    return stencil;
}
