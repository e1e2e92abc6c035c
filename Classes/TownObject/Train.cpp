/*
 * Runs the train as an endless loop of queued path steps. Set-up registers the named actions,
 * reads the route and fixes the depth; walk queues one cycle, and its last step, "reset", puts the
 * train back at the start and calls walk again.
 */
#include "TownObject/Train.h"

#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"

bool Train::initWithTopNode(engine::Node* node) {
    ActionLayer::initWithTopNode(node);
    insertAction("idle", calling([this] { animateIdle(); }));
    insertAction("pause", calling([this] { animatePause(); }));
    insertAction("walk_start", calling([this] { walk(); }));
    insertAction("reset", calling([this] { resetPosition(); }));
    for (const char* name : {"train_start", "train_pause", "train_end"}) m_routePoints.push_back(mapPoint(name));
    scheduleUpdate();
    setAutoFlip(false);
    setPosition(m_routePoints[0]);
    removeAllPath();
    TownMapLayer* map = townMapLayer();
    MapObject* depthObject = map ? map->getMapObject(kDepthObjectId) : nullptr;
    // Zero stands for "no depth object", so an object whose own depth is 0 or less also leaves
    // calcZOrder on the row's depth plus 2000.
    m_depthOverride = depthObject ? depthObject->calcZOrder() : 0;
    return true;
}

void Train::walk() {
    removeAllPath();
    queueStep("idle", m_routePoints[1], kSpeed, 0.f);
    queueStep("pause", m_routePoints[1], 0.f, 0.f);
    queueStep("idle", m_routePoints[2], kSpeed, kWaitSeconds);
    // Its action replaces the queue in the frame it starts, before its move to (0, 0) advances.
    queueStep("reset", engine::Vec2::ZERO, 0.f, kWaitSeconds);
    startPath();
}

void Train::resetPosition() {
    setPosition(m_routePoints[0]);
    walk();
}

void Train::animateIdle() { runSequence("idle"); }

int Train::calcZOrder() { return m_depthOverride > 0 ? m_depthOverride - 1 : Actor::calcZOrder() + kDepthAbove; }
