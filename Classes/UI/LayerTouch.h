#pragma once
// A touch target of the stage: the map layer, map objects, toys, screens and list cells. The stage's
// dispatcher hit-tests targets with isSelected and hands them the phases of a touch through the quon…
// handlers; each answers whether it takes (or accepts) the phase.
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"

namespace engine {
class Touch;
}

class LayerTouch : public engine::Layer {
public:
    // --- phases (true: the target takes the touch, or accepts the phase) ------------------------------
    virtual bool quonTouchBegan(engine::Touch* touch) = 0;
    virtual bool quonTouchMoved(engine::Touch* touch) = 0;
    virtual bool quonTouchEnded(engine::Touch* touch) = 0;
    virtual bool quonTouchCancelled(engine::Touch* touch) = 0;

    // --- focus and hit test -------------------------------------------------------------------------------
    // The dispatcher moved its focus away from this target.
    virtual void onTouchLost() {}
    // Whether the target may receive touches now: by default while it is visible.
    virtual bool isDispatchable() { return isVisible(); }
    // Whether a touch at this world location hits the target: by default never.
    virtual bool isSelected(const engine::Vec2& location);

protected:
    LayerTouch() = default;
};
