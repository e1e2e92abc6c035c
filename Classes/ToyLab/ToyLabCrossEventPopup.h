#pragma once
// The toy lab's lucky-cross event list, read from "toy_lab_lucky_cross_scroll.ccbi": a modal popup. As far
// as the HUD's event icon opens it: created and opened.
#include "UI/LayoutScreen.h"

class ToyLabCrossEventPopup : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "toy_lab_lucky_cross_scroll.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossEventPopup";

    ENGINE_CREATE_FUNC(ToyLabCrossEventPopup)
    // Not yet opened; null (a failed check) when the layout yields no ToyLabCrossEventPopup.
    static ToyLabCrossEventPopup* createByCCB() { return LayoutScreen::read<ToyLabCrossEventPopup>(); }

protected:
    ToyLabCrossEventPopup() = default;
};

// Makes the layout class "ToyLabCrossEventPopup".
using ToyLabCrossEventPopupLoader = LayoutLoader<ToyLabCrossEventPopup, UILayerLoader>;
