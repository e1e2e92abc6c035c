#pragma once
// Eases the map to "pos_x" over "pos_y" seconds with the map layer's curve named by "target_type" and the
// rate "custom_valf", every touch locked until it completes; "custom_flag" 1 returns to the default scale.
#include <string>

#include "Tutorial/TutorialStep.h"

class TutorialStepEaseZoom : public TutorialStep {
public:
    ENGINE_CREATE_FUNC(TutorialStepEaseZoom)

    // Gives up, with a failed check, on a curve word it does not know.
    bool execute(const sTutorialEventProgress* step) override;
    void complete() override;

protected:
    TutorialStepEaseZoom() = default;

private:
    // The map layer's ease type of the word; false for a word outside the table.
    static bool easeTypeOf(const std::string& word, int& type);

    int _easeType = 0;
    float _duration = 0.f;
    float _targetScale = 0.f;
    float _rate = 0.f;
};
