#pragma once
// A named-timeline effect of the crossing screen (a side's selection, the toy ball's light and glow): a
// sub-layout of the screen's layout whose manager the screen hands it. Shown, hidden and looped by the
// timelines "open", "close" and "repeat"; the node itself always stays visible.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class ToyLabCrossDefaultAni : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(ToyLabCrossDefaultAni)

    // Visible, "open".
    void show();
    // Visible, "close": what shows from then on is the timeline's.
    void hide();
    // Visible, "repeat".
    void repeat();
    // Seconds of "open"; 0 without a manager or that timeline.
    float getShowAniDuration() const;

protected:
    ToyLabCrossDefaultAni() = default;

private:
    void playVisible(const char* timeline);
};

// Makes the layout class "ToyLabCrossDefaultAni".
using ToyLabCrossDefaultAniLoader = LayoutLoader<ToyLabCrossDefaultAni, engine::LayerLoader>;
