/*
 * Runs a music step from start to finish within one call. The base class must accept the step
 * first; otherwise the music stays as it is and complete is not called.
 */
#include "Tutorial/TutorialBGM.h"

#include "Frame/SoundMgr.h"

bool TutorialBGM::execute(const sTutorialEventProgress* step) {
    if (!TutorialStep::execute(step)) return false;
    changeMusic(*step);
    complete();
    return true;
}

void TutorialBGM::changeMusic(const sTutorialEventProgress& step) {
    SoundMgr* sound = SoundMgr::instance();
    if (step.target_type == "MAIN") sound->playMainBGM(false);
    if (step.target_type == "OTHER") sound->playOtherBgm(step.custom_vals.c_str());
    if (step.target_type == "STOP") sound->stopAllBGM();
}
