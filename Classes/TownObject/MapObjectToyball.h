#pragma once
// The toy-ball layer placed inside the toy factory's and the toy lab's layouts.
#include <new>

#include "engine/core/Layer.h"

class MapObjectToyball : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(MapObjectToyball)

protected:
    MapObjectToyball() = default;
};
