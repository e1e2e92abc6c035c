/*
 * Supplies the achievement list with rows read from the AchieveCell layout.
 */
#include "Mission/AchieveTable.h"

#include "Mission/AchieveCell.h"

MissionCell* AchieveTable::makeRow() const { return AchieveCell::createByCCB(); }
