/*
 * Reads the curtain from its layout, catches the "bg" sprite as the members are assigned and
 * stretches it on load.
 */
#include "UI/ScreenLockCutton.h"

#include "UI/FullScreenCover.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "engine/sprites/Sprite.h"

ScreenLockCutton* ScreenLockCutton::createByCCB() {
    return LayoutScreen::read<ScreenLockCutton, ScreenLockCuttonLoader>();
}

bool ScreenLockCutton::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _backdrop)) return true;
    // Names other than "bg" go on to the modal base, which binds its own.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void ScreenLockCutton::onNodeLoaded(engine::Node*, engine::NodeLoader*) { FullScreenCover::stretchToDesign(_backdrop); }
