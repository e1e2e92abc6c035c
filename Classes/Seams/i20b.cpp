// Least bodies of members other parts of the game fill in; the toy factory calls them.
#include "Event/EventMgr.h"
#include "Mission/MissionMgr.h"
#include "Showcase/Showcase.h"

void EventMgr::addToyToSetEvent(int, int) {}
void EventMgr::addSettlementEvent(int, int, int) {}

void MissionMgr::onToyCollect(const TbToy*) {}

void Showcase::setfixedAutogenCoin(int) {}
