#pragma once
// The mission window's list of the player's daily missions, one DailyMissionCell a mission.
#include "Mission/MissionTable.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class DailyMissionTable : public MissionTable {
public:
    static constexpr const char* kClassName = "DailyMissionTable";

    ENGINE_CREATE_FUNC(DailyMissionTable)

protected:
    DailyMissionTable() : MissionTable(MissionInfo::DAILY) {}
    MissionCell* makeRow() const override;
};

// Makes the layout class "DailyMissionTable".
using DailyMissionTableLoader = LayoutLoader<DailyMissionTable, UILayerLoader>;
