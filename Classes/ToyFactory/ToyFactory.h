#pragma once
// A building of its own kind on the map; the stage gives it its own edit bar.
#include "Building/Building.h"

class ToyFactory : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ToyFactory)

protected:
    ToyFactory() = default;
};
