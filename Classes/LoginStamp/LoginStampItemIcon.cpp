/*
 * Takes the two reward pictures from the nested icon's layout by name and answers false for any
 * other name.
 */
#include "LoginStamp/LoginStampItemIcon.h"

#include "UI/LayoutMemberBinding.h"
#include "engine/sprites/Sprite.h"

bool LoginStampItemIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_other", _iconOther)) return true;
    return false;
}
