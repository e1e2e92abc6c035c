#pragma once
// The toast of a welcome mission that can be rewarded, as far as the town shows it.
#include "Mission/MissionToast.h"
#include "UI/LayoutScreen.h"
#include "engine/layout/LayerLoader.h"

struct WelcomeMission;

class WelcomeMissionNotice : public MissionToast {
public:
    static constexpr const char* kLayoutFile = "main_welcome_mission_show.ccbi";
    static constexpr const char* kClassName = "WelcomeMissionNotice";

    ENGINE_CREATE_FUNC(WelcomeMissionNotice)
    // Not yet added; null (a failed check) when the layout yields no WelcomeMissionNotice.
    static WelcomeMissionNotice* createByCCB();
    // Null changes nothing; otherwise the mission's title. The icon keeps the layout's picture.
    void setWelcomeMissionData(WelcomeMission* mission);
    // The mission announced; 0 before setWelcomeMissionData.
    int getMissionId() const { return _missionId; }
    void run() override { playThenClose("open"); }

protected:
    WelcomeMissionNotice() = default;

private:
    int _missionId = 0;
};

// Makes the layout class "WelcomeMissionNotice".
using WelcomeMissionNoticeLoader = LayoutLoader<WelcomeMissionNotice, engine::LayerLoader>;

inline WelcomeMissionNotice* WelcomeMissionNotice::createByCCB() {
    return LayoutScreen::read<WelcomeMissionNotice, WelcomeMissionNoticeLoader>();
}
