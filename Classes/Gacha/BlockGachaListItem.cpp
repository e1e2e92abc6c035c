/*
 * Adapts the toy list's prize item to a layout with a single picture, and writes amounts into
 * names.
 */
#include "Gacha/BlockGachaListItem.h"

#include "Data/GachaInfo.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/make_string.h"
#include "engine/sprites/Sprite.h"

bool BlockGachaListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The one picture stands in both the toy's and the item's place.
    if (UI_BIND_MEMBER(target, memberName, node, "icon", m_itemIcon)) {
        // Both pointers name the same sprite, so whatever is done through one shows through the
        // other.
        m_toyIcon = m_itemIcon;
        return true;
    }
    return GachaListItem::onAssignCCBMemberVariable(target, memberName, node);
}

std::string BlockGachaListItem::nameWithAmount(const std::string& name, const GachaOutputInfo& prize) const {
    if (prize.outputType == "OBJECT") return name;
    return make_string() << name << " x" << prize.value;
}
