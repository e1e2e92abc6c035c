#pragma once
// A toy factory: makes toys from toy balls, shown on the toy-ball nodes of its layout.
#include "Building/Building.h"

class ToyFactory : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ToyFactory)
    // Holds the animation managers of the toy-ball nodes its layout bound; none are bound yet.
    void initToyball() {}

protected:
    ToyFactory() = default;
};
