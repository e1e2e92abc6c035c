#pragma once
// A decoration of the town; the built-in objects of the map are decorations too.
#include "Building/Building.h"

class Decoration : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(Decoration)

protected:
    Decoration() = default;
};
