#pragma once
// The item's own animated picture inside the expansion panel, read as a sub-layout of the panel's file.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class ExpandItemDrop : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kRunTimeline = "run";

    ENGINE_CREATE_FUNC(ExpandItemDrop)
    // Plays "run"; nothing without an animation manager.
    void run() { runTimeline(kRunTimeline); }

protected:
    ExpandItemDrop() = default;
};

// Makes the layout class "ExpandItemEffect".
using ExpandItemDropLoader = LayoutLoader<ExpandItemDrop, engine::LayerLoader>;
