#pragma once
// A fence built into the map; built-in fences may only not overlap one another, and move only in the
// map edit mode.
#include "Frame/EnvMgr.h"
#include "TownObject/Fence.h"

class FenceBuiltin : public Fence {
public:
    MAP_OBJECT_CREATE_FUNC(FenceBuiltin)
    bool isMovable() override { return EnvMgr::instance()->isEditMode(); }

protected:
    FenceBuiltin() = default;
};
