#pragma once
// Zooms the map to "pos_x" over "pos_y" seconds, frame by frame, with every touch locked; "custom_flag" 1
// returns to the default scale at once.
#include "Tutorial/TutorialStep.h"

class TutorialStepZoom : public TutorialStep {
public:
    ENGINE_CREATE_FUNC(TutorialStepZoom)

    // Gives up without the town stage or its map layer.
    bool execute(const sTutorialEventProgress* step) override;
    // Spreads what is left of the zoom over the time left, so uneven frames still end on the target.
    void update(float dt) override;

protected:
    TutorialStepZoom() = default;

private:
    float _remainTime = 0.f;
    float _targetScale = 0.f;
};
