#pragma once
// The welcome-mission window, as far as the town opens, refreshes and closes it.
#include "UI/LayoutScreen.h"

class WelcomeMissionUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "main_welcome_mission.ccbi";
    static constexpr const char* kClassName = "WelcomeMissionUI";

    ENGINE_CREATE_FUNC(WelcomeMissionUI)
    // Not yet opened; null (a failed check) when the layout yields no WelcomeMissionUI.
    static WelcomeMissionUI* createByCCB() { return LayoutScreen::read<WelcomeMissionUI>(); }

protected:
    WelcomeMissionUI() = default;
};

// Makes the layout class "WelcomeMissionUI".
using WelcomeMissionUILoader = LayoutLoader<WelcomeMissionUI, UILayerLoader>;
