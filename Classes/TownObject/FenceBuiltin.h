#pragma once
// A fence built into the map; built-in fences may only not overlap one another.
#include "TownObject/Fence.h"

class FenceBuiltin : public Fence {
public:
    MAP_OBJECT_CREATE_FUNC(FenceBuiltin)

protected:
    FenceBuiltin() = default;
};
