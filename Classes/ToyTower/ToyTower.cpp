#include "ToyTower/ToyTower.h"

#include <new>

#include "Comm/Comm.h"

ToyTower* ToyTower::create(TbObject* record) {
    auto* tower = new (std::nothrow) ToyTower();
    if (tower && tower->initWithRecord(record)) {
        tower->autorelease();
        return tower;
    }
    delete tower;
    return nullptr;
}

void ToyTower::resCommObjectUpgradeFinish() { Comm::instance()->tbToyMaxLevelListGet(); }
