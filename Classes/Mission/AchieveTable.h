#pragma once
// The mission window's list of the player's achievements, one AchieveCell a mission.
#include "Mission/MissionTable.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class AchieveTable : public MissionTable {
public:
    static constexpr const char* kClassName = "AchieveTable";

    ENGINE_CREATE_FUNC(AchieveTable)

protected:
    AchieveTable() : MissionTable(MissionInfo::ACHIEVE) {}
    MissionCell* makeRow() const override;
};

// Makes the layout class "AchieveTable".
using AchieveTableLoader = LayoutLoader<AchieveTable, UILayerLoader>;
