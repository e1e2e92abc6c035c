/*
 * Swaps the toy-ball picture for that of the toy linked to an item, mirrors it, and tests touches
 * against a separate box sprite; both sprites are bound by name from the layout.
 */
#include "TownObject/MapObjectToyball.h"

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/sprites/Sprite.h"

void MapObjectToyball::setToyball(int itemId) {
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(itemId);
    if (!toy) return;
    CommonUtil::setTexture(m_toyball, IconUtil::getToyballFromResourceCode(toy->getResourceCode()));
}

void MapObjectToyball::setFlip(bool flipped) {
    // Sets the horizontal scale outright to 1 or -1, so any other horizontal scale the layout gave
    // the picture is replaced.
    if (m_toyball) m_toyball->setScaleX(flipped ? -1.f : 1.f);
}

bool MapObjectToyball::isSelected(const engine::Vec2& point) {
    // The box is the sprite's own area: its scale only grows what is drawn.
    return isVisible() && m_boundBox && NodeUtil::boxHolds(m_boundBox, point);
}

bool MapObjectToyball::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyball", m_toyball)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bound_box", m_boundBox)) return true;
    return false;
}
