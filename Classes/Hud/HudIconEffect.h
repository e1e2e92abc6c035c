#pragma once
// A shine over a HUD icon ("hud_effect"): "get_eff" when a fly-in arrives, "idle_eff" for a glint now and
// then. It binds no member; the HUD that holds it hands it its file's animation manager.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class HudIconEffect : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public engine::NodeLoaderListener,
                      public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(HudIconEffect)

    // "get_eff"; nothing without a manager.
    void run();
    // "idle_eff"; nothing without a manager.
    void idle();

    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    HudIconEffect() = default;
};

// Makes the layout class "hud_effect".
using HudIconEffectLoader = LayoutLoader<HudIconEffect, engine::LayerLoader>;
