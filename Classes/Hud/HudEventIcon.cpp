/*
 * Switches the event button between its faces and sends a tap to the action of the current type.
 * The type set last decides both the visible face and what onSelect does; for the event box, taps
 * toggle the drop-down box, which keeps its own open state.
 */
#include "Hud/HudEventIcon.h"

#include "Frame/GameLog.h"
#include "Hud/HudEventIconBox.h"
#include "Hud/HudEventPopup.h"
#include "ToyLab/ToyLabCrossEventPopup.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"

namespace {
// Indexed directly by the type, so the order must follow the enum's values 0 to 2.
constexpr const char* kFaces[] = {"node_event", "node_cross", "node_limited"};  // by EventIconType
constexpr const char* kInvalidType = "invalid event icon tpye.";
}  // namespace

void HudEventIcon::setIconType(int type) {
    _iconType = type;
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "event");
    for (const char* face : kFaces) CommonUtil::setVisibleByName(this, face, false);
    // The range test guards the index into kFaces. A type outside it, such as NONE (-1), leaves
    // all faces hidden.
    if (type >= EVENT_BOX && type <= LIMITED) {
        CommonUtil::setVisibleByName(this, kFaces[type], true);
    } else {
        GAME_FAILED_CHECK(kInvalidType);
    }
    if (_box) _box->hide(true);
}

void HudEventIcon::onSelect() {
    switch (_iconType) {
        case EVENT_BOX: onIconBox(); break;
        case CROSS_EVENT: showCrossEventPopup(); break;
        default: GAME_FAILED_CHECK(kInvalidType); break;
    }
}

void HudEventIcon::onIconBox() {
    if (isShowBox()) {
        hideBox();
    } else {
        showBox();
    }
}

void HudEventIcon::showCrossEventPopup() {
    openEventPopupOnStage<ToyLabCrossEventPopup>(StageTag::kToyLabCrossEvent);
}

void HudEventIcon::showBox() {
    if (_box) _box->show(false);
}

void HudEventIcon::hideBox() {
    if (_box) _box->hide(false);
}

bool HudEventIcon::isShowBox() const { return _box && _box->isShow(); }

void HudEventIcon::refreshBoxNewMark() {
    // A closed box is skipped, since show reloads the table's rows at the next opening.
    if (_box && _box->isShow()) _box->refreshNewMark();
}

bool HudEventIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon_box", _box)) return true;
    return false;
}
