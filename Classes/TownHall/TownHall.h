#pragma once
// The town hall: a toy-holding building whose toys earn coins over time.
#include "ToyBuilding/ToyBuilding.h"

class TownHall : public ToyBuilding {
public:
    MAP_OBJECT_CREATE_FUNC(TownHall)

protected:
    TownHall() = default;
};
