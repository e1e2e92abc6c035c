#pragma once
// The train on the town's railway: it rolls from its start to the pause point, waits, rolls on to the
// end, waits, and starts again from the start, for as long as it stands on the map. Touches pass it by.
#include <cstdint>
#include <vector>

#include "TownObject/Vehicle.h"

class Train : public Vehicle {
public:
    static constexpr float kSpeed = 170.f;      // points per second
    static constexpr float kWaitSeconds = 5.f;  // at the pause point and at the end
    static constexpr int kDepthAbove = 2000;
    // The map object whose depth the train takes, when the map holds it.
    static constexpr int64_t kDepthObjectId = 20047;

    ENGINE_CREATE_FUNC(Train)

    // --- set-up and the cycle -----------------------------------------------------------------------------
    // Actions, route, per-frame depth, no mirroring, at the start; true.
    bool initWithTopNode(engine::Node* node) override;
    // One cycle from where it stands.
    void walk();
    // Back at the start, and a new cycle.
    void resetPosition();
    void animateIdle();
    void animatePause() {}

    // --- depth ----------------------------------------------------------------------------------------------
    // Just behind the depth object when the map held it at set-up, else the row's depth plus 2000.
    int calcZOrder() override;

    // Start, pause point and end, in the map node's space.
    const std::vector<engine::Vec2>& getRoutePoints() const { return m_routePoints; }

protected:
    Train() = default;

private:
    std::vector<engine::Vec2> m_routePoints;
    int m_depthOverride = 0;
};
