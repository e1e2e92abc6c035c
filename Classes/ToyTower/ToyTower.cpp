#include "ToyTower/ToyTower.h"

#include "Comm/Comm.h"

void ToyTower::resCommObjectUpgradeFinish() { Comm::instance()->tbToyMaxLevelListGet(); }
