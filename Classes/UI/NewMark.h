#pragma once
// The red badge that tells the player something new waits on a button, tab or list item. Screens place
// it as a sub-layout ("NewMark"), hand it its layout's animation manager after reading, and decide
// themselves when it shows; the badge only pops with its timeline "new".
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class NewMark : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kPopTimeline = "new";

    ENGINE_CREATE_FUNC(NewMark)

    // Plays "new"; nothing without an animation manager.
    void runAnimation();

protected:
    NewMark() = default;
};

// Makes the layout class "NewMark".
using NewMarkLoader = LayoutLoader<NewMark, engine::LayerLoader>;
