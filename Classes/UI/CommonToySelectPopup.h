#pragma once
// The toy choice for an empty slot, as far as the town closes it.
#include "UI/LayoutScreen.h"

class CommonToySelectPopup : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "toy_admin_select_scroll.ccbi";
    static constexpr const char* kClassName = "CommonToySelectPopup";

    ENGINE_CREATE_FUNC(CommonToySelectPopup)
    // Not yet opened; null (a failed check) when the layout yields no CommonToySelectPopup.
    static CommonToySelectPopup* createByCCB() { return LayoutScreen::read<CommonToySelectPopup>(); }

protected:
    CommonToySelectPopup() = default;
};

// Makes the layout class "CommonToySelectPopup".
using CommonToySelectPopupLoader = LayoutLoader<CommonToySelectPopup, UILayerLoader>;
