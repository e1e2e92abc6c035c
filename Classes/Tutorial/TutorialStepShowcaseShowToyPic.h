#pragma once
// Shows the toy picture bubble of the showcase "target_id" names: its client action id ("OBJECT") or its
// static object id ("OBJECTID", the first such showcase).
#include "Tutorial/TutorialStep.h"

class Showcase;
class TownMapLayer;

class TutorialStepShowcaseShowToyPic : public TutorialStep {
public:
    ENGINE_CREATE_FUNC(TutorialStepShowcaseShowToyPic)

    // Gives up when there is no such showcase on the town map.
    bool execute(const sTutorialEventProgress* step) override;

protected:
    TutorialStepShowcaseShowToyPic() = default;

private:
    static Showcase* findShowcase(const TownMapLayer& map, const sTutorialEventProgress& step);
};
