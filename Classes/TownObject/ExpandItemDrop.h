#pragma once
// The item's own animated picture inside the expansion panel, read as a sub-layout of the panel's file
// and holding that file's timelines ("run").
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class ExpandItemDrop : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(ExpandItemDrop)

protected:
    ExpandItemDrop() = default;
};

// Makes the layout class "ExpandItemEffect".
using ExpandItemDropLoader = LayoutLoader<ExpandItemDrop, engine::LayerLoader>;
