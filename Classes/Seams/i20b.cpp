// Least bodies of members other parts of the game fill in; the toy factory calls them.
#include "Event/EventMgr.h"
#include "Mission/MissionMgr.h"
#include "Showcase/Showcase.h"
#include "ToyFactory/ToyFactoryOpenPopup.h"
#include "ToyFactory/ToyFactoryToyPopup.h"

ToyFactoryOpenPopup* ToyFactoryOpenPopup::createByCCB() { return create(); }
void ToyFactoryOpenPopup::setToy(const TbToy*) {}
void ToyFactoryOpenPopup::setSelector(engine::CallFunc*) {}

ToyFactoryToyPopup* ToyFactoryToyPopup::createByCCB() { return create(); }
void ToyFactoryToyPopup::setAfterOpenPopup(bool) {}
void ToyFactoryToyPopup::setSelector(engine::CallFunc*, engine::CallFunc*) {}
void ToyFactoryToyPopup::setToy(const TbToy*, bool) {}


void EventMgr::addToyToSetEvent(int, int) {}
void EventMgr::addSettlementEvent(int, int, int) {}

void MissionMgr::onToyCollect(const TbToy*) {}

void Showcase::setfixedAutogenCoin(int) {}
