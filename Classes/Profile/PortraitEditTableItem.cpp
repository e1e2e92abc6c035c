/*
 * Draws one portrait slot and handles its button. The mark is not stored in the slot: refresh
 * compares the entry's number with the selected number in PortraitMgr, so a change there shows
 * only after the slots concerned are refreshed.
 */
#include "Profile/PortraitEditTableItem.h"

#include "Frame/GameLog.h"
#include "PortraitMgr.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/sprites/Sprite.h"

void PortraitEditTableItem::setAnimationManager(engine::Ref* manager) {
    if (getAnimationManager()) {
        GAME_FAILED_CHECK("check");
        return;
    }
    LayoutAnimated::setAnimationManager(manager);
}

void PortraitEditTableItem::setItem(PortraitItem* item) {
    // The pointer leads into the vector of PortraitMgr, so it holds only until that list is
    // rebuilt; the row's next setItem renews it.
    if (item) m_item = item;
}

int PortraitEditTableItem::getId() const { return m_item ? m_item->id : 0; }

void PortraitEditTableItem::refresh() {
    if (!m_item) return;
    // The icon follows from the number, not from the entry's imageName: 7 gives
    // "profile_0007_icon.png".
    CommonUtil::setTexture(m_image, PortraitMgr::iconName(m_item->id));
    const bool selected = m_item->id == PortraitMgr::instance()->getSelectID();
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), selected ? "item_selecting" : "item_normal");
}

void PortraitEditTableItem::select() {
    if (!m_item) return;
    PortraitMgr::instance()->setSelectID(m_item->id);
    // Only this slot is redrawn; the one marked before keeps its look until its own refresh, which
    // is why onSelect also asks the stage for one.
    refresh();
}

bool PortraitEditTableItem::isSelected(const engine::Vec2& worldPoint) const {
    if (!m_image) return false;
    // In the icon's own space its corner is the origin, so scrolling needs no correction. The
    // edges count as inside: on an icon 100 wide, x = 100 hits and x = 101 does not.
    const engine::Vec2 local = m_image->convertToNodeSpace(worldPoint);
    const engine::Size size = m_image->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void PortraitEditTableItem::onSelect(engine::Ref*) {
    select();
    if (StageTown* stage = StageTown::instance()) stage->refreshPortraitEditUI();
}

bool PortraitEditTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "image", m_image)) return true;
    return false;
}

engine::SEL_MenuHandler PortraitEditTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"on_select", menu_selector(PortraitEditTableItem::onSelect)}});
}
