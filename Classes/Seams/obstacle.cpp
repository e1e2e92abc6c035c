// Stand-in bodies of the expansion area's operations that the removal panel and the map layer call.
#include "TownObject/MapExpand.h"
#include "TownObject/MapExpandUI.h"

bool MapExpand::checkUnlockable(bool* levelReached) {
    if (levelReached) *levelReached = false;
    return false;
}
void MapExpand::showExpandableIcon() {}
bool MapExpand::deleteObject() { return false; }
MapExpandUI* MapExpand::getExpandUI() { return nullptr; }

void MapExpandUI::setExpandPrices(MapObject*) {}
bool MapExpandUI::isLack() { return false; }
bool MapExpandUI::isCost() { return false; }
CURRENCY_TYPE MapExpandUI::getCurrencyType() { return CURRENCY_NONE; }
int MapExpandUI::getCurrencyNecessary() { return 0; }
std::vector<std::pair<CURRENCY_TYPE, int>> MapExpandUI::getInsufficientCurrency() { return {}; }
