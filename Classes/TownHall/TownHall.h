#pragma once
// A building of its own kind on the map; the stage gives it its own edit bar.
#include "Building/Building.h"

class TownHall : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(TownHall)

protected:
    TownHall() = default;
};
