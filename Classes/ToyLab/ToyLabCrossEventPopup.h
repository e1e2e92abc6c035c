#pragma once
// The toy lab's lucky-cross event list, read from "toy_lab_lucky_cross_scroll.ccbi": a modal popup. As far
// as the HUD's event icon opens it: created and opened.
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class ToyLabCrossEventPopup : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "toy_lab_lucky_cross_scroll.ccbi";

    ENGINE_CREATE_FUNC(ToyLabCrossEventPopup)
    // Not yet opened; null (a failed check) when the layout yields no ToyLabCrossEventPopup.
    static ToyLabCrossEventPopup* createByCCB();

protected:
    ToyLabCrossEventPopup() = default;
};

// Makes the layout class "ToyLabCrossEventPopup".
using ToyLabCrossEventPopupLoader = LayoutLoader<ToyLabCrossEventPopup, UILayerLoader>;
