#pragma once
// The portrait editor, as far as the town opens and refreshes it.
#include "UI/LayoutScreen.h"

class PortraitEditUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "profile_edit_popup.ccbi";
    static constexpr const char* kClassName = "PortraitEditUI";

    ENGINE_CREATE_FUNC(PortraitEditUI)
    // Not yet opened; null (a failed check) when the layout yields no PortraitEditUI.
    static PortraitEditUI* createByCCB() { return LayoutScreen::read<PortraitEditUI>(); }

protected:
    PortraitEditUI() = default;
};

// Makes the layout class "PortraitEditUI".
using PortraitEditUILoader = LayoutLoader<PortraitEditUI, UILayerLoader>;
