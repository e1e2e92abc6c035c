#pragma once
// A short effect made in the layout editor (a burst, a sparkle, a rising number), played once by
// timeline name with an optional callback when it ends; playing by name also restarts its particle
// systems (children tagged 1 and 2). Loaded from its own file, or placed as the sub-layout
// "SingleEffect" of a screen that then hands it its animation manager.
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class NodeLoader;
}

class SingleEffect : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    static constexpr const char* kRunTimeline = "run";

    ENGINE_CREATE_FUNC(SingleEffect)
    // The effect of `file` whose root the file names `className`; null when the root is no SingleEffect.
    static SingleEffect* createByCCB(const char* className, const char* file);

    // --- playing -------------------------------------------------------------------------------------------
    // Plays the timeline and restarts the particle systems; onEnd (may be null) replaces the end callback.
    void runAnimation(const std::string& name, engine::CallFunc* onEnd);
    // Plays "run" without touching the particle systems; nothing at all without an animation manager.
    void runAnimation(engine::CallFunc* onEnd);
    engine::CallFunc* getEndCallback() const { return _endCallback.get(); }

    // Mirrors the top node "node_top" in x (scale -1) or puts it back (1).
    void setFlip(bool flip);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    SingleEffect() = default;

    // Reads `file` with `loader` registered as `className`; the root, or null.
    static engine::Node* readEffectLayout(const char* className, const char* file, engine::NodeLoader* loader);

private:
    // Starts the timeline; with onEnd, the end handler is asked for at its completion.
    void playTimeline(const std::string& name, engine::CallFunc* onEnd);
    void restartParticleSystems();
    // The completion callback of the requested timeline: fires once, then runs the end callback.
    void onAnimationEnd();

    engine::Node* _nodeTop = nullptr;
    engine::RefPtr<engine::CallFunc> _endCallback;
};

// Makes the layout class of an effect: registered as "SingleEffect", or under the class name an
// effect file uses.
using SingleEffectLoader = LayoutLoader<SingleEffect, engine::LayerLoader>;
