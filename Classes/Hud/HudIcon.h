#pragma once
// An animated HUD icon ("hud_icon"): it only plays its own layout's timelines, "big" while coins head for
// it and "idle" otherwise. It binds no member and resolves no selector; the HUD that holds it hands it its
// file's animation manager and decides when it plays.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class HudIcon : public engine::Layer,
                public engine::MemberVariableAssigner,
                public LayoutSelectorResolver,
                public engine::NodeLoaderListener,
                public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(HudIcon)

    // "big"; nothing without a manager.
    void runGetEffect();
    // "idle"; nothing without a manager.
    void runIdle();

    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    HudIcon() = default;
};

// Makes the layout class "hud_icon".
using HudIconLoader = LayoutLoader<HudIcon, engine::LayerLoader>;
