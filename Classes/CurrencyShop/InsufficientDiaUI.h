#pragma once
// The popup for missing gems, read from "insufficient_dia_ui.ccbi": a modal popup the stage makes its
// current screen.
#include "UI/LayoutScreen.h"

class InsufficientDiaUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "insufficient_dia_ui.ccbi";
    static constexpr const char* kClassName = "InsufficientDiaUI";

    ENGINE_CREATE_FUNC(InsufficientDiaUI)
    // Not yet opened; null (a failed check) when the layout yields no InsufficientDiaUI.
    static InsufficientDiaUI* createByCCB() { return LayoutScreen::read<InsufficientDiaUI>(); }

protected:
    InsufficientDiaUI() = default;
};

// Makes the layout class "InsufficientDiaUI".
using InsufficientDiaUILoader = LayoutLoader<InsufficientDiaUI, UILayerLoader>;
