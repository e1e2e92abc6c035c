/*
 * Loads the arrow, plays its idle timeline and runs a held action at most once. A tap can arrive
 * through isSelected(), which tests the icon, or through a direct call of onClick(), which tests
 * neither position nor visibility.
 */
#include "UI/GuideArrow.h"

#include <utility>

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/NodeUtil.h"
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
    // A hidden arrow takes no taps, and neither does one whose layout bound no icon.
    if (!isVisible() || !_icon || !NodeUtil::boxHolds(_icon, worldPoint)) return false;
    if (_enabledClick) onClick();
    // A hit is reported even with clicks off, so the caller can still tell that the arrow was
    // tapped.
    return true;
}

bool GuideArrow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    return false;
}
