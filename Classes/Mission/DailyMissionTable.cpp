/*
 * Supplies the daily mission list with rows read from the DailyMissionCell layout.
 */
#include "Mission/DailyMissionTable.h"

#include "Mission/DailyMissionCell.h"

MissionCell* DailyMissionTable::makeRow() const { return DailyMissionCell::createByCCB(); }
