#pragma once
// A building that stands where the map puts it and never moves; a tap sounds and centres the map on it.
#include "Town/MapObject.h"

class FixedBuilding : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(FixedBuilding)
    // "object_touch.mp3", then the stage's reaction to the building.
    void onTouched(engine::Touch* touch) override;

protected:
    FixedBuilding() = default;
};
