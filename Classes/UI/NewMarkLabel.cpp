/*
 * Drives a counting badge by forwarding to its bound repeat part. Setting the badge's animation
 * manager also hands the part its own, so the part must be bound by then.
 */
#include "UI/NewMarkLabel.h"

#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NewMarkLabelRepeat.h"

void NewMarkLabel::setAnimationManager(engine::Ref* manager) {
    NewMark::setAnimationManager(manager);
    if (_ccbRepeat) _ccbRepeat->setAnimationManager(LayoutFile::animationManagerOf(_ccbRepeat));
}

void NewMarkLabel::setCount(const std::string& text) {
    if (_ccbRepeat) _ccbRepeat->setCount(text);
}

// Shares the repeat part's capping, so 150 arrives as "99+".
void NewMarkLabel::setCount(int count) { setCount(NewMarkLabelRepeat::countText(count)); }

bool NewMarkLabel::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_repeat", _ccbRepeat)) return true;
    return false;
}
