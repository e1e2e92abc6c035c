#pragma once
// A car that drives one of the town's four roads over and over: from the road's start to its end, a
// second's wait, and back to the start at once. It never turns; each road has its own art.
#include <vector>

#include "TownObject/Vehicle.h"

class Car : public Vehicle {
public:
    static constexpr float kSpeed = 300.f;     // points per second
    static constexpr float kWaitSeconds = 1.f;  // at the end of the road
    static constexpr int kDepthAbove = 2000;

    ENGINE_CREATE_FUNC(Car)

    // Actions, the four roads, per-frame depth, no mirroring; true.
    bool initWithTopNode(engine::Node* node) override;

    // --- the roads: each starts (or restarts) the car at the road's start --------------------------------
    void top_right();
    void top_left();
    void bottom_right();
    void bottom_left();
    void animateTop_Right() { runSequence("idle_02"); }
    void animateTop_Left() { runSequence("idle_back_02"); }
    void animateBottom_Right() { runSequence("idle"); }
    void animateBottom_Left() { runSequence("idle_back"); }

    int calcZOrder() override { return Actor::calcZOrder() + kDepthAbove; }

protected:
    Car() = default;

private:
    using Route = std::vector<engine::Vec2>;  // start, end

    // The car at the route's start, driving to its end with the named action, then the run action.
    void drive(const Route& route, const char* actionName, const char* runName);

    Route m_routeBottomRight;
    Route m_routeBottomLeft;
    Route m_routeTopRight;
    Route m_routeTopLeft;
};
