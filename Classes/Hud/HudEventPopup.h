#pragma once
// The one way the HUD's event icons and entries open an event's popup: built, added to the town stage
// among the feature screens and opened; nothing without a stage or when the popup cannot be built.
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"

// Under the tag, or, with a name, untagged under that name.
template <class Popup>
void openEventPopupOnStage(int tag, const char* name = nullptr) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    Popup* popup = Popup::createByCCB();
    if (popup && name) popup->setName(name);
    stage->addAndOpen(popup, name ? engine::Node::INVALID_TAG : tag, ZLayer::kPopup);
}
