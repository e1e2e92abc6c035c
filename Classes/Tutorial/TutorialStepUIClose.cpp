/*
 * Looks up the named screen among the stage's children by tag and closes it if open. The step
 * completes in the same call, even when the word is unknown or the stage is gone.
 */
#include "Tutorial/TutorialStepUIClose.h"

#include "Town/StageTown.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "UI/LayersAndTags.h"

namespace {

template <class Screen>
void closeIfOpen(StageTown* town, int tag) {
    // The cast gives null for a missing child and for one of another class under this tag.
    auto* screen = dynamic_cast<Screen*>(town->getChildByTag(tag));
    if (screen && screen->isOpen()) screen->close();
}

}  // namespace

bool TutorialStepUIClose::execute(const sTutorialEventProgress* step) {
    if (!TutorialStep::execute(step)) return false;
    closeScreen(step->target_type);
    complete();
    return true;
}

void TutorialStepUIClose::closeScreen(const std::string& word) {
    StageTown* town = stage();
    if (!town) return;
    if (word == "TOYBUILDING_TOYPOPUP") closeIfOpen<ToyBuildingToyPopup>(town, StageTag::kToyBuildingToy);
    if (word == "TOYLAB_CROSS_UI") closeIfOpen<ToyLabCrossUI>(town, StageTag::kToyLabCross);
}
