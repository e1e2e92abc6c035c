#pragma once
// Drives an animation manager's running timeline from the frame's action step, on the manager's root.
// It holds the manager weakly: the manager detaches it when it lets go of the run or is destroyed, and a
// detached action is done at its next step without calling back.
#include "engine/actions/Action.h"

namespace engine {

class AnimationManager;

class TimelineAction : public Action {
public:
    static TimelineAction* create(AnimationManager* manager);

    void step(float dt) override;
    bool isDone() const override { return _manager == nullptr; }
    // Tells the manager that its run was stopped (the root's actions stopped, cleaned up or destroyed).
    void stop() override;
    void detach() { _manager = nullptr; }

protected:
    explicit TimelineAction(AnimationManager* manager) : _manager(manager) {}

private:
    AnimationManager* _manager;
};

}  // namespace engine
