#pragma once
// A showcase: a toy-holding building whose toys earn coins.
#include "ToyBuilding/ToyBuilding.h"

class Showcase : public ToyBuilding {
public:
    MAP_OBJECT_CREATE_FUNC(Showcase)

protected:
    Showcase() = default;
};
