#pragma once
// The table of the event box's entries.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class HudEventIconBoxTable : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(HudEventIconBoxTable)

protected:
    HudEventIconBoxTable() = default;
};

using HudEventIconBoxTableLoader = LayoutLoader<HudEventIconBoxTable, engine::LayerLoader>;
