#pragma once
// The toy box: a toy-holding building that keeps toys off the map.
#include "ToyBuilding/ToyBuilding.h"

class ToyBox : public ToyBuilding {
public:
    MAP_OBJECT_CREATE_FUNC(ToyBox)

protected:
    ToyBox() = default;
};
