#pragma once
// The mission window, as far as the town opens, refreshes and closes it.
#include "UI/LayoutScreen.h"

class MissionUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "main_quest.ccbi";
    static constexpr const char* kClassName = "MissionUI";

    ENGINE_CREATE_FUNC(MissionUI)
    // Not yet opened; null (a failed check) when the layout yields no MissionUI.
    static MissionUI* createByCCB() { return LayoutScreen::read<MissionUI>(); }
    void refreshNewMark() { ++_newMarkRefreshes; }
    int getNewMarkRefreshCount() const { return _newMarkRefreshes; }

protected:
    MissionUI() = default;

private:
    int _newMarkRefreshes = 0;
};

// Makes the layout class "MissionUI".
using MissionUILoader = LayoutLoader<MissionUI, UILayerLoader>;
