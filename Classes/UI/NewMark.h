#pragma once
// The red badge that tells the player something new waits on a button, tab or list item. Screens place
// it as a sub-layout ("NewMark"), hand it its layout's animation manager after reading, and decide
// themselves when it shows; the badge only pops with its timeline "new".
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"

class NewMark : public engine::Layer {
public:
    static constexpr const char* kPopTimeline = "new";

    ENGINE_CREATE_FUNC(NewMark)

    // Held when it is a layout animation manager; anything else leaves the badge without one.
    virtual void setAnimationManager(engine::Ref* manager);
    engine::AnimationManager* getAnimationManager() const { return _animationManager.get(); }
    // Plays "new"; nothing without an animation manager.
    void runAnimation();

protected:
    NewMark() = default;

private:
    engine::RefPtr<engine::AnimationManager> _animationManager;
};
