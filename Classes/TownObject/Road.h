#pragma once
// A piece of road: a linking decoration whose resource code holds "_road_".
#include "TownObject/Decoration.h"

class Road : public Decoration {
public:
    MAP_OBJECT_CREATE_FUNC(Road)

protected:
    Road() = default;
};
