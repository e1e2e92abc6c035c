#pragma once
// One event button of the bottom HUD: the event-box, cross-event or limited-event face.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class HudEventIcon : public engine::Layer, public LayoutAnimated {
public:
    enum EventIconType : int { NONE = -1, EVENT_BOX = 0, CROSS_EVENT = 1, LIMITED = 2 };

    ENGINE_CREATE_FUNC(HudEventIcon)

    void setIconType(EventIconType type);
    EventIconType getIconType() const;
    void onSelect();
    void showBox();
    void hideBox();
    bool isShowBox() const;
    void refreshBoxNewMark();

protected:
    HudEventIcon() = default;

private:
    EventIconType _iconType = NONE;
};

using HudEventIconLoader = LayoutLoader<HudEventIcon, engine::LayerLoader>;
