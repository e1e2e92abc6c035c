#pragma once
// The drop-down box of the event-box face.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class HudEventIconBox : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(HudEventIconBox)

protected:
    HudEventIconBox() = default;
};

using HudEventIconBoxLoader = LayoutLoader<HudEventIconBox, engine::LayerLoader>;
