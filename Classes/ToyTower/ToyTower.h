#pragma once
// The toy tower; a confirmed upgrade asks for the highest toy levels again.
#include "Building/Building.h"

class ToyTower : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ToyTower)
    void resCommObjectUpgradeFinish() override;

protected:
    ToyTower() = default;
};
