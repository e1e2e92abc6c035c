#pragma once
// A locked expansion area of the map.
#include "TownObject/Obstacle.h"

class MapExpand : public Obstacle {
public:
    MAP_OBJECT_CREATE_FUNC(MapExpand)

protected:
    MapExpand() = default;
};
