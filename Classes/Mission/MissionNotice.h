#pragma once
// The toast of a mission that can be rewarded, as far as the town shows it.
#include "Mission/MissionToast.h"
#include "UI/LayoutScreen.h"
#include "engine/layout/LayerLoader.h"

class MissionData;

class MissionNotice : public MissionToast {
public:
    static constexpr const char* kLayoutFile = "main_quest_mission_show.ccbi";
    static constexpr const char* kClassName = "MissionNotice";

    ENGINE_CREATE_FUNC(MissionNotice)
    // Not yet added; null (a failed check) when the layout yields no MissionNotice.
    static MissionNotice* createByCCB();
    void setMissionData(MissionData* data) { _data = data; }
    MissionData* getMissionData() const { return _data; }

protected:
    MissionNotice() = default;

private:
    MissionData* _data = nullptr;
};

// Makes the layout class "MissionNotice".
using MissionNoticeLoader = LayoutLoader<MissionNotice, engine::LayerLoader>;

inline MissionNotice* MissionNotice::createByCCB() { return LayoutScreen::read<MissionNotice, MissionNoticeLoader>(); }
