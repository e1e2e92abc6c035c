#pragma once
// The candy factory on the map.
#include "Building/Building.h"

class CandyFactory : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(CandyFactory)

    // Collects the done candy (the factory tap, its completion icon, the tutorial).
    void receiveCandy();

protected:
    CandyFactory() = default;
};
