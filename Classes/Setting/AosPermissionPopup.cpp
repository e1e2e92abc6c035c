#include "Setting/AosPermissionPopup.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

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

void AosPermissionPopup::press(engine::RefPtr<engine::CallFunc> action) {
    // A second press before the removal would run a second action (quit after ask-again).
    if (_pressed) return;
    _pressed = true;
    runAction(engine::RemoveSelf::create());
    if (action) action->execute();
}

engine::SEL_MenuHandler AosPermissionPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(AosPermissionPopup::onOk)},
                                                         {"onCancel", menu_selector(AosPermissionPopup::onCancel)}});
}
