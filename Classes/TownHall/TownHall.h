#pragma once
// The town hall: a toy-holding building whose toys walk the town and earn coins over time.
#include "ToyBuilding/ToyBuilding.h"

class TownHall : public ToyBuilding {
public:
    MAP_OBJECT_CREATE_FUNC(TownHall)

    // A toy taken in without `placeNow` (the home's toys) steps out by the toy start point and walks.
    bool addToy(Toy* toy, bool placeNow) override;

protected:
    TownHall() = default;
};
