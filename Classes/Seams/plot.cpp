/*
 * Returns the removal state an obstacle holds, without changing it.
 */
#include "TownObject/Obstacle.h"

int Obstacle::getRemoveState() const { return m_removeState; }
