#pragma once
// Moves the town camera over "custom_valf" seconds: to the town centre ("CENTER"), to a tile ("TILE"), or to
// a point, offset by a map object's position for "OBJECT" (client action id) and "OBJECTID" (static object
// id); completes when the move's time is up.
#include "Tutorial/TutorialStep.h"
#include "engine/base/Geometry.h"

class TownMapLayer;

class TutorialStepCamera : public TutorialStep {
public:
    ENGINE_CREATE_FUNC(TutorialStepCamera)

    // Gives up without the town stage, its map layer or the map node.
    bool execute(const sTutorialEventProgress* step) override;

protected:
    TutorialStepCamera() = default;

private:
    void moveTo(TownMapLayer* map, const engine::Vec2& worldPoint) const;
    // The world position of the object the record names, or zero.
    static engine::Vec2 objectPoint(const TownMapLayer* map, const sTutorialEventProgress& step);

    float _duration = 0.f;
};
