#pragma once
// The candy factory on the map.
#include "Building/Building.h"

class CandyFactory : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(CandyFactory)

protected:
    CandyFactory() = default;
};
