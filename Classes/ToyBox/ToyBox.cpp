/*
 * Wraps the shared toy-building behaviour in the toy box's own sounds, placement effect and
 * closing message, leaving the actual adding and the paid finish to ToyBuilding.
 */
#include "ToyBox/ToyBox.h"

#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"

bool ToyBox::addToy(Toy* toy, bool placeNow) {
    // The base class decides first: when it refuses the toy, false goes back and neither the sound
    // nor the effect plays.
    if (!ToyBuilding::addToy(toy, placeNow)) return false;
    if (placeNow) {
        SoundMgr::instance()->playEff(kPlaceSound, false);
        showPollEffect(toy);
    }
    return true;
}

void ToyBox::onEndOfPollEffect(Toy*) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    stage->showMessage(STR::getUIText("TOY_PLACE_COMPLETE_POPUP_TEXT"), MsgBox::TYPE_OK, "", 0.f);
}

void ToyBox::playTouchSound() { SoundMgr::instance()->playEff(kTouchSound, false); }

void ToyBox::openFinishCost(int gems) {
    if (!StageTown::instance()) return;
    // A price below one gem would finish the construction for nothing, or credit gems.
    if (gems < 1) {
        GAME_FAILED_CHECK("gem is invalid");
        return;
    }
    finishConstructionWithGems(gems, true);
}
