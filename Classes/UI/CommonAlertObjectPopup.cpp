/*
 * Builds the alert from its layout, fills the texts and the picture by node name, and routes the
 * button presses and the backdrop tap to the callbacks. The move form has to be set before open(),
 * which reads that flag once to pick the timeline.
 */
#include "UI/CommonAlertObjectPopup.h"

#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"

CommonAlertObjectPopup* CommonAlertObjectPopup::createWithFormat(int objectType, const std::string& title,
                                                                 const std::string& message, const COLOR_TYPE& colour) {
    auto* popup = LayoutFile::read<CommonAlertObjectPopup>(
        kLayoutFile,
        {{"CommonAlertObjectPopup", CommonAlertObjectPopupLoader::loader()}});
    if (!popup) return nullptr;
    CommonUtil::setStringByName(popup, "lbl_title", title);
    CommonUtil::setStringByName(popup, "lbl_msg", message);
    CommonUtil::setTextureByName(popup, "sp_object", IconUtil::getObjectFromObjectType(objectType, colour));
    return popup;
}

void CommonAlertObjectPopup::setSelector(engine::CallFunc* ok, engine::CallFunc* cancel) {
    // The RefPtr members keep both callbacks alive until they are replaced or the alert goes.
    _ok = ok;
    _cancel = cancel;
}

bool CommonAlertObjectPopup::open() {
    if (!UILayerModal::open()) return false;
    runTimeline(_move ? "move_cancle" : "ok");
    return true;
}

void CommonAlertObjectPopup::onOk(engine::Ref*) {
    const engine::RefPtr<CommonAlertObjectPopup> keepAlive(this);  // the callback may close the alert
    runCallback(_ok);
    close();
}

void CommonAlertObjectPopup::onMove(engine::Ref* sender) { onOk(sender); }

void CommonAlertObjectPopup::onCancel(engine::Ref*) { close(); }

void CommonAlertObjectPopup::onBg() {
    // The cancel callback may release the alert, and the base call after it still needs the
    // object.
    const engine::RefPtr<CommonAlertObjectPopup> keepAlive(this);
    runCallback(_cancel);
    UILayerModal::onBg();
}

// The strings are the handler names looked up for the layout's buttons, so renaming a method here
// must leave its string as it is.
engine::SEL_MenuHandler CommonAlertObjectPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(CommonAlertObjectPopup::onOk)},
                                                         {"onMove", menu_selector(CommonAlertObjectPopup::onMove)},
                                                         {"onCancel", menu_selector(CommonAlertObjectPopup::onCancel)}});
}
