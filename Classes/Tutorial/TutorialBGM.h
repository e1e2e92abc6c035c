#pragma once
// Changes the music by "target_type": the town's ("MAIN"), the file "custom_vals" names ("OTHER"), none
// ("STOP"); any other word leaves it. Always completes.
#include "Tutorial/TutorialStep.h"

class TutorialBGM : public TutorialStep {
public:
    ENGINE_CREATE_FUNC(TutorialBGM)

    bool execute(const sTutorialEventProgress* step) override;

protected:
    TutorialBGM() = default;

private:
    static void changeMusic(const sTutorialEventProgress& step);
};
