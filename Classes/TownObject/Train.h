#pragma once
// The train on the town's railway: it rolls from its start to the pause point, waits, rolls on to the
// end, waits, and starts again from the start, for as long as it stands on the map. Touches pass it by.
#include <cstdint>
#include <vector>

#include "Town/Actor.h"

class Train : public Actor {
public:
    static constexpr float kSpeed = 170.f;      // points per second
    static constexpr float kWaitSeconds = 5.f;  // at the pause point and at the end
    static constexpr int kDepthAbove = 2000;
    // The map object whose depth the train takes, when the map holds it.
    static constexpr int64_t kDepthObjectId = 20047;

    ENGINE_CREATE_FUNC(Train)
    ~Train() override;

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
    void update(float dt) override;
    // Just behind the depth object when the map held it at set-up, else the row's depth plus 2000.
    int calcZOrder() override;

    // --- touches: never taken ----------------------------------------------------------------------------------
    bool quonTouchBegan(engine::Touch*) override { return false; }
    bool quonTouchMoved(engine::Touch*) override { return false; }
    bool quonTouchEnded(engine::Touch*) override { return false; }
    bool quonTouchCancelled(engine::Touch*) override { return false; }
    void onTouchLost() override {}
    bool isSelected(const engine::Vec2& location) override { return isInsideBound(location); }

    // Start, pause point and end, in the map node's space.
    const std::vector<engine::Vec2>& getRoutePoints() const { return m_routePoints; }

protected:
    Train() = default;

private:
    std::vector<engine::Vec2> m_routePoints;
    int m_depthOverride = 0;
};
