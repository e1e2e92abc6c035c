#pragma once
// A building that stands where the map puts it and never moves.
#include "Town/MapObject.h"

class FixedBuilding : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(FixedBuilding)
    // The stage's reaction to a fixed building comes with its next issue: nothing yet.
    void onTouched(engine::Touch* touch) override;

protected:
    FixedBuilding() = default;
};
