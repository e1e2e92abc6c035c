/*
 * Answers a tap with a sound and passes the building to the stage, if present.
 */
#include "TownObject/FixedBuilding.h"

#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"

void FixedBuilding::onTouched(engine::Touch*) {
    SoundMgr::instance()->playEff("object_touch.mp3", false);
    if (StageTown* stage = StageTown::instance()) stage->onFixedBuildingClick(this);
}
