/*
 * Connects two layout sprites with the balloon and turns its owner's calls into icon changes,
 * timeline starts and a touch test. Both sprites are null until the layout has assigned them, so
 * code here that dereferences the icon tests it first. The play methods set m_shown and none of
 * them clears it.
 */
#include "Town/ObjectBalloon.h"

#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/sprites/Sprite.h"

namespace {

const char* const kOpen = "open";
const char* const kNormal = "normal";

}  // namespace

bool ObjectBalloon::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", m_icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_complete", m_iconComplete)) return true;
    return false;
}

void ObjectBalloon::playAni(std::string name) {
    if (!isTimelineRunning(name)) runTimeline(name);
    m_shown = true;
}

void ObjectBalloon::playByImageName(const std::string& name) {
    if (m_icon) m_icon->setSpriteFrame(name);
    // Started whatever is running, so each call replays the opening; play spares it while "normal"
    // runs.
    runTimeline(kOpen);
    m_shown = true;
}

void ObjectBalloon::play(const std::string& name) {
    if (!getAniMgr()) {
        GameLog::info("Animation manager is not loaded.");
        return;
    }
    CommonUtil::setTexture(m_icon, name + "_icon.png");
    if (!isTimelineRunning(kNormal)) runTimeline(kOpen);
    m_shown = true;
}

void ObjectBalloon::setIconImg(std::string path) { CommonUtil::setTexture(m_icon, path); }

void ObjectBalloon::showComplete(bool show) { CommonUtil::setVisible(m_iconComplete, show); }

bool ObjectBalloon::isSelected(const engine::Vec2& worldPoint) {
    return isVisible() && m_icon && NodeUtil::boxHolds(m_icon, worldPoint);
}

engine::Vec2 ObjectBalloon::getIconPos() {
    if (!m_icon || !m_icon->getParent()) return engine::Vec2::ZERO;
    const engine::Size& size = m_icon->getContentSize();
    // An unscaled icon size of 80 x 60 adds (40, 30).
    return NodeUtil::worldPositionOf(m_icon) + engine::Vec2(size.width * 0.5f, size.height * 0.5f);
}
