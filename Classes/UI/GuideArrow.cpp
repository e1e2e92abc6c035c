#include "UI/GuideArrow.h"

#include <utility>

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/actions/ActionInstant.h"
#include "engine/sprites/Sprite.h"

GuideArrow* GuideArrow::createByCCB() {
    auto* arrow = LayoutFile::read<GuideArrow>(kLayoutFile, {{"TutorialGuideArrow", GuideArrowLoader::loader()}});
    if (!arrow) {
        GAME_FAILED_CHECK("Failed to load GuideArrow");
        return nullptr;
    }
    return arrow;
}

void GuideArrow::show() {
    setVisible(true);
    runTimeline(kIdleTimeline);
}

void GuideArrow::onClick() {
    // taken out first: the action may set the next one, or remove the arrow
    engine::RefPtr<engine::CallFunc> action = std::move(_selector);
    if (action) action->execute();
}

bool GuideArrow::isSelected(const engine::Vec2& worldPoint) {
    if (!isVisible() || !_icon || !isOnIcon(worldPoint)) return false;
    if (_enabledClick) onClick();
    return true;
}

bool GuideArrow::isOnIcon(const engine::Vec2& worldPoint) const {
    const engine::Vec2 local = _icon->convertToNodeSpace(worldPoint);
    engine::Size area = _icon->getBoundingBox().size;
    if (_icon->getScaleX() != 0.f) area.width /= _icon->getScaleX();
    if (_icon->getScaleY() != 0.f) area.height /= _icon->getScaleY();
    return engine::Rect(0.f, 0.f, area.width, area.height).containsPoint(local);
}

bool GuideArrow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UI_BIND_MEMBER(target, memberName, node, "icon", _icon);
}
