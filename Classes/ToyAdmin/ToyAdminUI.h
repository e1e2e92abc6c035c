#pragma once
// The toy admin screen, as far as the town HUD opens it.
#include "UI/LayoutScreen.h"

class ToyAdminUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "toy_admin_ui.ccbi";
    static constexpr const char* kClassName = "ToyAdminUI";
    // Its node name on the stage.
    static constexpr const char* NAME = "ToyAdminUI";

    ENGINE_CREATE_FUNC(ToyAdminUI)
    // Not yet opened; null (a failed check) when the layout yields no ToyAdminUI.
    static ToyAdminUI* createByCCB() { return LayoutScreen::read<ToyAdminUI>(); }

protected:
    ToyAdminUI() = default;
};

// Makes the layout class "ToyAdminUI".
using ToyAdminUILoader = LayoutLoader<ToyAdminUI, UILayerLoader>;
