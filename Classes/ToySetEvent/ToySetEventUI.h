#pragma once
// The toy-set event popup, read from "event_toyset_popup.ccbi": a modal popup.
// As far as the HUD's event box opens it: created and opened.
#include "UI/LayoutScreen.h"

class ToySetEventUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "event_toyset_popup.ccbi";
    static constexpr const char* kClassName = "ToySetEventUI";

    ENGINE_CREATE_FUNC(ToySetEventUI)
    // Not yet opened; null (a failed check) when the layout yields no ToySetEventUI.
    static ToySetEventUI* createByCCB() { return LayoutScreen::read<ToySetEventUI>(); }

protected:
    ToySetEventUI() = default;
};

// Makes the layout class "ToySetEventUI".
using ToySetEventUILoader = LayoutLoader<ToySetEventUI, UILayerLoader>;
