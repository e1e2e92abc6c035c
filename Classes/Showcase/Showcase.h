#pragma once
// A showcase: a toy-holding building whose toys earn coins.
#include "ToyBuilding/ToyBuilding.h"

class Showcase : public ToyBuilding {
public:
    static Showcase* create(TbObject* record);

protected:
    Showcase() = default;
};
