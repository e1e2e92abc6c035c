#include "TownObject/Obstacle.h"

void Obstacle::onTouched(engine::Touch*) {}
