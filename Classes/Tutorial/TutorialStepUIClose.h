#pragma once
// Closes the screen "target_type" names when it is open: a toy building's toy popup ("TOYBUILDING_TOYPOPUP")
// or the toy lab's cross screen ("TOYLAB_CROSS_UI"); always completes.
#include "Tutorial/TutorialStep.h"

class TutorialStepUIClose : public TutorialStep {
public:
    ENGINE_CREATE_FUNC(TutorialStepUIClose)

    bool execute(const sTutorialEventProgress* step) override;

protected:
    TutorialStepUIClose() = default;

private:
    static void closeScreen(const std::string& word);
};
