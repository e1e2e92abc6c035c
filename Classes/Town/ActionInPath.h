#pragma once
// One queued step of a walking figure: wait, then move to a point at a speed while a named action of
// the layer plays. The caller fills the fields directly, then queues the step on an ActionLayer.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class ActionLayer;

class ActionInPath : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(ActionInPath)
    bool init() { return true; }

    // The layer the step was queued on (not owned).
    void setActionLayer(ActionLayer* layer) { m_actionLayer = layer; }
    // Plays the step's named action on its layer, when it has one.
    void doAction();

    std::string m_actionName;  // registered action played when the step starts
    engine::Vec2 m_position;   // target, in the layer's parent space
    float m_speed = 0.f;       // points per second; 0 makes no move
    float m_delay = 0.f;       // seconds of waiting before the step
    bool m_noWait = false;     // the next step starts at once, not after this one
    bool m_repeat = false;     // back to the queue's end when done

protected:
    ActionInPath() = default;

private:
    ActionLayer* m_actionLayer = nullptr;
};
