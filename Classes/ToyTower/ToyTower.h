#pragma once
// The toy tower; a confirmed upgrade asks for the highest toy levels again.
#include "Building/Building.h"

class ToyTower : public Building {
public:
    static ToyTower* create(TbObject* record);
    void resCommObjectUpgradeFinish() override;

protected:
    ToyTower() = default;
};
