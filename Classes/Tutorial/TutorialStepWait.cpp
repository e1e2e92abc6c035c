/*
 * Starts the timer, hides the HUD and restores it from complete or onExit, whichever comes first;
 * _hudHidden makes the second call do nothing.
 */
#include "Tutorial/TutorialStepWait.h"

#include "Town/StageTown.h"

bool TutorialStepWait::execute(const sTutorialEventProgress* step) {
    if (!TutorialStep::execute(step)) return false;
    completeAfter(step->custom_valf);
    if (StageTown* town = stage()) {
        town->hideHud(StageTown::HUD_BOTH);
        _hudHidden = true;
    }
    return true;
}

void TutorialStepWait::complete() {
    // Restores the HUD before reporting, as the report may start the next step.
    showHudAgain();
    TutorialStep::complete();
}

void TutorialStepWait::onExit() {
    showHudAgain();
    TutorialStep::onExit();
}

void TutorialStepWait::showHudAgain() {
    if (!_hudHidden) return;
    _hudHidden = false;
    if (StageTown* town = stage()) town->showHud(StageTown::HUD_BOTH);
}
