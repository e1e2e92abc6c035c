#pragma once
// A road built into the map: it moves only in the map edit mode.
#include "Frame/EnvMgr.h"
#include "TownObject/Road.h"

class RoadBuiltin : public Road {
public:
    MAP_OBJECT_CREATE_FUNC(RoadBuiltin)
    bool isMovable() override { return EnvMgr::instance()->isEditMode(); }

protected:
    RoadBuiltin() = default;
};
