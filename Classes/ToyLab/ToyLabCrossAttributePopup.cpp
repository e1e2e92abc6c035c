/*
 * Draws the colour chooser on one of two boards and keeps touch testing in step with it: setUIPos
 * stores the side and plays its timeline, and isBoardTouched reads that side back.
 */
#include "ToyLab/ToyLabCrossAttributePopup.h"

#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "engine/sprites/Scale9Sprite.h"

ToyLabCrossAttributePopup* ToyLabCrossAttributePopup::createByCCB() {
    return LayoutScreen::read<ToyLabCrossAttributePopup, ToyLabCrossAttributePopupLoader>();
}

bool ToyLabCrossAttributePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "board_left", _boardLeft)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "board_right", _boardRight)) return true;
    return CommonToyballAttributePopup::onAssignCCBMemberVariable(target, memberName, node);
}

bool ToyLabCrossAttributePopup::open() { return UILayerModal::open(); }

void ToyLabCrossAttributePopup::setUIPos(bool left) {
    _onLeft = left;
    runTimeline(left ? "left" : "right");
}

bool ToyLabCrossAttributePopup::isBoardTouched(engine::Touch* touch) {
    // Only the board in use counts; until setUIPos runs that is the right one, since _onLeft
    // starts false.
    return isTouchOnBoard(_onLeft ? _boardLeft : _boardRight, touch);
}
