#include "TownHall/TownHall.h"

#include "Toy/ToyMgr.h"

bool TownHall::addToy(Toy* toy, bool placeNow) {
    if (!ToyBuilding::addToy(toy, placeNow)) return false;
    if (!placeNow) ToyMgr::instance()->pollToy(toy, false);
    return true;
}
