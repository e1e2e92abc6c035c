/*
 * Finds the named showcase on the town map, has it show its picture and completes within the same
 * call.
 */
#include "Tutorial/TutorialStepShowcaseShowToyPic.h"

#include "Showcase/Showcase.h"
#include "Town/TownMapLayer.h"

bool TutorialStepShowcaseShowToyPic::execute(const sTutorialEventProgress* step) {
    if (!TutorialStep::execute(step)) return false;
    TownMapLayer* map = mapLayer();
    Showcase* showcase = map ? findShowcase(*map, *step) : nullptr;
    if (!showcase) return false;
    showcase->showToyPicture();
    complete();
    return true;
}

Showcase* TutorialStepShowcaseShowToyPic::findShowcase(const TownMapLayer& map, const sTutorialEventProgress& step) {
    // The cast yields null for a map object of another class, so execute gives up just as for an
    // unknown id.
    if (step.target_type == "OBJECT") return dynamic_cast<Showcase*>(map.getMapObject(step.target_id));
    if (step.target_type == "OBJECTID")
        return dynamic_cast<Showcase*>(map.getMapObjectByObjectId(static_cast<int>(step.target_id)));
    return nullptr;
}
