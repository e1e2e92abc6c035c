/*
 * Builds the permission popup from its layout, fills in its texts and answers one button press.
 * The layout reader binds the labels and button handlers by name, onNodeLoaded then sets the
 * captions, and createWithFormat picks the timeline for the wanted buttons. Both buttons end in
 * press, which lets just the first one through. The caller hands over the actions with setSelector
 * before the player can press; without them a button simply closes the popup.
 */
#include "Setting/AosPermissionPopup.h"

#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/FullScreenCover.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"

namespace {

// The OK caption falls back to the word itself: this popup may open before any text has loaded.
std::string okCaption() {
    const std::string text = STR::get("OK");
    return text.empty() ? "OK" : text;
}

}  // namespace

// The timeline runs after the read, since it comes with the layout.
AosPermissionPopup* AosPermissionPopup::createWithFormat(int type) {
    auto* popup =
        LayoutFile::read<AosPermissionPopup>(kLayoutFile, {{"AosPermissionPopup", AosPermissionPopupLoader::loader()}});
    if (!popup) {
        GameLog::error("Failed to load %s.", kLayoutFile);
        return nullptr;
    }
    popup->runTypeTimeline(type);
    return popup;
}

// Nothing under the popup reacts while it is shown: every touch that begins is the popup's.
bool AosPermissionPopup::init() {
    if (!engine::Layer::init()) return false;
    // Swallowing works per touch, so it needs the one-by-one mode.
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Type 0 plays "ok_cancel" and type 1 plays "ok"; for another value, such as 2, the popup is still
// returned, in the state the layout gave it.
void AosPermissionPopup::runTypeTimeline(int type) {
    const char* timeline = type == TYPE_OK_CANCEL ? "ok_cancel" : type == TYPE_OK ? "ok" : nullptr;
    if (!timeline) {
        GameLog::error("Invalid AosPermissionPopup type");
        return;
    }
    runTimeline(timeline);
}

void AosPermissionPopup::setSelector(engine::CallFunc* okAction, engine::CallFunc* cancelAction) {
    _okAction = okAction;
    _cancelAction = cancelAction;
}

void AosPermissionPopup::onOk(engine::Ref*) { press(_okAction); }

void AosPermissionPopup::onCancel(engine::Ref*) { press(_cancelAction); }

// Bound so that the background button has a handler, but a tap there leaves the popup open.
void AosPermissionPopup::onBg(engine::Ref*) {}

// Takes the action by value, so it stays alive while it runs even if it replaces the popup's
// actions or leads to the popup's end.
void AosPermissionPopup::press(engine::RefPtr<engine::CallFunc> action) {
    // A second press before the removal would run a second action (quit after ask-again).
    if (_pressed) return;
    // Set before the action runs and not cleared again, so one popup gives one answer.
    _pressed = true;
    runAction(engine::RemoveSelf::create());
    if (action) action->execute();
}

// Tries the names in turn and stops at the first match; false tells the reader that the name isn't
// one of this popup's.
bool AosPermissionPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "text", _text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_ok", _strOk)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_yes", _strYes)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_no", _strNo)) return true;
    return false;
}

engine::SEL_MenuHandler AosPermissionPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(AosPermissionPopup::onOk)},
                                                         {"onCancel", menu_selector(AosPermissionPopup::onCancel)},
                                                         {"onBg", menu_selector(AosPermissionPopup::onBg)}});
}

// Uses the bound members, so it relies on the layout having assigned them by now.
void AosPermissionPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    FullScreenCover::stretchToDesign(_bg);
    // Goes through okCaption for its fallback; the other captions take the text table's answer as
    // it is.
    CommonUtil::setString(_strOk, okCaption());
    CommonUtil::setString(_strYes, STR::get("YES"));
    CommonUtil::setString(_strNo, STR::get("NO"));
    CommonUtil::setString(_text, STR::get("PERMISSION_ALLOW"));
    CommonUtil::setString(_desc, STR::get("PERMISSION_PROHIBITED"));
}
