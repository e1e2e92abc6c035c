/*
 * Fills one slot's number or reward into the nodes that the layout has bound.
 */
#include "Social/SocialGiftStamp.h"

#include "Social/SocialGiftStamping.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

void SocialGiftStamp::setInfoNomal(int number) { CommonUtil::setString(_number, std::to_string(number)); }

// Writes only the reward's icon and count and leaves the number label as it is; which of them is
// seen depends on the timeline given to runAni.
void SocialGiftStamp::setInfoReward(const std::string& type, int id, int value) {
    CommonUtil::setTexture(_itemIcon, IconUtil::getFromType(type, id));
    CommonUtil::setString(_itemCount, type == "CURRENCY" ? "+" + make_string::formatNumber(value) : "x" + make_string::formatNumber(value));
}

bool SocialGiftStamp::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "number", _number)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_icon", _itemIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_count", _itemCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "stamp", _stamping)) return true;
    // No base class is asked here, so a name outside these four stays unbound.
    return false;
}
