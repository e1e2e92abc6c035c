#pragma once
// The shine over a HUD icon.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class HudIconEffect : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(HudIconEffect)

    void run();
    void idle();

protected:
    HudIconEffect() = default;
};

using HudIconEffectLoader = LayoutLoader<HudIconEffect, engine::LayerLoader>;
