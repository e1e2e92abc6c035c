#pragma once
// What the train and the cars share: no touch is taken (one that lands on a vehicle goes on to the
// map), the touch box is the layout's "bound", and the depth follows the vehicle every frame.
#include "Town/Actor.h"

class Vehicle : public Actor {
public:
    ~Vehicle() override { unscheduleUpdate(); }

    // Every frame: the local depth from calcZOrder.
    void update(float) override { setLocalZOrder(calcZOrder()); }

    bool quonTouchBegan(engine::Touch*) override { return false; }
    bool quonTouchMoved(engine::Touch*) override { return false; }
    bool quonTouchEnded(engine::Touch*) override { return false; }
    bool quonTouchCancelled(engine::Touch*) override { return false; }
    void onTouchLost() override {}
    // In the bound node's unscaled box from its origin; false without a bound node.
    bool isSelected(const engine::Vec2& location) override;

protected:
    Vehicle() = default;
};
