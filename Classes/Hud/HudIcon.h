#pragma once
// An animated HUD icon.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class HudIcon : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(HudIcon)

protected:
    HudIcon() = default;
};

using HudIconLoader = LayoutLoader<HudIcon, engine::LayerLoader>;
