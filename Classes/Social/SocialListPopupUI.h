#pragma once
// The friend list, as far as the town opens it.
#include "UI/LayoutScreen.h"

class SocialListPopupUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "social_list_popup.ccbi";
    static constexpr const char* kClassName = "SocialListPopupUI";

    ENGINE_CREATE_FUNC(SocialListPopupUI)
    // Not yet opened; null (a failed check) when the layout yields no SocialListPopupUI.
    static SocialListPopupUI* createByCCB() { return LayoutScreen::read<SocialListPopupUI>(); }

protected:
    SocialListPopupUI() = default;
};

// Makes the layout class "SocialListPopupUI".
using SocialListPopupUILoader = LayoutLoader<SocialListPopupUI, UILayerLoader>;
