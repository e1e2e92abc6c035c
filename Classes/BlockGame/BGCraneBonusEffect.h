#pragma once
// The flash over the crane-level panel: shown for one "idle" run, then hidden.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class BGCraneBonusEffect : public engine::Layer {
public:
    static constexpr const char* kClassName = "BGCraneBonusEffect";
    static constexpr const char* kIdleTimeline = "idle";

    ENGINE_CREATE_FUNC(BGCraneBonusEffect)
    void play();

protected:
    BGCraneBonusEffect() = default;

private:
    void callback_play();
};

// Makes the layout class "BGCraneBonusEffect"; the game screen registers it for its layout.
using BGCraneBonusEffectLoader = LayoutLoader<BGCraneBonusEffect, engine::LayerLoader>;
