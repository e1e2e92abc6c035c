#pragma once
// The one way the HUD's event icons and entries open an event's popup: built, added to the town stage
// among the feature screens and opened; nothing without a stage or when the popup cannot be built.
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"

template <class Popup>
void openEventPopupOnStage(int tag) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    Popup* popup = Popup::createByCCB();
    if (stage->addScreen(popup, ZLayer::kPopup, tag)) popup->open();
}
