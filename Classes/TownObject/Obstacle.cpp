#include "TownObject/Obstacle.h"

bool Obstacle::onTouched(engine::Touch*) { return false; }
