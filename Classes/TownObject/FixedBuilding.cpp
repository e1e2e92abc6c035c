#include "TownObject/FixedBuilding.h"

bool FixedBuilding::onTouched(engine::Touch*) { return false; }
