#pragma once
// The menu of buttons that lie on a scrolling list. Once the finger has travelled a small physical
// distance from where the menu took the touch, the press is cancelled (no action) and the same touch is
// handed to the listeners below, so that a drag that starts on a button scrolls the list.
#include "UI/LayoutLoader.h"
#include "engine/base/Geometry.h"
#include "engine/layout/MenuLoader.h"
#include "engine/menu/Menu.h"

class BypassMenu : public engine::Menu {
public:
    // Inches the finger may travel before the touch goes to the list.
    static constexpr float kHandOverDistanceInch = 0.04375f;

    ENGINE_CREATE_FUNC(BypassMenu)

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    BypassMenu() = default;

private:
    // Cancels the touch for everyone that tracks it, this menu included, then offers it afresh as a began
    // that this menu refuses once.
    void cancelAndDispatchTouch(engine::Touch* touch, engine::Event* event);

    engine::Vec2 _startLocation;
    bool _handingOver = false;
};

// Makes the layout class "BypassMenu".
using BypassMenuLoader = LayoutLoader<BypassMenu, engine::MenuLoader>;
