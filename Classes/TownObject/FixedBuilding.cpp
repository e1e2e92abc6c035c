#include "TownObject/FixedBuilding.h"

void FixedBuilding::onTouched(engine::Touch*) {}
