#pragma once
// Waits "custom_valf" seconds with the bottom and money HUD hidden, then shows them again and completes.
#include "Tutorial/TutorialStep.h"

class TutorialStepWait : public TutorialStep {
public:
    ENGINE_CREATE_FUNC(TutorialStepWait)

    bool execute(const sTutorialEventProgress* step) override;
    void complete() override;
    // A wait closed before its end gives the HUD back too.
    void onExit() override;

protected:
    TutorialStepWait() = default;

private:
    void showHudAgain();

    bool _hudHidden = false;
};
